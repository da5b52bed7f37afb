/*
 * Looks up rows, texts, attribute lists and per-level values in the upgrade table, and pins down
 * what comes back when a key, position or level has no entry. The fixture loads the tables before
 * each test, and the tests reach one shared table object through Table(). Two tests load other
 * files into that same object, so they rely on the constructor to fill it again for the next test.
 * Some lookups hand out a list that the next call fills again, which limits how long a caller may
 * rely on it.
 */
#include "DataTest.h"
#include "data/DataFilePath.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using datatest::DataTest;

namespace {

class UpgradeTable : public DataTest {
protected:
    UpgradeTable() { ReadTables(); }
    // Not const, because the last two tests call Read on the table to replace its contents.
    static UpgradeConfigData& Table() { return Hub().UpgradeConfig; }
};

} // namespace

TEST_F(UpgradeTable, PartLookupsReturnTheFirstRowWithTheKey) {
    const auto* counter = Table().GetData(6, 1, 2);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->NameKey, "PartName_6_1");
    // Compares pointers, so both overloads must end at the same row object; TicketModule counts as
    // module 6 here.
    EXPECT_EQ(Table().GetData(AirportPartData{GameDefine::AirportModule::TicketModule, 1, 2}), counter);
    EXPECT_EQ(Table().GetData(6, 1, 3), nullptr);
    EXPECT_EQ(Table().GetDataCount(6), 4);
    // (10, 1, 0) has a second row further down.
    EXPECT_EQ(Table().GetAirportExp(10, 1, 0, 0), 1);
    // Counts rows, not distinct keys: the repeated (10, 1, 0) row is one of the three.
    EXPECT_EQ(Table().GetDataCount(10), 3);
}

TEST_F(UpgradeTable, PositionWithinAModuleStopsAtItsCount) {
    struct Case {
        std::int32_t Module;
        std::int32_t Position;
        std::int32_t ExpectedId; // -1: none
        std::int32_t ExpectedIndex;
    };
    // Positions start at 0. Module 6 has four rows, so position 3 is its last and 4 finds nothing;
    // {10, 2} reaches the repeated row that a lookup by key passes over; module 3 has no rows.
    const Case cases[] = {{6, 0, 0, 0},  {6, 3, 1, 2},  {6, 4, -1, 0},
                          {10, 2, 1, 0}, {3, 0, -1, 0}, {6, -1, -1, 0}};
    for (const Case& c : cases) {
        const auto* row = Table().GetData(c.Module, c.Position);
        if (c.ExpectedId < 0) {
            EXPECT_EQ(row, nullptr) << c.Module << "/" << c.Position;
        } else {
            ASSERT_NE(row, nullptr) << c.Module << "/" << c.Position;
            EXPECT_EQ(row->Id, c.ExpectedId);
            EXPECT_EQ(row->Index, c.ExpectedIndex);
        }
    }
}

TEST_F(UpgradeTable, TitlesAndNameKeysFallBackToTheNotFoundText) {
    EXPECT_EQ(Table().GetTitle(0), "UpgradeName_0");
    EXPECT_EQ(Table().GetTitle(3), "未找到");
    EXPECT_EQ(Table().GetNameKey(6, 1), "PartName_6_1");
    EXPECT_EQ(Table().GetNameKey(6, 9), "未找到");
}

TEST_F(UpgradeTable, ModuleScratchListIsOverwrittenByTheNextCall) {
    const auto& airport = Table().GetData(10);
    ASSERT_EQ(airport.size(), 3u);
    // Has to be read before the next GetData call, after which the shared list has no third entry.
    EXPECT_EQ(airport[2]->NameKey, "Duplicate");
    const auto& check = Table().GetData(9);
    EXPECT_EQ(&airport, &check);
    EXPECT_EQ(airport.size(), 2u);
}

TEST_F(UpgradeTable, AttributeIdsMergeWithoutRepeatsInFirstSeenOrder) {
    // The ticket module's rows list 10006 10004, then 10006 10002 for each of the three counters.
    auto& ids = Table().GetLevelUpAttr(6);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{10006, 10004, 10002}));
    // Sorting changes the returned list itself to 10002, 10004, 10006; the next call must build it
    // afresh, or that order would show below.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(Table().GetLevelUpAttr(6), (std::vector<std::int32_t>{10006, 10004, 10002}));
    EXPECT_TRUE(Table().GetLevelUpAttr(3).empty());
}

TEST_F(UpgradeTable, MaxLevelsSumOverTheModule) {
    EXPECT_EQ(Table().GetModuleTotleMaxLevel(6), 2 + 1 + 1 + 2);
    EXPECT_EQ(Table().GetModuleTotleMaxLevel(3), 0);
}

