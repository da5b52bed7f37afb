/*
 * Runs the restaurant, supermarket and smoking points on a small floor with one counter queue and
 * two seats. ServiceFields creates the markers, builds the parts and returns the configuration;
 * since it is an argument of AddPoint, all of that is in place before the point exists. Visitors
 * then spawns passengers by event, and Step lets game time pass so that they walk, get served and
 * sit. The tests read the results from the point's own queue and seat lists, the passengers'
 * states and the PassengerStats counters.
 */
#include "TargetPointBaseFixture.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "passengers/GameEffectController.h"
#include "passengers/PassengerStats.h"
#include "passengers/RestaurantTargetPoint.h"
#include "passengers/SmokingTargetPoint.h"
#include "passengers/SupermarketTargetPoint.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

// Subscribed exactly as long as it lives, so a recorder declared just before an event sees only
// the clears that follow. Repeats are kept: a passenger announced twice appears twice, which lets
// the tests check "once".
struct ClearRecorder {
    ClearRecorder() { EventManager::Add(GameDefine::ClearPeopleEvent, this, &ClearRecorder::On); }
    ~ClearRecorder() { EventManager::Remove(GameDefine::ClearPeopleEvent, this, &ClearRecorder::On); }
    void On(const std::any& arg) { Cleared.push_back(std::any_cast<PeoplePlayer*>(arg)); }
    std::vector<PeoplePlayer*> Cleared;
};

class ServiceTargetPointTest : public PassengerTest {
protected:
    // A counter queue of two and two seats of `seatPart`, all near the spawn point.
    engine::Json ServiceFields(AirportModule module, int counterId, const AirportPartData& seatPart,
                               int queueLength = 2) {
        // The markers become children of the airport, as the point object does, so the "../" paths
        // below lead from the point to its siblings.
        Marker("Counter", {-58.0f, 0.0f, 2.0f});
        Marker("SeatA", {-57.0f, 0.0f, -2.0f});
        Marker("SeatB", {-56.0f, 0.0f, -2.0f});
        Build(module, counterId, 0);
        // Where counter and seats are the same part, as in the smoking test, this only writes
        // level 1 a second time.
        Build(seatPart.Module, seatPart.Id, seatPart.Index);
        Open(module);
        return PointFields(
            {{"m_InitPoint", {{"InitPointList", {"../SpawnPoint"}}}},
             {"m_RankPoint",
              {{"MaxCount", queueLength},
               {"Space", {1, 0, 0}},
               {"Part", {{"Module", ToInt(module)}, {"Id", counterId}, {"Index", 0}}},
               {"InitTarget", "../Counter"}}},
             {"m_ChairPointList",
              {{{"Part",
                 {{"Module", ToInt(seatPart.Module)}, {"Id", seatPart.Id}, {"Index", seatPart.Index}}},
                {"Chair", {{{"PointA", "../SeatA"}}, {{"PointA", "../SeatB"}}}}}}}});
    }
    // Returns the passengers in spawn order. This relies on each create event announcing its
    // passenger before Send returns, because no frame is played here and the recorder is gone
    // afterwards.
    std::vector<PeoplePlayer*> Visitors(int count, PeopleTargetState target) {
        StateChangeRecorder recorder;
        for (int i = 0; i < count; ++i) {
            Spawn(1, target, PeoplePathState::StateInit, m_SpawnPoint);
        }
        std::vector<PeoplePlayer*> people;
        for (const auto& change : recorder.Changes) {
            people.push_back(change.Passenger);
        }
        return people;
    }
};

