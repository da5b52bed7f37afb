#include "core/Simulation.h"

#include "core/GlobalData.h"
#include "support/GameTest.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
class Simulation : public testsupport::GameTest {};
} // namespace

TEST_F(Simulation, RunsTheGameSceneAndSavesAsOnQuit) {
    SimulationOptions options;
    options.Seconds = 5.0;
    options.SkipTutorial = true;
    SimulationReport report = RunSimulation(m_Engine, options);
    EXPECT_EQ(report.Values["frames"], 300);
    EXPECT_DOUBLE_EQ(report.Values["seconds"].get<double>(), 5.0);
    for (const char* key : {"gold", "gems", "grade"}) {
        EXPECT_TRUE(report.Values.contains(key)) << key;
    }
    EXPECT_EQ(m_Engine.ActiveScene().Name(), "GameScene");
    for (const char* file : {"RecordData.json", "LocalData.json", "AdjustData.json"}) {
        EXPECT_FALSE(ReadSave(file).empty()) << file;
    }
    EXPECT_NE(ReadSave("RecordData.json").find("\"GuideState\":1"), std::string::npos);
    EXPECT_NE(GlobalData::Instance().RecordSave.GetOfflineTime(), 0);
}
