#include "DataTest.h"
#include "core/TimeManager.h"
#include "support/EventLog.h"

#include <gtest/gtest.h>

using datatest::DataTest;
using testsupport::EventLog;
using Strings = std::vector<std::string>;

namespace {

class NewGame : public DataTest {
protected:
    static RecordSaveData& Save() { return Hub().RecordSave; }
    // A later start of the program: a fresh data hub initialised with the timer manager still running.
    static void StartAgain() {
        GlobalData::ResetInstance();
        GlobalData::Instance().Init();
    }
    static std::string Part(int module, int id, int index, int state, int level) {
        return "{\"Module\":" + std::to_string(module) + ",\"Id\":" + std::to_string(id) +
               ",\"Index\":" + std::to_string(index) + ",\"CreateState\":" + std::to_string(state) +
               ",\"Level\":" + std::to_string(level) + ",\"BuildTime\":0,\"VideoTimes\":0}";
    }
    static std::string Task(int id) {
        return "{\"id\":" + std::to_string(id) + ",\"Times\":0.0,\"Success\":false,\"Finished\":false}";
    }
    void SetDailyState(engine::Ticks nextFreeChest) {
        Save().SetFreeChestTimes(3);
        Save().SetShopFreeChestTime(nextFreeChest);
        Save().SetVideoTipsState(true);
        Save().SetPlanePackageState(true);
        Save().SetDayRateUsState(true);
        Save().Save();
    }
};

} // namespace

TEST_F(NewGame, FirstStartWritesTheStartingAirport) {
    StartUp();
    const std::string now = std::to_string(m_Clock.Now());
    // Gold: 6508 less the nine starter parts' level-0 costs (100 + 200 + 300 + 50 + 400 + 60 + 500 +
    // 700 + 80); the counter's power cost is not charged by an instant upgrade. Grade: 2 + 11 points.
    // Then the props the starters' level-0 attributes touched, in the order they were first touched.
    const std::string props =
        R"([{"Id":10000,"Count":4118.0},{"Id":10001,"Count":10.0},{"Id":10010,"Count":1.0},)"
        R"({"Id":10013,"Count":13.0},{"Id":10007,"Count":10.0},{"Id":10005,"Count":0.0},)"
        R"({"Id":10006,"Count":0.0},{"Id":10002,"Count":0.35}])";
    // The eleven main parts (built ones raised to level 1), then the three companion parts, which
    // are raised but keep the build state they were created with.
    std::string parts = "[" + Part(0, 0, 0, 2, 1);
    for (int module = 1; module <= 5; ++module) {
        parts += "," + Part(module, 0, 0, 0, 0);
    }
    for (int module = 6; module <= 10; ++module) {
        parts += "," + Part(module, 0, 0, 2, 1);
    }
    parts += "," + Part(6, 1, 2, 0, 1) + "," + Part(9, 1, 0, 0, 1) + "," + Part(10, 1, 0, 0, 1) + "]";
    std::string tasks = "[" + Task(1);
    for (int id = 2; id <= 6; ++id) {
        tasks += "," + Task(id);
    }
    tasks += "]";
    EXPECT_EQ(ReadSave("RecordData.json"),
              R"({"IsFirstLand":true,"LandTime":)" + now +
                  R"(,"StartGameTime":0,"GuideState":0,"ShopFreeChestTimes":0,"ShopFreeChestTime":0,)"
                  R"("OfflineTime":0,"AdsProfitTime":0,"AdsRewardTimes":0,"IsAdsRewardTimes":false,)"
                  R"("AdsProfitResetTime":0,"FundPayState":false,"ShowPlanePackage":false,"GamePropList":)" +
                  props + R"(,"UpgradeListData":)" + parts +
                  R"(,"PartLevelUpAttrTotal":[],"PlaneListData":[],"LinesLock":[{"Line":1,"State":true}],)"
                  R"("PlaneTimeTableList":[],"OfflineTimeList":[],"ShopBulidingList":[],"ShopGiftList":[],)"
                  R"("TaskList":)" +
                  tasks +
                  R"(,"FundList":[],"AdjustAnalyticsLevel":10,"VideoTipsState":false,"RateUsState":false,)"
                  R"("DayRateUsState":false})");
    EXPECT_EQ(ReadSave("AdjustData.json"), R"({"FirstTime":)" + now + R"(,"IsDay":true,"IsPay":false})");
    // The grade passed 10 during the starter upgrades, then the first opening was reported.
    const Strings lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("lv0010"), std::string::npos);
    EXPECT_NE(lines[1].find("open01"), std::string::npos);
}

