#include "app/Simulation.h"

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
    for (const char* key : {"gold", "gems", "grade", "hourly_income", "power", "parts_built"}) {
        EXPECT_TRUE(report.Values.contains(key)) << key;
    }
    // The nine starter parts of a new game are built; their power use fits the plant.
    EXPECT_GE(report.Values["parts_built"].get<int>(), 9);
    auto capacity = engine::NumberAsDouble(report.Values["power"]["capacity"]);
    auto inUse = engine::NumberAsDouble(report.Values["power"]["in_use"]);
    ASSERT_TRUE(capacity && inUse);
    EXPECT_GT(*capacity, 0.0);
    EXPECT_LE(*inUse, *capacity);
    EXPECT_EQ(m_Engine.ActiveScene().Name(), "GameScene");
    for (const char* file : {"RecordData.json", "LocalData.json", "AdjustData.json"}) {
        EXPECT_FALSE(ReadSave(file).empty()) << file;
    }
    EXPECT_NE(ReadSave("RecordData.json").find("\"GuideState\":1"), std::string::npos);
    EXPECT_NE(GlobalData::Instance().RecordSave.GetOfflineTime(), 0);
}

TEST_F(Simulation, ASkippedTutorialStillBringsPassengersWhoAreServedAndPay) {
    SimulationOptions options;
    options.Seconds = 600.0;
    options.SkipTutorial = true;
    SimulationReport report = RunSimulation(m_Engine, options);
    EXPECT_GT(report.Values["passengers"]["spawned"].get<int>(), 0);
    EXPECT_GT(report.Values["served"]["ticket"].get<int>(), 0);
    EXPECT_GT(report.Values["served"]["check"].get<int>(), 0);
    EXPECT_GT(report.Values["income"]["hourly"].get<double>(), 0.0);
    // The bus stop the tutorial has the player build.
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetUpgradeLevel(7, 1, 0), 1);
}
