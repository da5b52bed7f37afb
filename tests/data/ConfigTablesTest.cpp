/*
 * Checks the lookups of the configuration tables and the random plane draws from chests. Tables
 * are read afresh from the fixture data for each test and reached through the shared hub. Lookups
 * that find nothing answer with null, 0 or a single space, depending on what they return, and
 * callers rely on those values. The draw tests seed the random generator first and then compare
 * counts with the chest's planes and chances.
 */
#include "DataTest.h"
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <map>

using datatest::DataTest;

namespace {

class Tables : public DataTest {
protected:
    Tables() { ReadTables(); }
};

} // namespace

TEST_F(Tables, PlaneLookupsAndTheirNotFoundValues) {
    const PlaneConfigData& planes = Hub().PlaneConfig;
    ASSERT_NE(planes.GetData(1), nullptr);
    EXPECT_EQ(planes.GetData(1)->PlaneAddition, 100); // the first of two rows with id 1
    EXPECT_EQ(planes.GetData(6), nullptr);
    EXPECT_EQ(planes.GetPlaneGrade(2), 2);
    EXPECT_EQ(planes.GetPlaneMastery(2), 3);
    EXPECT_EQ(planes.GetPlaneGrade(6), 0);
    EXPECT_EQ(planes.GetPlaneMastery(6), 0);
    EXPECT_EQ(planes.GetPlaneName(1), "PlaneName_1");
    EXPECT_EQ(planes.GetPlaneName(2), " "); // a null name
    EXPECT_EQ(planes.GetPlaneName(6), " ");
}

TEST_F(Tables, StarCostsAreIndexedByTheStarBelow) {
    struct Case {
        std::int32_t Plane;
        std::int32_t Star;
        std::int32_t Copies;
    };
    // The star is the one the plane has now: leaving star 2 costs 4 copies. Star 4 lies past the
    // end of the costs and gives 0, as does the unknown plane 6.
    const Case cases[] = {{1, 0, 2}, {1, 1, 2}, {1, 2, 4}, {1, 3, 8}, {1, 4, 0}, {6, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Hub().PlaneConfig.GetPlaneLevelUpConsume(c.Plane, c.Star), c.Copies)
            << c.Plane << "*" << c.Star;
    }
}

TEST_F(Tables, RouteLookupsAndTheirNotFoundValues) {
    const LinesConfigData& lines = Hub().LinesConfig;
    EXPECT_EQ(lines.GetLineTicket(2), 20);
    EXPECT_EQ(lines.GetLineMastery(4), 4);
    EXPECT_EQ(lines.GetLineTicket(0), 0);
    EXPECT_EQ(lines.GetLineMastery(9), 0);
    EXPECT_EQ(lines.GetLineName(1), "LineName_1");
    EXPECT_EQ(lines.GetLineName(3), " ");
    EXPECT_EQ(lines.GetLineName(9), " ");
    // Goes by position from 0 rather than by route id: position 3 holds route 4, and position 4 is
    // past the end.
    ASSERT_NE(lines.GetDataIndex(3), nullptr);
    EXPECT_EQ(lines.GetDataIndex(3)->LineId, 4);
    EXPECT_EQ(lines.GetDataIndex(4), nullptr);
    EXPECT_EQ(lines.GetData(2)->LockGold, 5000);
}

TEST_F(Tables, TaskTargetIsTheFirstConditionPresent) {
    struct Case {
        std::int32_t Task;
        std::int32_t Max;
    };
    // 1: A only; 2: A null and B; 3: C; 4: D; 5: both A and B; 6: no condition; 9: not in the table.
    const Case cases[] = {{1, 10000}, {2, 3}, {3, 2}, {4, 3}, {5, 50}, {6, 0}, {9, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Hub().TaskConfig.GetTaskMax(c.Task), c.Max) << "task " << c.Task;
    }
    const auto* task = Hub().TaskConfig.GetData(2);
    ASSERT_NE(task, nullptr);
    // A null in the table must read as absent, not as a condition with default values, or the
    // search for the target would end at A.
    EXPECT_FALSE(task->TaskDataA);
    ASSERT_TRUE(task->TaskDataB);
    EXPECT_EQ(task->TaskDataB->Module, GameDefine::AirportModule::TicketModule);
    EXPECT_EQ(task->TaskDataB->Index, 2);
    EXPECT_EQ(task->TaskReward.Count, 500);
    EXPECT_EQ(Hub().TaskConfig.GetData().size(), 6u);
}