TEST_F(ServiceTargetPointTest, ConstructionStartClearsTheRestaurantsQueueAndTablesOnce) {
    auto* restaurant = AddPoint<RestaurantTargetPoint>(
        "RestaurantTargetPoint", {},
        ServiceFields(AirportModule::RestaurantModule, 1, {AirportModule::RestaurantModule, 2, 0}));
    std::vector<PeoplePlayer*> visitors = Visitors(2, PeopleTargetState::StateRestaurant);
    // The first is served in 6 s and sits down; the second is served next.
    Step(8.0);
    // The third guest arrives once the first has left the queue, so at the event one guest is at a
    // table and two are in the queue. That covers both places a guest can be cleared from.
    visitors.push_back(Visitors(1, PeopleTargetState::StateRestaurant).front());
    Step(0.5);
    ASSERT_EQ(restaurant->m_RankPoint.PlayerList.size(), 2u);

    ClearRecorder recorder;
    EventManager::Send(GameDefine::ModuleBuildStartEvent,
                       BuildTimeData{AirportModule::RestaurantModule, nullptr});
    // The clearing order is not part of the check, so both lists are sorted. Comparing whole lists
    // still fails on a missing guest or on one cleared twice.
    std::sort(recorder.Cleared.begin(), recorder.Cleared.end());
    std::sort(visitors.begin(), visitors.end());
    EXPECT_EQ(recorder.Cleared, visitors);
    EXPECT_TRUE(restaurant->m_RankPoint.PlayerList.empty());
    for (const auto& chair : restaurant->m_ChairPointList[0].Chair) {
        EXPECT_EQ(chair.Player, nullptr);
    }
    // Taken after the clear and compared after 100 s, far longer than one 6 s service, so a
    // countdown that had survived would show up as an extra served guest.
    const auto served = PassengerStats::Get().Served.Restaurant;
    Step(100.0);
    EXPECT_EQ(PassengerStats::Get().Served.Restaurant, served) << "the counter's countdown was stopped";
    EXPECT_EQ(PassengerStats::Get().Now, 0) << "no stay brought anybody back";
}

TEST_F(ServiceTargetPointTest, AShopperStillHoldingItsShelfSpotIsSentAwayOnce) {
    // ServiceFields has already built the checkout at level 1, so it is set back to level 0 only
    // after the point is created, and before any shopper appears.
    auto* market = AddPoint<SupermarketTargetPoint>(
        "SupermarketTargetPoint", {},
        ServiceFields(AirportModule::SupermarketModule, 1, {AirportModule::SupermarketModule, 2, 0}));
    // The checkout is closed, so both shoppers keep their spots after choosing.
    Build(AirportModule::SupermarketModule, 1, 0, 0);
    const std::vector<PeoplePlayer*> shoppers = Visitors(2, PeopleTargetState::StateSupermarket);
    Step(8.0);
    ASSERT_EQ(market->m_RankPeopleTempList.size(), 2u);
    ClearRecorder recorder;
    EventManager::Send(GameDefine::ModuleBuildStartEvent,
                       BuildTimeData{AirportModule::SupermarketModule, nullptr});
    // Each shopper is on the waiting list and still holds a spot, so clearing list and spots
    // separately would announce four instead of two.
    EXPECT_EQ(recorder.Cleared.size(), 2u);
    EXPECT_TRUE(market->m_RankPeopleTempList.empty());
    // Cleared passengers must also end up back in the factory's pool, ready for reuse.
    EXPECT_EQ(m_Players->Pool().size(), 2u);
}