TEST_F(UpgradeTable, LevelEntriesAreFoundByTheirLevelField) {
    EXPECT_EQ(Table().GetLevelUpValue(6, 1, 2)->size(), 2u);
    EXPECT_EQ(Table().GetLevelUpValue(6, 9, 9), nullptr);
    EXPECT_EQ(Table().GetLevelUpValue(6, 1, 2, 7), nullptr);
    ASSERT_NE(Table().GetLevleUpAttr(6, 0, 0, 1), nullptr);
    EXPECT_EQ(Table().GetLevleUpAttr(6, 0, 0, 1)->size(), 2u);
    EXPECT_FLOAT_EQ(Table().GetLevleUpValueNowCount(6, 1, 2, 1, 10006), 60.5f);
    EXPECT_FLOAT_EQ(Table().GetLevleUpValueNowCount(
                        AirportPartData{GameDefine::AirportModule::TicketModule, 0, 0}, 1, 10004),
                    2.5f);
    EXPECT_FLOAT_EQ(Table().GetLevleUpValueNowCount(6, 1, 2, 5, 10006), 0.0f);
    EXPECT_FLOAT_EQ(Table().GetLevleUpValueAddCount(0, 0, 0, 2, 10007), 10.0f);
    // Level 2 exists, as the line above shows, but has no entry for this attribute.
    EXPECT_FLOAT_EQ(Table().GetLevleUpValueAddCount(0, 0, 0, 2, 10002), 0.0f);

    const auto* power = Table().GetLevelUpConsume(1, 0, 0, 0, 10007);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->Count, 5);
    EXPECT_EQ(Table().GetLevelUpConsume(1, 0, 0, 0, 10001), nullptr);
    EXPECT_EQ(Table().GetLevelUpConsume(1, 0, 0, 2), nullptr);
    EXPECT_EQ(Table().GetLevelUpConsume(1, 0, 0)->size(), 2u);
    // The part exists but has no demand entries, so its list is empty; a missing level or part
    // gives null instead, and callers must tell the two apart.
    EXPECT_EQ(Table().GetLevelUpDemand(1, 0, 0)->size(), 0u);
    EXPECT_EQ(Table().GetLevelUpDemand(1, 0, 0, 0), nullptr);
    EXPECT_EQ(Table().GetLevelUpDemand(3, 0, 0), nullptr);
}

TEST_F(UpgradeTable, BuildTimesComeFromTheMainPartAndBadIndexesReadZero) {
    struct Case {
        std::int32_t Module;
        std::int32_t Level;
        std::int32_t BuildTime;
        std::int32_t QuickBuild;
    };
    const Case cases[] = {{1, 0, 120, 20}, {1, 1, 240, 40}, {0, 3, 90, 15},
                          {3, 0, 0, 0},    {1, 3, 0, 0},    {1, -1, 0, 0}};
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(Table().GetBuildTime(c.Module, c.Level), c.BuildTime) << c.Module << "/" << c.Level;
        EXPECT_EQ(Table().GetQuickBuildConsume(c.Module, c.Level), c.QuickBuild)
            << c.Module << "/" << c.Level;
    }
    EXPECT_TRUE(log.Contains("BuildTime of module 1 has no entry 3"));
    EXPECT_EQ(Table().GetAirportExp(6, 1, 2, 5), 0);
    EXPECT_TRUE(log.Contains("AirportExp of part (6, 1, 2) has no entry 5"));
    EXPECT_EQ(Table().GetAirportExp(3, 0, 0, 0), 0);
}

TEST_F(UpgradeTable, MissingOrMalformedTableLeavesItEmptyAndSaysWhichFile) {
    testsupport::LogCapture log;
    Table().Read("Config/NoSuchTable");
    EXPECT_TRUE(Table().GetData().empty());
    EXPECT_TRUE(log.Contains("Config/NoSuchTable"));
    EXPECT_EQ(Table().GetTitle(0), "未找到");
    EXPECT_EQ(Table().GetBuildTime(0, 0), 0);
    // A cut-off file, and a row whose field has the wrong kind, fail the whole table.
    for (const char* path : {"Config/Config_Truncated", "Config/Config_WrongKind"}) {
        // A good table goes in first, so an empty one afterwards proves that the failed read
        // dropped the old rows.
        Table().Read(DataFilePath::UpgradeConfigData);
        Table().Read(path);
        EXPECT_TRUE(Table().GetData().empty()) << path;
        EXPECT_TRUE(log.Contains(std::string(path) + " is malformed")) << path;
    }
}

TEST_F(UpgradeTable, AModulesLevelsThatDoNotFitAnIntTogetherCountAsTheLargest) {
    Table().Read("Config/Config_LevelsPastInt");
    // Adding these levels as plain 32-bit ints would overflow, which C++ leaves undefined, so the
    // sum has to be capped.
    EXPECT_EQ(Table().GetModuleTotleMaxLevel(1), std::numeric_limits<std::int32_t>::max());
}
