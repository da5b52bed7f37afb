/*
 * Checks how ordering, upgrading and summing airport parts change the player's properties, the
 * parts' saved state and the rate-us prompt. The fixture reads the tables, loads the record save
 * and grants 1000 of property 10000, from which the costs are paid. Tests then set levels or
 * amounts in the save, call a GlobalData rule, and compare the save and the raised events with the
 * fixture tables' numbers. A part's level selects its cost and attribute entries, so setting a
 * level is how a test picks its case.
 */
#include "DataTest.h"
#include "data/DataFilePath.h"
#include "engine/Random.h"
#include "support/EventLog.h"

#include <gtest/gtest.h>

using datatest::DataTest;
using testsupport::EventLog;
using State = GameDefine::AirportModuleState;
using Strings = std::vector<std::string>;

namespace {

class AttributeRules : public DataTest {
protected:
    AttributeRules() {
        ReadTables();
        Save().Read(DataFilePath::RecordSaveData);
        Save().SetGamePropCount(10000, 1000);
    }
    // The rate-us tests install a lambda that refers to a local counter, so it must not outlive
    // its test.
    ~AttributeRules() override { GlobalData::SetRateUsPanelOpener(nullptr); }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    // Compares decimal text rather than floats, so even a tiny rounding error would show.
    static std::string Amount(std::int32_t prop) { return Save().GetGamePropCount(prop).ToString(); }
    static AirportPartData Part(GameDefine::AirportModule module, std::int32_t id = 0,
                                std::int32_t index = 0) {
        return {module, id, index};
    }
};

} // namespace

TEST_F(AttributeRules, OrderingAConstructionPaysAndPutsItsPowerInUse) {
    // Events are compared in order as well as by name: power first, then the payment, then the
    // build notice.
    EventLog events({"UpdateGamePropCount", "ModuleBuild"});
    GlobalData::NoCreateChangeData(Part(GameDefine::AirportModule::SmokingModule));
    EXPECT_EQ(Amount(10008), "5");
    EXPECT_EQ(Amount(10000), "900");
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), State::Creating);
    // Ordering only starts a 120 s build. Power is taken and 100 is paid at once, while the level
    // stays 0.
    EXPECT_EQ(Save().GetBuildTime(1, 0, 0), m_Clock.Now() + 120 * engine::TicksPerSecond);
    EXPECT_EQ(Save().GetUpgradeLevel(1, 0, 0), 0);
    EXPECT_EQ(events.Events(),
              (Strings{"UpdateGamePropCount:10008", "UpdateGamePropCount:10000", "ModuleBuild:1"}));
}

TEST_F(AttributeRules, OrderingWithoutACostEntryDoesNothing) {
    // The cost is looked up by current level, and level 2 of this module has no entry. The order
    // must then leave the state and the properties alone.
    Save().SetUpgradeLevel(1, 0, 0, 2);
    EventLog events({"UpdateGamePropCount", "ModuleBuild"});
    GlobalData::NoCreateChangeData(Part(GameDefine::AirportModule::SmokingModule));
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), State::NoCreate);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(AttributeRules, InstantUpgradeSkipsThePowerCostAndAddsTheLevel) {
    Save().SetBuildVideoTimes(1, 0, 0, 3);
    EventLog events({"UpdateGamePropCount", "ModuleBuild"});
    // The return value is the new level. The first step costs 100 and the second 300, so 1000
    // falls to 900 and then 600; the overload that takes a part follows the same path.
    EXPECT_EQ(GlobalData::UpgradedChangeData(1, 0, 0), 1);
    EXPECT_EQ(Amount(10000), "900");
    // Level 0's attributes: power in use +5 and hourly reward +1.5; grade +3.
    EXPECT_EQ(Amount(10008), "5");
    EXPECT_EQ(Amount(10002), "1.5");
    EXPECT_EQ(Amount(10013), "3");
    EXPECT_EQ(Amount(10007), "0");
    EXPECT_EQ(events.Events(), (Strings{"UpdateGamePropCount:10000", "UpdateGamePropCount:10008",
                                        "UpdateGamePropCount:10002", "UpdateGamePropCount:10013"}));
    EXPECT_EQ(GlobalData::UpgradedChangeData(AirportPartData{GameDefine::AirportModule::SmokingModule, 0, 0}),
              2);
    EXPECT_EQ(Amount(10000), "600");
}

TEST_F(AttributeRules, ALastLevelIsNeitherChargedNorRaised) {
    Save().SetUpgradeLevel(7, 0, 0, 1);
    EventLog events({"UpdateGamePropCount"});
    // With no further level to buy, the unchanged level comes back and nothing is charged or
    // announced.
    EXPECT_EQ(GlobalData::UpgradedChangeData(7, 0, 0), 1);
    EXPECT_EQ(Amount(10000), "1000");
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(Save().GetUpgradeLevel(7, 0, 0), 1);
}

