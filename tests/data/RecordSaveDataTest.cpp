/*
 * Exercises the player's record through its getters and setters, and through the JSON it is saved
 * as. Many lookups add a default entry when they find none, so the order of calls inside a test
 * decides both the number of entries and their order. The tests use the entry counts to see what
 * was looked up. Json() shows the record in memory, while ReadSave shows what has reached
 * RecordData.json.
 */
#include "DataTest.h"
#include "data/DataFilePath.h"
#include "data/IOHelper.h"

#include <gtest/gtest.h>

using datatest::DataTest;
using State = GameDefine::AirportModuleState;

namespace {

class RecordSave : public DataTest {
protected:
    // The tables come first because a new plane entry copies values from the plane table. No save
    // has been written yet, so the read leaves the empty record spelled out in the first test.
    RecordSave() {
        ReadTables();
        Save().Read(DataFilePath::RecordSaveData);
    }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    static std::string Json() { return IOHelper::SerializeJson(Save().Data()); }
};

} // namespace

TEST_F(RecordSave, FreshRecordIsWrittenWithEveryKeyInOrder) {
    EXPECT_EQ(
        Json(),
        R"({"IsFirstLand":false,"LandTime":0,"StartGameTime":0,"GuideState":0,"ShopFreeChestTimes":0,)"
        R"("ShopFreeChestTime":0,"OfflineTime":0,"AdsProfitTime":0,"AdsRewardTimes":0,)"
        R"("IsAdsRewardTimes":false,"AdsProfitResetTime":0,"FundPayState":false,)"
        R"("ShowPlanePackage":false,"GamePropList":[],"UpgradeListData":[],"PartLevelUpAttrTotal":[],)"
        R"("PlaneListData":[],"LinesLock":[],"PlaneTimeTableList":[],"OfflineTimeList":[],)"
        R"("ShopBulidingList":[],"ShopGiftList":[],"TaskList":[],"FundList":[],)"
        R"("AdjustAnalyticsLevel":0,"VideoTipsState":false,"RateUsState":false,"DayRateUsState":false})");
}

// The number and the enum value name the same prop, so the second lookup has to find the entry the
// first one made.
TEST_F(RecordSave, ReadingAnUntouchedPropCreatesItsEntryOnce) {
    EXPECT_EQ(Save().GetGamePropCount(10005), Decimal(0));
    EXPECT_EQ(Save().GetGamePropCount(GameDefine::GameProp::VisitorAmountProp), Decimal(0));
    ASSERT_EQ(Save().Data().GamePropList.size(), 1u);
    EXPECT_EQ(Save().Data().GamePropList[0].Id, 10005);
}

// The balance may go below zero: 300 - 500 is stored as -200. Adding 0.1f three times must give
// exactly 0.3, so the float has to become the decimal 0.1 and not its longer binary value.
TEST_F(RecordSave, AmountsAreExactAndNeverClamped) {
    Save().SetGamePropCount(10000, 300);
    EXPECT_EQ(Save().AddGamePropCount(10000, -500), Decimal(-200));
    for (int i = 0; i < 3; ++i) {
        Save().AddGamePropCount(10002, Decimal::FromFloat(0.1f));
    }
    EXPECT_EQ(Save().SetTaskTimes(4, Decimal(6508)), Decimal(6508));
    const std::string json = Json();
    EXPECT_NE(json.find(R"("GamePropList":[{"Id":10000,"Count":-200.0},{"Id":10002,"Count":0.3}])"),
              std::string::npos)
        << json;
    // The task entry is the one record with a lower-case "id".
    EXPECT_NE(json.find(R"("TaskList":[{"id":4,"Times":6508.0,"Success":false,"Finished":false}])"),
              std::string::npos)
        << json;
}

TEST_F(RecordSave, NewPlanesTakeMasteryAndGradeFromThePlaneTable) {
    // The checks on this entry come before plane 6 is looked up. That lookup adds to the list, and
    // the test does not rely on a reference surviving the growth.
    const auto& known = Save().GetPlaneData(2);
    EXPECT_EQ(known.MasteryValue, 3);
    EXPECT_EQ(known.GradeValue, 2);
    EXPECT_EQ(known.CountValue, 0);
    const auto& unknown = Save().GetPlaneData(6);
    EXPECT_EQ(unknown.MasteryValue, 0);
    EXPECT_EQ(unknown.GradeValue, 0);
    EXPECT_EQ(Save().AddPlaneCount(2, 3), 3);
    EXPECT_EQ(Save().AddPlaneStar(2, 1), 1);
    Save().SetPlaneLine(2, 1);
    Save().SetPlaneTime(2, 7);
    Save().SetPlaneMastery(2, 4);
    // Plane 2 was looked up first, so it is at the front; plane 6 is the second of the two
    // entries.
    const auto& plane = Save().GetPlaneDataList().front();
    EXPECT_EQ(plane.Id, 2);
    EXPECT_EQ(plane.LineValue, 1);
    EXPECT_EQ(plane.TimeValue, 7);
    EXPECT_EQ(plane.MasteryValue, 4);
    EXPECT_EQ(Save().GetPlaneGrade(2), 2);
    EXPECT_EQ(Save().GetPlaneDataList().size(), 2u);
}

