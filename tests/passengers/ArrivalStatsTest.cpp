/*
 * Checks that arrival counts and income are reported under their nested keys, with whole decimal
 * amounts written with one decimal place, so 72 becomes 72.0.
 */
#include "passengers/ArrivalStats.h"

#include "engine/DecimalJson.h"

#include <gtest/gtest.h>

using engine::Decimal;

namespace {

TEST(ArrivalStats, ReportsUnderThePassengerAndIncomeKeys) {
    ArrivalStats stats;
    stats.ArrivedByPlane = 40;
    stats.ShopIncome = Decimal(1250);
    stats.GroceryIncome = Decimal(72);
    const engine::Json json = stats.ToJson();
    EXPECT_EQ(json["passengers"]["arrived_by_plane"], 40);
    EXPECT_EQ(engine::WriteJson(json["income"]["shops"]), "1250.0");
    EXPECT_EQ(engine::WriteJson(json["income"]["grocery"]), "72.0");
}

} // namespace
