/*
 * Reads the real game tables and performs a first start on them. Because balance figures can
 * differ from those of the test fixture, most checks are bounds, order and presence, not exact
 * amounts. Both tests capture the log, since a table problem is reported there.
 */
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

using testsupport::GameTest;

namespace {

// The tables the game ships with (resources/Config), read through the same classes as at start-up.
class ShippedTables : public GameTest {};

} // namespace

TEST_F(ShippedTables, EveryTableReadsWithoutAnError) {
    // The capture has to exist before the tables are read, or their messages would be missed.
    testsupport::LogCapture log;
    GlobalData& hub = GlobalData::Instance();
    hub.ReadTextTables(10);
    hub.ReadBalanceTables();
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_FALSE(hub.UpgradeConfig.GetData().empty());
    EXPECT_FALSE(hub.PlaneConfig.GetDataList().empty());
    EXPECT_EQ(hub.LinesConfig.GetDataList().size(), 4u);
    EXPECT_EQ(hub.ShopBoxConfig.GetDataList().size(), 3u);
    EXPECT_FALSE(hub.OfflineManagerConfig.GetDataList().empty());
    EXPECT_FALSE(hub.ShopBulidConfig.GetDataList().empty());
    EXPECT_FALSE(hub.TaskConfig.GetData().empty());
    EXPECT_FALSE(hub.FundConfig.GetData().empty());
    // The language table has the texts the facility table names.
    for (std::int32_t module = 0; module <= 10; ++module) {
        // A key without a text comes back as the key itself, so a name equal to the title would
        // mean the text is missing.
        EXPECT_NE(GlobalData::GetModuleName(module), hub.UpgradeConfig.GetTitle(module))
            << "module " << module;
    }
}

TEST_F(ShippedTables, AFirstStartBuildsTheStartingAirport) {
    testsupport::LogCapture log;
    StartUp();
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const auto& props = save.Data().GamePropList;
    ASSERT_GE(props.size(), 4u);
    EXPECT_EQ((std::vector<std::int32_t>{props[0].Id, props[1].Id, props[2].Id, props[3].Id}),
              (std::vector<std::int32_t>{10000, 10001, 10010, 10013}));
    // Gold starts at 6508 and the starter parts are paid from it, so some must be spent without
    // going into debt. The grade starts at 2 and must rise.
    EXPECT_GE(save.GetGamePropCount(10000), Decimal(0));
    EXPECT_LT(save.GetGamePropCount(10000), Decimal(6508));
    EXPECT_GT(save.GetGamePropCount(10013), Decimal(2));
    const auto& parts = save.Data().UpgradeListData;
    // Eleven main parts in module order, then three companion parts.
    ASSERT_GE(parts.size(), 14u);
    for (std::int32_t module = 0; module <= 10; ++module) {
        EXPECT_EQ(parts[static_cast<std::size_t>(module)].Module, module);
    }
    // The nine starter parts. The first entry names the type, from which the element type of the
    // whole list is deduced.
    for (auto [module, id, index] : {std::array{0, 0, 0},
                                     {7, 0, 0},
                                     {6, 0, 0},
                                     {6, 1, 2},
                                     {9, 0, 0},
                                     {9, 1, 0},
                                     {8, 0, 0},
                                     {10, 0, 0},
                                     {10, 1, 0}}) {
        EXPECT_EQ(save.GetUpgradeLevel(module, id, index), 1) << module << "," << id << "," << index;
    }
    EXPECT_EQ(save.GetLineUnlockList(), std::vector<std::int32_t>{1});
    EXPECT_EQ(save.Data().TaskList.size(), GlobalData::Instance().TaskConfig.GetData().size());
    EXPECT_GT(GlobalData::GetInAirportPeopleCount(), 0.0f);
    EXPECT_FALSE(log.Contains("table error")) << "a level list is too short for a starter part";
}
