/*
 * Checks the background traffic. The controller keeps a pool of cars, sends them out one by one
 * along its roads in turn, and parks each off screen at its last waypoint; when no car is free it
 * enlarges the pool, going through the same models again. The length of the roads decides which
 * case a test sees: short ones let cars come back, long ones keep them all out.
 */
#include "passengers/FreeCarController.h"

#include "ArrivalComponentsFixture.h"
#include "passengers/FreeCar.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>

using namespace arrivaltest;

namespace {

class FreeCarTest : public ArrivalTest {
protected:
    // Each road has three legs and cars drive 10 units a second, so a leg of 10 keeps a car out
    // for 3 s and a leg of 100 for 30 s.
    FreeCarController* MakeTraffic(float legLength) {
        MakePath("RoadA", {{0, 0, 0}, {legLength, 0, 0}, {2 * legLength, 0, 0}, {3 * legLength, 0, 0}});
        MakePath(
            "RoadB",
            {{0, 0, 50}, {0, 0, 50 + legLength}, {0, 0, 50 + 2 * legLength}, {0, 0, 50 + 3 * legLength}});
        MakePoint("StartB", {0.0f, 0.0f, 50.0f});
        return AddConfigured<FreeCarController>(
            engine::GameObject::Create("Traffic", m_Airport),
            {{"m_ResPath", "Prefabs/Arrivals/Cars/"},
             {"m_CarCount", 3},
             {"m_Speed", 10},
             {"m_CarPath",
              {{{"FreeCarPath", "../RoadA"}, {"IsReverse", false}, {"InitPoint", ""}},
               {{"FreeCarPath", "../RoadB"}, {"IsReverse", true}, {"InitPoint", "../StartB"}}}}});
    }
    static std::size_t Running(const FreeCarController& traffic) {
        return static_cast<std::size_t>(std::count_if(traffic.ObjectPool().begin(),
                                                      traffic.ObjectPool().end(),
                                                      [](const FreeCar* car) { return car->GetRun(); }));
    }
};

TEST_F(FreeCarTest, OneCarPerModelWaitsOffScreenAndTheFirstDrivesAtOnce) {
    auto* traffic = MakeTraffic(10.0f);
    // One frame is enough for the pool to be filled and the first car to leave.
    Play(1.0 / 60.0);
    ASSERT_EQ(traffic->ObjectPool().size(), 3u);
    EXPECT_EQ(Running(*traffic), 1u);
    for (const FreeCar* car : traffic->ObjectPool()) {
        if (!car->GetRun()) {
            EXPECT_EQ(car->Owner()->Position(), FreeCar::WaitingPosition);
        }
        ASSERT_EQ(car->Owner()->Children().size(), 1u) << "the model rides on its carrier";
    }
}

TEST_F(FreeCarTest, CarsTakeTheRoadsInTurnAndGoBackOffScreenAtTheirLastWaypoint) {
    auto* traffic = MakeTraffic(10.0f);
    Play(1.0 / 60.0);
    const FreeCar* first = *std::find_if(traffic->ObjectPool().begin(), traffic->ObjectPool().end(),
                                         [](const FreeCar* car) { return car->GetRun(); });
    // After one frame the car has moved about 0.17 units, so it must still be close to the start
    // of road A.
    EXPECT_LT(glm::distance(first->Owner()->Position(), glm::vec3(0.0f)), 1.0f) << "road A first";
    // The 30 units take 3 s, so the first car has just finished.
    Play(3.1);
    EXPECT_FALSE(first->GetRun());
    EXPECT_EQ(first->Owner()->Position(), FreeCar::WaitingPosition);
    bool sawRoadB = false;
    // The gap between departures varies, so this looks at each frame for up to 4 s and stops at
    // the first sighting.
    for (int frame = 0; frame < 4 * 60 && !sawRoadB; ++frame) {
        Play(1.0 / 60.0);
        for (const FreeCar* car : traffic->ObjectPool()) {
            // Road A stays at z 0 and road B starts at z 50, so z tells them apart. The run flag
            // is asked first to keep parked cars from counting.
            sawRoadB = sawRoadB || (car->GetRun() && car->Owner()->Position().z >= 50.0f);
        }
    }
    EXPECT_TRUE(sawRoadB) << "the second car drives road B from its start point";
}

TEST_F(FreeCarTest, WhenEveryCarIsOnTheRoadMoreAreMadeRepeatingTheModels) {
    // Roads of 300 units: each car is out for 30 s while a new one leaves every 1 to 3 s.
    auto* traffic = MakeTraffic(100.0f);
    // 20 s is shorter than one 30 s trip, so no car can come back, and with gaps of 3 s at most
    // more than three cars have to leave.
    Play(20.0, 0.25);
    EXPECT_GT(traffic->ObjectPool().size(), 3u);
    EXPECT_EQ(Running(*traffic), traffic->ObjectPool().size());
    // The set drops repeated names, so exactly three names in a pool of more than three cars shows
    // that the models repeat.
    std::set<std::string> models;
    for (const FreeCar* car : traffic->ObjectPool()) {
        models.insert(car->Owner()->Children().front()->Name());
    }
    EXPECT_EQ(models, (std::set<std::string>{"Car0", "Car1", "Car2"}));
}

} // namespace
