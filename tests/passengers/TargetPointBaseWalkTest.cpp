/*
 * Plays the whole departure for ten passengers, from the ticket counters through the check, the
 * hall and perhaps the restaurant to the gate, and then sends ten more. The fixture's constructor
 * places the points and builds their parts; the passengers find their own way between them once
 * spawned. Nobody can board until a plane lands, so FlyEveryoneOut keeps sending landings until no
 * passenger is shown. The test then compares the counters, the gold earned and the factory's pool,
 * which together show that nobody got lost, was counted twice or was created needlessly.
 */
#include "TargetPointBaseFixture.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "passengers/BoardTargetPoint.h"
#include "passengers/CheckTargetPoint.h"
#include "passengers/GameEffectController.h"
#include "passengers/LeaveTargetPoint.h"
#include "passengers/PassengerStats.h"
#include "passengers/RestaurantTargetPoint.h"
#include "passengers/TicketTargetPoint.h"
#include "passengers/WaitingTargetPoint.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

// Names a part by the same three numbers Build takes, so a queue or seat group opens when the
// matching Build call is made.
engine::Json Part(AirportModule module, int id, int index) {
    return {{"Module", ToInt(module)}, {"Id", id}, {"Index", index}};
}

// A small departing route: two ticket counters, two check counters, a hall with ten seats, a
// restaurant with a counter and four tables, the gate of line 1 and an exit.
class TargetPointBaseWalkTest : public PassengerTest {
protected:
    TargetPointBaseWalkTest() {
        // Has to exist before the restaurant point, which refers to it as "../Effects".
        engine::GameObject* effects = engine::GameObject::Create("Effects", m_Airport);
        effects->AddComponent<GameEffectController>();

        engine::Json tickets = engine::Json::array();
        engine::Json checks = engine::Json::array();
        for (int q = 0; q < 2; ++q) {
            const std::string n = std::to_string(q);
            Marker("TicketCounter" + n, {-50.0f, 0.0f, -3.0f + 6.0f * static_cast<float>(q)});
            // Two queues of five give ten places, as many as one spawn brings, so a whole group
            // fits in the ticket queues at once.
            tickets.push_back({{"MaxCount", 5},
                               {"Space", {-1, 0, 0}},
                               {"Part", Part(AirportModule::TicketModule, 1, q)},
                               {"InitTarget", "../TicketCounter" + n}});
            Marker("CheckCounter" + n, {-25.0f, 0.0f, 4.0f + 4.0f * static_cast<float>(q)});
            checks.push_back({{"MaxCount", 5},
                              {"Space", {-1, 0, 0}},
                              {"Part", Part(AirportModule::CheckModule, 1, q)},
                              {"InitTarget", "../CheckCounter" + n}});
            // Both counters of each kind are built, so nobody has to wait for one to open and run
            // out of patience.
            Build(AirportModule::TicketModule, 1, q);
            Build(AirportModule::CheckModule, 1, q);
        }
        AddPoint<TicketTargetPoint>(
            "TicketTargetPoint", {},
            PointFields({{"m_RankPointList", tickets}, {"m_StartPoint", {"../SpawnPoint"}}}));
        Marker("CheckArea", {-40.0f, 0.0f, -10.0f});
        AddPoint<CheckTargetPoint>(
            "CheckTargetPoint", {},
            PointFields({{"m_RankPointList", checks}, {"m_InitPoint", {{"StartPoint", "../CheckArea"}}}}));

        Marker("HallStand", {0.0f, 0.0f, 0.0f});
        engine::Json seats = engine::Json::array();
        for (int k = 0; k < 10; ++k) {
            // Ten seats 0.8 apart, from z = 0 to z = 7.2, one for each passenger of a group.
            Marker("HallSeat" + std::to_string(k), {5.0f, 0.0f, 0.8f * static_cast<float>(k)});
            seats.push_back({{"PointA", "../HallSeat" + std::to_string(k)}});
        }
        engine::Json hallGroups = engine::Json::array();
        // All seats form one group under part 1, 0 of the hall, so a single Build makes all ten
        // usable.
        hallGroups.push_back({{"Part", Part(AirportModule::WaitingModule, 1, 0)}, {"Chair", seats}});
        m_Hall =
            AddPoint<WaitingTargetPoint>("WaitingTargetPoint", {},
                                         PointFields({{"m_InitPoint", {{"InitPointList", {"../HallStand"}}}},
                                                      {"m_ChairPointList", hallGroups}}));
        Build(AirportModule::WaitingModule, 1, 0);

        Marker("RestaurantStand", {10.0f, 0.0f, 10.0f});
        Marker("RestaurantCounter", {12.0f, 0.0f, 12.0f});
        engine::Json tables = engine::Json::array();
        for (int k = 0; k < 4; ++k) {
            // Four tables at z = 10 to 13. With fewer tables than passengers, guests have to free
            // them for others.
            Marker("Table" + std::to_string(k), {16.0f, 0.0f, 10.0f + static_cast<float>(k)});
            tables.push_back({{"PointA", "../Table" + std::to_string(k)}});
        }
        engine::Json tableGroups = engine::Json::array();
        tableGroups.push_back({{"Part", Part(AirportModule::RestaurantModule, 2, 0)}, {"Chair", tables}});
        AddPoint<RestaurantTargetPoint>(
            "RestaurantTargetPoint", {},
            PointFields({{"m_GameEffectController", "../Effects"},
                         {"m_InitPoint", {{"InitPointList", {"../RestaurantStand"}}}},
                         {"m_RankPoint",
                          {{"MaxCount", 4},
                           {"Space", {1, 0, 0}},
                           {"Part", Part(AirportModule::RestaurantModule, 1, 0)},
                           {"InitTarget", "../RestaurantCounter"}}},
                         {"m_ChairPointList", tableGroups}}));
        // Besides the counter and the tables, the restaurant module itself is opened; the price
        // the test reads belongs to this main part 0, 0.
        Open(AirportModule::RestaurantModule);
        Build(AirportModule::RestaurantModule, 1, 0);
        Build(AirportModule::RestaurantModule, 2, 0);

        Marker("Gate1", {30.0f, 0.0f, 0.0f});
        AddPoint<BoardTargetPoint>("BoardTargetPoint", {},
                                   PointFields({{"m_TargetPointList", {"../Gate1"}}}));
        Marker("Exit", {0.0f, 0.0f, -20.0f});
        AddPoint<LeaveTargetPoint>("LeaveTargetPoint", {}, PointFields({{"m_LeavePointList", {"../Exit"}}}));
    }

