#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "engine/Time.h"
#include "tutorial/GuideFixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

namespace {

using GameDefine::AirportModule;
using GameDefine::GameProp;
using tutorialtest::GuideFixture;

constexpr double Frame = 1.0 / 30.0;
constexpr double HourOfPlay = 3600.0;
// The player looks for something to buy this often.
constexpr double LookEvery = 1.0;

std::int32_t GoldIn(const ActionCheck& check) {
    std::int32_t gold = 0;
    for (const IdCount& cost : check.Cost) {
        if (cost.Id == ToInt(GameProp::GoldProp)) {
            gold += cost.Count;
        }
    }
    return gold;
}

struct Purchase {
    AirportPartData Part;
    bool Build = false;
    std::int32_t Gold = 0;
};

// The cheapest build or upgrade the player can pay for now, if any.
std::optional<Purchase> CheapestAffordable() {
    std::optional<Purchase> best;
    for (const UpgradeConfigData::UpgradeData& row : GlobalData::Instance().UpgradeConfig.GetData()) {
        const AirportPartData part{static_cast<AirportModule>(row.Module), row.Id, row.Index};
        for (const bool build : {false, true}) {
            const ActionCheck check = build ? BuildPartAction{part}.Check() : UpgradePartAction{part}.Check();
            if (check.Ok() && (!best || GoldIn(check) < best->Gold)) {
                best = Purchase{part, build, GoldIn(check)};
            }
        }
    }
    return best;
}

bool ATaskIsDone() {
    GlobalData& data = GlobalData::Instance();
    const auto& tasks = data.TaskConfig.GetData();
    return std::any_of(tasks.begin(), tasks.end(),
                       [&](const auto& task) { return data.RecordSave.GetTaskSuccess(task.TaskId); });
}

// A player who follows the tutorial and then buys the cheapest thing they can pay for, the
// moment they can, always has something within reach: the first purchase comes soon after the
// tutorial and, through the first hour, never more than three minutes pass without one; a task is
// there to claim within five minutes. The purchases are printed with their times.
class FirstHour : public GuideFixture {};

TEST_F(FirstHour, AGreedyPlayerAfterTheTutorialNeverWaitsLongForTheNextPurchase) {
    const double start = engine::Time::RealtimeSinceStartup();
    PlayTutorial(600.0);
    ASSERT_EQ(Panel(), nullptr) << "stuck at step " << GuideIndex();
    std::printf("the tutorial took %.0f s\n", engine::Time::RealtimeSinceStartup() - start);

    std::vector<double> times;
    std::optional<double> firstTask;
    double since = 0.0;
    for (double look = 0.0; since < HourOfPlay; since += Frame) {
        Play(Frame, Frame);
        if (since < look) {
            continue;
        }
        look = since + LookEvery;
        if (!firstTask && ATaskIsDone()) {
            firstTask = since;
            std::printf("first hour %5.0f s: a task to claim\n", since);
        }
        while (const std::optional<Purchase> purchase = CheapestAffordable()) {
            const ActionCheck done = purchase->Build ? BuildPartAction{purchase->Part}.Apply()
                                                     : UpgradePartAction{purchase->Part}.Apply();
            ASSERT_TRUE(done.Ok()) << done.Reason;
            times.push_back(since);
            std::printf("first hour %5.0f s: %s (%d, %d, %d) for %d gold\n", since,
                        purchase->Build ? "build" : "upgrade", ToInt(purchase->Part.Module),
                        purchase->Part.Id, purchase->Part.Index, purchase->Gold);
        }
    }

    ASSERT_TRUE(firstTask.has_value()) << "no task done in the first hour";
    EXPECT_LE(*firstTask, 300.0) << "the first task to claim";
    ASSERT_FALSE(times.empty()) << "nothing was ever affordable";
    EXPECT_LE(times.front(), 120.0) << "the first purchase after the tutorial";
    double previous = 0.0;
    for (double time : times) {
        EXPECT_LE(time - previous, 180.0) << "nothing to buy before " << time << " s";
        previous = time;
    }
    EXPECT_LE(HourOfPlay - previous, 180.0) << "nothing to buy after " << previous << " s";
}

} // namespace