TEST_F(NewGame, SecondStartTheSameDayChangesNoDailyField) {
    StartUp();
    const engine::Ticks landed = Save().GetLandTime();
    SetDailyState(m_Clock.Now() + 7200 * engine::TicksPerSecond);
    const std::string before = ReadSave("RecordData.json");
    m_Clock.AdvanceSeconds(3600);
    StartAgain();
    EXPECT_EQ(ReadSave("RecordData.json"), before);
    EXPECT_EQ(Save().GetLandTime(), landed);
    EXPECT_FLOAT_EQ(TimeManager::Instance()->GetTime("ShopFreeChestTimer"), 3600.0f);
    EXPECT_EQ(AnalyticsLines().size(), 2u);
}

TEST_F(NewGame, StartJustAfterMidnightResetsTheDay) {
    m_Clock.Set(engine::FromCivil({2026, 12, 23, 23, 59, 0}));
    StartUp();
    SetDailyState(m_Clock.Now() + 1800 * engine::TicksPerSecond);
    m_Clock.AdvanceSeconds(120);
    EventLog events({"ShopFreeChestTimerChange"});
    StartAgain();
    EXPECT_EQ(Save().GetLandTime(), m_Clock.Now());
    EXPECT_EQ(Save().GetShopFreeChestTimes(), 0);
    EXPECT_EQ(Save().GetShopFreeChestTime(), 0);
    EXPECT_FALSE(Save().GetVideoTipsState());
    EXPECT_FALSE(Save().GetPlanePackageState());
    EXPECT_FALSE(Save().GetDayRateUsState());
    // The next free chest is available at once: its countdown finished inside the start.
    EXPECT_EQ(events.Events(), Strings{"ShopFreeChestTimerChange"});
}

TEST_F(NewGame, ASaveAlreadyInitialisedIsNeverBuiltAgain) {
    WriteSave("RecordData.json", R"({"IsFirstLand":true,"GuideState":1,"TaskList":[{"id":1},{"id":2}]})");
    StartUp();
    EXPECT_TRUE(Save().Data().GamePropList.empty());
    EXPECT_TRUE(Save().Data().UpgradeListData.empty());
    EXPECT_TRUE(AnalyticsLines().empty());
    // A task the table gained since gets its entry only when it is first looked up.
    EXPECT_EQ(Save().Data().TaskList.size(), 2u);
    EXPECT_FALSE(Save().GetTaskSuccess(5));
    EXPECT_EQ(Save().Data().TaskList.size(), 3u);
}

TEST_F(NewGame, FreeChestCountdownFinishesInsideTheCallWhenItsTimeIsPast) {
    StartUp();
    Save().SetShopFreeChestTime(m_Clock.Now() - 10 * engine::TicksPerSecond);
    EventLog events({"ShopFreeChestTimerChange"});
    GlobalData::InitShopTimer();
    EXPECT_EQ(events.Events(), Strings{"ShopFreeChestTimerChange"});
    EXPECT_EQ(Save().GetShopFreeChestTime(), 0);
}

TEST_F(NewGame, FreeChestCountdownRunsOnGameTime) {
    StartUp();
    const engine::Ticks next = m_Clock.Now() + 5 * engine::TicksPerSecond + engine::TicksPerSecond / 2;
    Save().SetShopFreeChestTime(next);
    EventLog events({"ShopFreeChestTimerChange"});
    GlobalData::InitShopTimer();
    EXPECT_FLOAT_EQ(TimeManager::Instance()->GetTime("ShopFreeChestTimer"), 5.0f);
    Play(4.5, 0.25);
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(Save().GetShopFreeChestTime(), next);
    Play(1.0, 0.25);
    EXPECT_EQ(events.Events(), Strings{"ShopFreeChestTimerChange"});
    EXPECT_EQ(Save().GetShopFreeChestTime(), 0);
}
