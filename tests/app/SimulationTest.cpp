/*
 * Runs the game through RunSimulation and checks what is left behind: the report's values, the
 * active scene, the save files and the global record. The first tests start a new game with the
 * tutorial skipped. The parameterised one writes a save before the run and follows the device
 * clock, which a component has to read during the run because it is put back afterwards.
 */
#include "app/Simulation.h"

#include "core/GlobalData.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "support/GameTest.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {
class Simulation : public testsupport::GameTest {};
} // namespace

TEST_F(Simulation, RunsTheGameSceneAndSavesAsOnQuit) {
    SimulationOptions options;
    options.Seconds = 5.0;
    options.SkipTutorial = true;
    SimulationReport report = RunSimulation(m_Engine, options);
    // Five seconds give 300 frames, so the simulation advances 60 frames a second.
    EXPECT_EQ(report.Values["frames"], 300);
    EXPECT_DOUBLE_EQ(report.Values["seconds"].get<double>(), 5.0);
    for (const char* key : {"gold", "gems", "grade", "hourly_income", "power", "parts_built"}) {
        EXPECT_TRUE(report.Values.contains(key)) << key;
    }
    // The nine starter parts of a new game are built; their power use fits the plant.
    EXPECT_GE(report.Values["parts_built"].get<int>(), 9);
    auto capacity = engine::NumberAsDouble(report.Values["power"]["capacity"]);
    auto inUse = engine::NumberAsDouble(report.Values["power"]["in_use"]);
    // Both numbers are optional, so this has to stop the test before they are dereferenced below.
    ASSERT_TRUE(capacity && inUse);
    EXPECT_GT(*capacity, 0.0);
    EXPECT_LE(*inUse, *capacity);
    EXPECT_EQ(m_Engine.ActiveScene().Name(), "GameScene");
    for (const char* file : {"RecordData.json", "LocalData.json", "AdjustData.json"}) {
        EXPECT_FALSE(ReadSave(file).empty()) << file;
    }
    // The search is for raw text, so it also depends on the save being written without a space
    // after the colon.
    EXPECT_NE(ReadSave("RecordData.json").find("\"GuideState\":1"), std::string::npos);
    EXPECT_NE(GlobalData::Instance().RecordSave.GetOfflineTime(), 0);
}

TEST_F(Simulation, ASkippedTutorialStillBringsPassengersWhoAreServedAndPay) {
    SimulationOptions options;
    // At 60 frames a second this is 36,000 frames, time for passengers to arrive, be served and
    // pay.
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

namespace {

// A simulation moves the device clock with its frames; a seeded one starts it where the save was
// left, whatever the machine's clock says.
struct ClockCase {
    const char* Name;
    std::optional<std::uint64_t> Seed;
    bool StartsWhereTheSaveWasLeft;
    friend void PrintTo(const ClockCase& test, std::ostream* out) { *out << test.Name; }
};

// Reads the device clock as the simulated run quits.
class ClockAtQuit : public engine::Component {
public:
    // RunSimulation restores the machine's clock before it returns, so the simulated time can only
    // be seen from inside the run.
    void OnApplicationQuit() override { Read = engine::Clock().Now(); }
    engine::Ticks Read = 0;
};

class SimulationClock : public testsupport::GameTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SimulationClock, RunsWithTheSimulatedFramesFromItsStart) {
    const engine::Ticks left = engine::FromCivil({2024, 6, 1, 12, 0, 0});
    auto save = engine::ParseJson(
        *engine::ReadFile(SKYHUB_SOURCE_DIR "/tests/fixtures/scene_busy/Save/RecordData.json"));
    ASSERT_TRUE(save);
    (*save)["OfflineTime"] = left;
    // The save must be on disk before RunSimulation starts, as the seeded case takes its starting
    // time from it.
    WriteSave("RecordData.json", engine::WriteJson(*save));
    engine::GameObject* watcher = engine::GameObject::Create("ClockAtQuit");
    // The run loads the game scene; without this the watcher would go with the old scene and never
    // see the quit.
    m_Engine.DontDestroyOnLoad(watcher);
    const ClockAtQuit* atQuit = watcher->AddComponent<ClockAtQuit>();
    const engine::Ticks machineNow = m_Clock.Now();

    SimulationOptions options;
    options.Seconds = 2.0;
    options.Seed = GetParam().Seed;
    RunSimulation(m_Engine, options);

    const engine::Ticks start = GetParam().StartsWhereTheSaveWasLeft ? left : machineNow;
    // Two simulated seconds are added to the chosen start. The comparison is exact to the tick, so
    // the end may not drift by even a part of a frame.
    EXPECT_EQ(atQuit->Read, start + 2 * engine::TicksPerSecond);
    EXPECT_EQ(engine::Clock().Now(), machineNow) << "the machine's clock is put back";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimulationClock,
                         ::testing::Values(ClockCase{"Unseeded", std::nullopt, false},
                                           ClockCase{"Seeded", 7u, true}),
                         [](const ::testing::TestParamInfo<ClockCase>& param) {
                             // GoogleTest puts this into the test's name, so a case's Name must be
                             // unique and made of letters and digits.
                             return std::string(param.param.Name);
                         });

} // namespace