TEST_F(RecordSave, PartsStartUnbuiltAtLevelZero) {
    EXPECT_EQ(Save().GetModuleState(6, 1, 2), State::NoCreate);
    EXPECT_EQ(Save().GetUpgradeLevel(6, 1, 2), 0);
    EXPECT_EQ(Save().AddUpgradeLevel(6, 1, 2), 1);
    EXPECT_EQ(Save().SetUpgradeLevel(6, 1, 0, 4), 4);
    EXPECT_EQ(Save().SetModuleState(6, 1, 2, State::Upgrade), State::Upgrade);
    EXPECT_EQ(Save().SetBuildTime(6, 0, 0, 1234), 1234);
    EXPECT_EQ(Save().AddBuildVideoTimes(6, 0, 0, 2), 2);
    EXPECT_EQ(Save().AddBuildVideoTimes(6, 0, 0, 1), 3);
    EXPECT_EQ(Save().GetUpgradeLevel(AirportPartData{GameDefine::AirportModule::TicketModule, 1, 2}), 1);
    // Levels come in the order the entries were made, not by index: index 2 was touched first
    // (level 1), then index 0 (level 4). The module total is 5 because part (6,0,0), created by
    // SetBuildTime, adds a third entry at level 0.
    EXPECT_EQ(Save().GetUpgradeLevel(6, 1), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(Save().GetModuleTotleLevel(6), 5);
    EXPECT_EQ(Save().GetUpgradeData(6).size(), 3u);
    EXPECT_NE(
        Json().find(
            R"({"Module":6,"Id":0,"Index":0,"CreateState":0,"Level":0,"BuildTime":1234,"VideoTimes":3})"),
        std::string::npos);
}

TEST_F(RecordSave, TimetableSlotsAndRoutesAreMadeWhenFirstAskedFor) {
    EXPECT_EQ(Save().GetTimeTablePlane(2, 5), 0);
    Save().SetTimeTablePlane(2, 6, 7);
    EXPECT_EQ(Save().GetTimeTablePlane(2, 6), 7);
    ASSERT_EQ(Save().Data().PlaneTimeTableList.size(), 1u);
    EXPECT_EQ(Save().Data().PlaneTimeTableList[0].PlaneTime.size(), 2u);
    EXPECT_NE(Json().find(R"("PlaneTimeTableList":[{"LineValue":2,"PlaneTime":[{"TimeVlaue":5,"PlaneId":0},)"
                          R"({"TimeVlaue":6,"PlaneId":7}]}])"),
              std::string::npos);
    EXPECT_FALSE(Save().GetLineLockState(3));
    Save().SetLineLock(1, true);
    Save().SetLineLock(4, true);
    EXPECT_EQ(Save().GetLineUnlockCount(), 2);
    EXPECT_EQ(Save().GetLineUnlockList(), (std::vector<std::int32_t>{1, 4}));
}

TEST_F(RecordSave, TasksPurchasesAndFunds) {
    // A task can be claimed while it has succeeded but is not finished, so finishing task 1 turns
    // the claim state off again.
    Save().SetTaskSuccess(1);
    EXPECT_TRUE(Save().GetTaskClaimState());
    Save().SetTaskFinished(1);
    EXPECT_FALSE(Save().GetTaskClaimState());
    // This lookup also creates the entry of task 2. The open list below then holds just that one,
    // since finished tasks are left out.
    EXPECT_FALSE(Save().GetTaskSuccess(2));
    auto open = Save().GetTaskData();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->id, 2);

    // Gifts, buildings and offline times keep separate purchase lists: buying gift 3 leaves id 3
    // unbought in the other two.
    Save().SetShopGiftBuy(3, true);
    EXPECT_TRUE(Save().GetShopGiftBuy(3));
    EXPECT_FALSE(Save().GetShopBulidingBuy(3));
    EXPECT_FALSE(Save().GetOfflineTimeBuy(3));
    Save().SetFundFinished(2, true);
    EXPECT_TRUE(Save().GetFundFinished(2));
    EXPECT_FALSE(Save().GetFundFinished(0));
    // Asking about fund 0 created its entry beside that of fund 2.
    EXPECT_EQ(Save().GetFundData().size(), 2u);
}