TEST_F(AttributeRules, AddingALevelSkipsTheFilteredAttribute) {
    // The last argument names the attribute to leave out. Had it been added, property 10008 would
    // have made a third entry in the list checked below.
    GlobalData::AddUpgradeAttr(1, 0, 0, 0, 10008);
    EXPECT_EQ(Amount(10002), "1.5");
    EXPECT_EQ(Save().Data().GamePropList.size(), 2u); // gold and the hourly reward only
    GlobalData::AddUpgradeAttr(6, 1, 2, 0, 0);
    GlobalData::AddUpgradeAttr(10, 1, 0, 0, 0);
    // Floats become decimals of 7 digits: 1.5 + 0.1 + 0.25 exactly.
    EXPECT_EQ(Amount(10002), "1.85");
    GlobalData::AddUpgradeAttr(6, 1, 2, 9, 0); // no entry for that level
    EXPECT_EQ(Amount(10002), "1.85");
}

TEST_F(AttributeRules, ModuleAttributesSumEveryPartAtItsLevel) {
    // Level 0 everywhere: the main part has 0, the three counters 10 + 10 + nothing.
    const auto& ticket = GlobalData::GetModuleAttrList(Part(GameDefine::AirportModule::TicketModule));
    ASSERT_EQ(ticket.size(), 3u);
    EXPECT_EQ(ticket[0].Id, 10002);
    EXPECT_FLOAT_EQ(ticket[0].NowCount, 0.0f);
    EXPECT_EQ(ticket[1].Id, 10004);
    EXPECT_EQ(ticket[2].Id, 10006);
    EXPECT_FLOAT_EQ(ticket[2].NowCount, 20.0f);
    // Every part of the table now has its save entry.
    EXPECT_EQ(Save().GetUpgradeData(6).size(), 4u);

    Save().SetUpgradeLevel(6, 0, 0, 1);
    Save().SetUpgradeLevel(6, 1, 2, 1);
    EXPECT_FLOAT_EQ(GlobalData::GetModuleAttr(Part(GameDefine::AirportModule::TicketModule), 10006), 140.5f);
    EXPECT_FLOAT_EQ(GlobalData::GetModuleAttr(Part(GameDefine::AirportModule::TicketModule), 10004), 4.0f);
    // An attribute the module does not have counts as 0, and a module without attributes gives an
    // empty list.
    EXPECT_FLOAT_EQ(GlobalData::GetModuleAttr(Part(GameDefine::AirportModule::TicketModule), 10005), 0.0f);
    EXPECT_TRUE(GlobalData::GetModuleAttrList(Part(GameDefine::AirportModule::SupermarketModule)).empty());
}

TEST_F(AttributeRules, CapacityIsTheSmallerOfTicketAndCheck) {
    struct Case {
        std::int32_t TicketMain;
        std::int32_t CheckLane;
        float Capacity;
    };
    // Ticket: 20 at level 0, 80 with the main part at 1. Check: 10, 30 or nothing with the lane at 0, 1, 2.
    const Case cases[] = {{0, 0, 10.0f}, {0, 1, 20.0f}, {1, 1, 30.0f}, {1, 2, 0.0f}};
    for (const Case& c : cases) {
        Save().SetUpgradeLevel(6, 0, 0, c.TicketMain);
        Save().SetUpgradeLevel(9, 1, 0, c.CheckLane);
        EXPECT_FLOAT_EQ(GlobalData::GetInAirportPeopleCount(), c.Capacity)
            << c.TicketMain << "/" << c.CheckLane;
    }
}

TEST_F(AttributeRules, RateUsIsConsideredOnceADayFromGrade100) {
    int opened = 0;
    GlobalData::SetRateUsPanelOpener([&opened] { ++opened; });
    engine::Random::Seed(5);
    const int days = 200;
    for (int day = 0; day < days; ++day) {
        // Clearing the flag stands for a new day. Grade and level are reset as well, so that the
        // first upgrade adds 3 and crosses 100 every time. Property 10000 is not refilled, so the
        // loop relies on upgrades going through whatever is left of it.
        Save().SetDayRateUsState(false);
        Save().SetGamePropCount(10013, 98);
        Save().SetUpgradeLevel(1, 0, 0, 0);
        GlobalData::UpgradedChangeData(1, 0, 0); // grade 98 → 101
        // The flag is set whether or not the panel opened, so a day that draws no prompt gets no
        // second chance.
        EXPECT_TRUE(Save().GetDayRateUsState());
        int before = opened;
        GlobalData::UpgradedChangeData(1, 0, 0); // the same day: not considered again
        EXPECT_EQ(opened, before);
    }
    // The prompt opens about every second day: 100 of 200 are expected, with 25 either way
    // allowed.
    EXPECT_NEAR(opened, days / 2, days / 8);
}

TEST_F(AttributeRules, RateUsIsNeverOfferedBelowGrade100OrAfterAReview) {
    int opened = 0;
    GlobalData::SetRateUsPanelOpener([&opened] { ++opened; });
    for (int i = 0; i < 20; ++i) {
        // 96 + 3 = 99 stays just under the threshold, and the day is not marked as considered.
        Save().SetGamePropCount(10013, 96);
        Save().SetUpgradeLevel(1, 0, 0, 0);
        GlobalData::UpgradedChangeData(1, 0, 0); // grade 99
    }
    EXPECT_FALSE(Save().GetDayRateUsState());
    // From here the grade is far above 100, so the stored review alone must hold the prompt back.
    Save().SetRateUsState(true);
    Save().SetGamePropCount(10013, 500);
    for (int i = 0; i < 20; ++i) {
        Save().SetUpgradeLevel(1, 0, 0, 0);
        GlobalData::UpgradedChangeData(1, 0, 0);
    }
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Save().GetDayRateUsState());
}