    // Planes land on line 1 every few seconds until everybody has boarded.
    void FlyEveryoneOut(double limitSeconds) {
        // Stops as soon as nobody is shown, or silently at the limit: 900 s means at most 180
        // landings. The caller therefore has to check that everybody really left.
        for (double played = 0.0; played < limitSeconds && !ShownPassengers().empty(); played += 5.0) {
            // The explicit type matters because std::any hands a value back only as the exact type
            // it was stored with.
            EventManager::Send(GameDefine::PlaneLandsEvent, std::int32_t{1});
            Step(5.0);
        }
    }

    // Counts the passengers in use and those in the pool alike, unlike ShownPassengers, so growth
    // means a new object was created.
    std::size_t PassengerObjects() const {
        std::vector<PeoplePlayer*> all;
        m_Players->Owner()->GetComponentsInChildren(all, true);
        return all.size();
    }

    WaitingTargetPoint* m_Hall = nullptr;
};

TEST_F(TargetPointBaseWalkTest, TenPassengersWalkTheRouteBoardOnLineOneAndTheNextTenReuseThem) {
    const float deal = GlobalData::GetModuleAttr({AirportModule::RestaurantModule, 0, 0},
                                                 ToInt(GameDefine::GameProp::DealGoldProp));
    // With a price of 1 the gold would equal the number of meals, and the gold check below could
    // not tell whether the price was applied.
    ASSERT_GT(deal, 1.0f);
    Spawn(10, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    // No plane lands during this minute, so the group gets through the counters and spreads out
    // before the first boarding.
    Step(60.0);
    FlyEveryoneOut(900.0);

    // A reference to the running totals, which is why the same variable reads 20 boarded after the
    // second group.
    const PassengerStats& stats = PassengerStats::Get();
    EXPECT_TRUE(ShownPassengers().empty());
    EXPECT_EQ(stats.Spawned, 10);
    EXPECT_EQ(stats.Served.Ticket, 10);
    EXPECT_EQ(stats.Served.Check, 10);
    EXPECT_EQ(stats.Boarded, 10);
    EXPECT_EQ(stats.GaveUp, 0);
    // Depends on the fixed random seed: if each of ten passengers had just one offer, all would
    // miss the restaurant in (5/6)^10, about 16 percent of runs.
    EXPECT_GE(stats.Served.Restaurant, 1) << "one offer in six is the restaurant";
    const Decimal gold = GlobalData::Instance().RecordSave.GetGamePropCount(GameDefine::GameProp::GoldProp);
    // The price loses its fraction before it is multiplied: at 2.5, three guests would bring 3 * 2
    // = 6, not 7. Equality also shows that nothing else on the route paid gold.
    EXPECT_EQ(gold, Decimal(stats.Served.Restaurant * static_cast<std::int64_t>(deal)));
    EXPECT_EQ(m_Players->Pool().size(), 10u);
    EXPECT_EQ(PassengerObjects(), 10u);

    Spawn(10, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    // Still without a plane, so all ten are under way, and an empty pool shows that the second
    // group used up every pooled object.
    Step(10.0);
    EXPECT_TRUE(m_Players->Pool().empty());
    EXPECT_EQ(PassengerObjects(), 10u) << "the second bus brought no new objects";
    Step(50.0);
    FlyEveryoneOut(900.0);
    // The totals keep running across both groups, so the second ten bring the count to 20.
    EXPECT_EQ(stats.Boarded, 20);
    EXPECT_EQ(m_Players->Pool().size(), 10u);
}

} // namespace
} // namespace passengertest