TEST_F(RecordSave, RepeatedKeysInAFileUseTheFirstEntryButListsCountBoth) {
    WriteSave(
        "RecordData.json",
        R"({"UpgradeListData":[{"Module":2,"Id":1,"Index":0,"Level":3},{"Module":2,"Id":1,"Index":0,"Level":5}],)"
        R"("GamePropList":[{"Id":10000,"Count":12.50},{"Id":10000,"Count":99}],)"
        R"("LinesLock":[{"Line":1,"State":true},{"Line":1,"State":true}]})");
    Save().Read(DataFilePath::RecordSaveData);
    // The lookup by key stops at the first entry (3), while the module total adds both: 3 + 5 = 8.
    EXPECT_EQ(Save().GetUpgradeLevel(2, 1, 0), 3);
    EXPECT_EQ(Save().GetModuleTotleLevel(2), 8);
    EXPECT_EQ(Save().GetUpgradeData(2).size(), 2u);
    // The count keeps the trailing zero it had in the file.
    EXPECT_EQ(Save().GetGamePropCount(10000).ToString(), "12.50");
    EXPECT_EQ(Save().GetLineUnlockCount(), 2);
    Save().SetLineLock(1, false);
    EXPECT_EQ(Save().GetLineUnlockCount(), 1);
}

TEST_F(RecordSave, ServiceFlagsLookAtTheirPartsOnlyOnceTheMainPartIsBuilt) {
    struct Case {
        const char* Name;
        bool (RecordSaveData::*Flag)();
        std::int32_t Module;
        std::vector<std::pair<std::int32_t, std::int32_t>> Parts;
    };
    const Case cases[] = {
        {"smoking", &RecordSaveData::GetPeopleToSmoking, 1, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {"restaurant", &RecordSaveData::GetPeopleToRestaurabt, 2, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"supermarket",
         &RecordSaveData::GetPeopleToSupermarket,
         3,
         {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}},
        {"vip", &RecordSaveData::GetPeopleToVipLounge, 4, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {"toilet", &RecordSaveData::GetPeopleToToilet, 5, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    };
    // The number of entries reveals which parts a flag looked at, because looking up an untouched
    // part creates it. CreateRecordData therefore has to come before each counted stage, or
    // entries from the previous one would be included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto entries = [&] { return Save().GetUpgradeData(c.Module).size(); };
        for (State state : {State::NoCreate, State::Creating}) {
            Save().CreateRecordData();
            Save().SetModuleState(c.Module, 0, 0, state);
            EXPECT_FALSE((Save().*c.Flag)());
            // The single entry is the main part set just above; the flag returned without looking
            // up a service part.
            EXPECT_EQ(entries(), 1u);
        }
        // Built, but every service part still at level 0: all of them are looked up.
        Save().CreateRecordData();
        Save().SetModuleState(c.Module, 0, 0, State::Upgrade);
        EXPECT_FALSE((Save().*c.Flag)());
        // The main part plus one entry for each service part, for example 1 + 4 = 5 for the
        // toilet.
        EXPECT_EQ(entries(), 1 + c.Parts.size());
        // The last part alone is enough.
        Save().SetUpgradeLevel(c.Module, c.Parts.back().first, c.Parts.back().second, 1);
        EXPECT_TRUE((Save().*c.Flag)());
        // The look-up stops at the first part above level 0.
        Save().CreateRecordData();
        Save().SetModuleState(c.Module, 0, 0, State::Upgrade);
        Save().SetUpgradeLevel(c.Module, c.Parts.front().first, c.Parts.front().second, 2);
        EXPECT_TRUE((Save().*c.Flag)());
        // The main part and the first service part. This depends on Parts being listed in the
        // order in which the flag looks them up.
        EXPECT_EQ(entries(), 2u);
    }
}

TEST_F(RecordSave, SavesAndReadsBackTheSameRecord) {
    Save().SetGamePropCount(10000, Decimal::Parse("6508.0").value());
    Save().SetModuleState(0, 0, 0, State::Upgrade);
    Save().SetLandTime(638'000'000'000'000'000);
    Save().SetDayRateUsState(true);
    Save().Save();
    const std::string written = ReadSave("RecordData.json");
    EXPECT_EQ(written, Json());
    // Without this reset the comparison below would pass even if Read changed nothing.
    Save().CreateRecordData();
    Save().Read(DataFilePath::RecordSaveData);
    EXPECT_EQ(Json(), written);
    EXPECT_TRUE(Save().GetDayRateUsState());
}

TEST_F(RecordSave, OfflineTimeIsWrittenAtOnceOnlyWhenAsked) {
    Save().SetOfflineTime(42, false);
    // ReadSave gives an empty string while nothing has been saved.
    EXPECT_EQ(ReadSave("RecordData.json"), "");
    Save().SetOfflineTime(43, true);
    EXPECT_NE(ReadSave("RecordData.json").find(R"("OfflineTime":43)"), std::string::npos);
}