TEST_F(ServiceTargetPointTest, AShopperWhoseCheckoutIsFullWaitsOnItsSpot) {
    // The last argument of ServiceFields limits the checkout queue to one place, so the second
    // shopper to finish choosing finds it full.
    auto* market = AddPoint<SupermarketTargetPoint>(
        "SupermarketTargetPoint", {},
        ServiceFields(AirportModule::SupermarketModule, 1, {AirportModule::SupermarketModule, 2, 0}, 1));
    const std::vector<PeoplePlayer*> shoppers = Visitors(2, PeopleTargetState::StateSupermarket);
    // Both have chosen; one stands at the checkout (5 s of service), the other keeps its spot.
    Step(7.0);
    ASSERT_EQ(market->m_RankPoint.PlayerList.size(), 1u);
    // at() throws on an empty list, so the test fails here instead of reading past the end.
    PeoplePlayer* waiting = market->m_RankPeopleTempList.at(0);
    EXPECT_NE(waiting, market->m_RankPoint.PlayerList[0]);
    ASSERT_NE(waiting->GetChairTarget(), nullptr);
    // The link must hold both ways: the shopper knows its spot and the spot still names the
    // shopper, so nobody else can be given it.
    EXPECT_EQ(waiting->GetChairTarget()->Player, waiting);
    // Six seconds outlast the 5 s service of the shopper at the checkout, which frees the single
    // place for the waiting one.
    Step(6.0);
    EXPECT_EQ(market->m_RankPoint.PlayerList, std::vector<PeoplePlayer*>{waiting});
    EXPECT_EQ(waiting->GetChairTarget(), nullptr) << "it gave its spot up for the checkout";
    // Leaves time for the walk to the checkout and a second 5 s service.
    Step(8.0);
    EXPECT_EQ(PassengerStats::Get().Served.Supermarket, 2);
    for (PeoplePlayer* shopper : shoppers) {
        EXPECT_EQ(shopper->GetPeopleTargetState().TargetState, PeopleTargetState::StateWaiting);
    }
}

TEST_F(ServiceTargetPointTest, TheSmokingRoomFillsItsSeatsInOrder) {
    auto* smoking = AddPoint<SmokingTargetPoint>(
        "SmokingTargetPoint", {},
        ServiceFields(AirportModule::SmokingModule, 1, {AirportModule::SmokingModule, 1, 0}));
    const std::vector<PeoplePlayer*> smokers = Visitors(2, PeopleTargetState::StateSmoking);
    Step(0.5);
    // A reference into the point's live list, so the later expectations see seats being taken and
    // freed.
    const auto& seats = smoking->m_ChairPointList[0].Chair;
    // After half a second the seats are already assigned. Smoking is checked only 2 s later,
    // because the walk from the spawn point to SeatA is about 3.6 units.
    EXPECT_EQ(seats[0].Player, smokers[0]);
    EXPECT_EQ(seats[1].Player, smokers[1]);
    Step(2.0);
    EXPECT_TRUE(smokers[0]->IsSmoking());
    // Uses the point's own constant, so the test follows a changed duration. The 2.5 s already
    // played cover the walk.
    Step(SmokingTargetPoint::SmokingSeconds);
    EXPECT_EQ(PassengerStats::Get().Served.Smoking, 2);
    EXPECT_EQ(seats[0].Player, nullptr);
    EXPECT_FALSE(smokers[0]->IsSmoking());
}

TEST_F(ServiceTargetPointTest, ARestaurantGuestWithoutATableStillPaysAndGoesBackToTheHall) {
    // Created before the point, whose "../Effects" field refers to it.
    engine::GameObject::Create("Effects", m_Airport)->AddComponent<GameEffectController>();
    engine::Json fields =
        ServiceFields(AirportModule::RestaurantModule, 1, {AirportModule::RestaurantModule, 2, 0});
    fields["m_GameEffectController"] = "../Effects";
    // Replaces the two seats from ServiceFields with an empty list, so the served guest can find
    // no table although the table part is built.
    fields["m_ChairPointList"] = engine::Json::array();
    AddPoint<RestaurantTargetPoint>("RestaurantTargetPoint", {}, fields);
    PeoplePlayer* guest = Visitors(1, PeopleTargetState::StateRestaurant).front();
    Step(8.0);
    EXPECT_EQ(guest->GetPeopleTargetState().TargetState, PeopleTargetState::StateWaiting);
    EXPECT_EQ(PassengerStats::Get().Served.Restaurant, 1);
    // No table was ever used, so the gold can only come from the service at the counter.
    EXPECT_GT(GlobalData::Instance().RecordSave.GetGamePropCount(GameDefine::GameProp::GoldProp), Decimal(0));
}

} // namespace
} // namespace passengertest
