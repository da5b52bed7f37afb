#include "app/AutoPlayer.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "engine/Time.h"
#include "tutorial/GuideFixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using tutorialtest::GuideFixture;

constexpr double Frame = 1.0 / 30.0;
constexpr double HourOfPlay = 3600.0;
// How often the player is seen to look for something they could buy.
constexpr double LookEvery = 1.0;

// True when some build or upgrade can be paid for now.
bool SomethingAffordable() {
    for (const UpgradeConfigData::UpgradeData& row : GlobalData::Instance().UpgradeConfig.GetData()) {
        const AirportPartData part{static_cast<GameDefine::AirportModule>(row.Module), row.Id, row.Index};
        if (UpgradePartAction{part}.Check().Ok() || BuildPartAction{part}.Check().Ok()) {
            return true;
        }
    }
    return false;
}

// A player who follows the tutorial and then plays greedily (the headless run's greedy player:
// free things first, then the best income per gold, saving up for it) always has a next goal in
// reach: they do something soon after the tutorial, a task is there to claim within five minutes
// and, through the first hour, never more than three minutes pass with nothing done and nothing
// affordable. What they do is printed with its time.
class FirstHour : public GuideFixture {};

TEST_F(FirstHour, AGreedyPlayerAfterTheTutorialNeverWaitsLongForTheNextThingToDo) {
    const double start = engine::Time::RealtimeSinceStartup();
    PlayTutorial(600.0);
    ASSERT_EQ(Panel(), nullptr) << "stuck at step " << GuideIndex();
    std::printf("the tutorial took %.0f s\n", engine::Time::RealtimeSinceStartup() - start);

    AutoPlayer player;
    std::size_t done = 0;
    double lastBusy = 0.0;
    double longestIdle = 0.0;
    for (double since = 0.0, look = 0.0; since < HourOfPlay; since += Frame) {
        Play(Frame, Frame);
        player.Step(since);
        if (since < look) {
            continue;
        }
        look = since + LookEvery;
        const std::size_t doneNow = player.Report().at("timeline").size();
        if (doneNow > done || SomethingAffordable()) {
            lastBusy = since;
        }
        done = doneNow;
        longestIdle = std::max(longestIdle, since - lastBusy);
    }

    const engine::Json timeline = player.Report().at("timeline");
    ASSERT_FALSE(timeline.empty()) << "nothing done in the first hour";
    std::optional<double> firstClaim;
    for (const engine::Json& entry : timeline) {
        const double seconds = entry.at("seconds").get<double>();
        const std::string action = entry.at("action").get<std::string>();
        std::printf("first hour %5.0f s: %s\n", seconds, action.c_str());
        if (!firstClaim && action.starts_with("claim task")) {
            firstClaim = seconds;
        }
    }
    std::printf("first hour: at most %.0f s with nothing done and nothing affordable\n", longestIdle);
    EXPECT_LE(timeline.front().at("seconds").get<double>(), 120.0)
        << "the first thing done after the tutorial";
    EXPECT_LE(longestIdle, 180.0) << "seconds with nothing done and nothing affordable";
    ASSERT_TRUE(firstClaim.has_value()) << "no task claimed in the first hour";
    EXPECT_LE(*firstClaim, 300.0) << "the first task to claim";
}

} // namespace