TEST_F(Tables, FundAndShopTablesByTheirKeys) {
    EXPECT_EQ(Hub().FundConfig.GetDataWithIndex(2)->Reward.Count, 22);
    EXPECT_EQ(Hub().FundConfig.GetDataWithLevel(20)->Index, 1);
    // Levels must match exactly; 25 does not fall back to the entry for 20.
    EXPECT_EQ(Hub().FundConfig.GetDataWithLevel(25), nullptr);
    EXPECT_EQ(Hub().FundConfig.GetDataWithIndex(3), nullptr);
    EXPECT_EQ(Hub().OfflineManagerConfig.GetData(1)->WorkTime, 2);
    EXPECT_EQ(Hub().OfflineManagerConfig.GetData(2), nullptr);
    EXPECT_EQ(Hub().ShopBulidConfig.GetData(1)->BulidName, "BulidName_1");
    EXPECT_EQ(Hub().ShopBulidConfig.GetData(2), nullptr);
}

TEST_F(Tables, PlainChestDrawGivesEveryPlaneOfTheList) {
    engine::Random::Seed(7);
    std::map<std::int32_t, int> drawn;
    for (int i = 0; i < 600; ++i) {
        // With false the chances are ignored, so each of the three planes should come up about 200
        // times in 600 draws; the bound of 100 leaves ample room.
        ++drawn[Hub().ShopBoxConfig.GetRandomPlane(0, false)];
    }
    // Must come before the loop below, because operator[] adds a missing plane to the map and
    // would hide its absence from the size.
    EXPECT_EQ(drawn.size(), 3u);
    for (std::int32_t plane : {1, 3, 4}) {
        EXPECT_GT(drawn[plane], 100) << "plane " << plane;
    }
    EXPECT_EQ(Hub().ShopBoxConfig.GetRandomPlane(2), 2);
    EXPECT_EQ(Hub().ShopBoxConfig.GetRandomPlane(9), 0);
    EXPECT_EQ(Hub().ShopBoxConfig.GetRandomPlane(3), 0); // an empty list is never drawn from
}

TEST_F(Tables, ChestDrawFollowsTheChances) {
    engine::Random::Seed(11);
    std::map<std::int32_t, int> drawn;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i) {
        ++drawn[Hub().ShopBoxConfig.GetRandomPlane(0, true)];
    }
    // Chances 70, 20, 10.
    EXPECT_NEAR(drawn[1], draws * 0.7, draws * 0.03);
    EXPECT_NEAR(drawn[3], draws * 0.2, draws * 0.03);
    EXPECT_NEAR(drawn[4], draws * 0.1, draws * 0.03);
}

TEST_F(Tables, ChestDrawLeavesOutZeroChancesAndFallsBackWhenNothingIsLeft) {
    engine::Random::Seed(3);
    // Chest 1: plane 5 chance 1, plane 7 chance 0, plane 2 without a chance entry (counts as 1).
    std::map<std::int32_t, int> drawn;
    for (int i = 0; i < 400; ++i) {
        // Planes 5 and 2 weigh 1 each, so both should come up about 200 times in 400 draws, and
        // plane 7 not at all.
        ++drawn[Hub().ShopBoxConfig.GetRandomPlaneChest(1)];
    }
    EXPECT_EQ(drawn.count(7), 0u);
    EXPECT_GT(drawn[5], 100);
    EXPECT_GT(drawn[2], 100);
    testsupport::LogCapture log;
    EXPECT_EQ(Hub().ShopBoxConfig.GetRandomPlaneChest(2), 2); // no weighted planes: the plain list
    EXPECT_TRUE(log.Contains("chest 2 has no weighted planes"));
    // The fallback finds an empty list here, and the next chest does not exist; both give 0
    // instead of a plane.
    EXPECT_EQ(Hub().ShopBoxConfig.GetRandomPlaneChest(3), 0);
    EXPECT_EQ(Hub().ShopBoxConfig.GetRandomPlaneChest(9), 0);
}
