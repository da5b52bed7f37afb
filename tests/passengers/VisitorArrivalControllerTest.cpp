/*
 * Checks how often the bus, the passage and the taxi bring visitors, and when that pace changes.
 * The levels stored for a source's own part and for its module's main part give a visitor count,
 * from which the controller derives its interval. Tests set levels first, create a controller, and
 * then play time or send an upgrade event. Arrivals are counted by catching the event that asks
 * for new people.
 */
#include "ArrivalComponentsFixture.h"
#include "passengers/PassagewayController.h"
#include "passengers/PeopleBusController.h"
#include "passengers/PeopleTaxiController.h"

#include <gtest/gtest.h>

using namespace arrivaltest;
using GameDefine::AirportModule;

namespace {

const AirportPartData SquareMain{AirportModule::SquareModule, 0, 0};
const AirportPartData BusStop{AirportModule::SquareModule, 1, 0};
const AirportPartData TaxiStand{AirportModule::SquareModule, 2, 0};
const AirportPartData Passage{AirportModule::SquareModule, 3, 0};

// The controllers take the same two fields. The door path climbs out of the source object and
// finds the marker beside it, so both must share a parent.
engine::Json Fields(const AirportPartData& part) {
    return {{"m_NowPart", {{"Module", ToInt(part.Module)}, {"Id", part.Id}, {"Index", part.Index}}},
            {"m_PeopleInitPoint", "../Door"}};
}

class VisitorArrivalTest : public ArrivalTest {
protected:
    VisitorArrivalTest() { MakePoint("Door", {5.0f, 0.0f, 5.0f}); }

    // Levels are set before this call. A test that reads CreateTime plays at least a frame first,
    // because the controller starts with the game's frames.
    template <typename Controller>
    Controller* Make(const AirportPartData& part) {
        return AddConfigured<Controller>(engine::GameObject::Create("Source", m_Airport), Fields(part));
    }

    EventCatcher m_CreatePeople{GameDefine::CreatePeopleEvent};
};

// The fixture square: its main part brings 4 visitors at level 1 and 9 at level 2; the bus stop's
// part 6 and 11, the taxi stand's 3. Module 1's tables name no visitors at all.
struct RateCase {
    const char* Name;
    AirportPartData Part;
    std::int32_t MainLevel;
    std::int32_t PartLevel;
    // The expected seconds follow from the visitor count n: 300 / n for the bus, 30 / n rounded up
    // for the passage and 60 / n rounded up for the taxi before its random part. With 4 + 6 = 10
    // visitors that gives 30, 3 and 6. With 7 it gives about 42.86, 5 and 9.
    float Bus;
    float Passage;
    float TaxiLeast;
};

class VisitorRates : public VisitorArrivalTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(VisitorRates, IntervalsFollowTheVisitorsOfThePartAndItsMainPart) {
    const RateCase& rate = GetParam();
    // The main part is addressed as 0/0 of the same module as the source, so a case can raise one
    // level and leave the other.
    SetLevel({rate.Part.Module, 0, 0}, rate.MainLevel);
    SetLevel(rate.Part, rate.PartLevel);
    auto* bus = Make<PeopleBusController>(rate.Part);
    auto* passage = Make<PassagewayController>(rate.Part);
    auto* taxi = Make<PeopleTaxiController>(rate.Part);
    Play(1.0 / 60.0);

    // A built source counts as started even when its tables name no visitors; its interval is then
    // Never.
    EXPECT_TRUE(bus->IsStarted());
    EXPECT_FLOAT_EQ(bus->CreateTime(), rate.Bus);
    EXPECT_FLOAT_EQ(passage->CreateTime(), rate.Passage);
    // The taxi's random part lies in [0, 2] seconds.
    EXPECT_GE(taxi->CreateTime(), rate.TaxiLeast);
    EXPECT_LE(taxi->CreateTime(), rate.TaxiLeast + 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisitorRates,
                         ::testing::Values(RateCase{"TenVisitors", BusStop, 1, 1, 30.0f, 3.0f, 6.0f},
                                           RateCase{"FifteenVisitors", BusStop, 1, 2, 20.0f, 2.0f, 4.0f},
                                           RateCase{"FifteenByTheMainPart", BusStop, 2, 1, 20.0f, 2.0f, 4.0f},
                                           // 30 / 7 = 4.29 s per visitor: the passage and the taxi round up.
                                           RateCase{"SevenVisitors", TaxiStand, 1, 1, 300.0f / 7.0f, 5.0f,
                                                    9.0f},
                                           RateCase{"NoVisitorValues",
                                                    {AirportModule::SmokingModule, 1, 0},
                                                    1,
                                                    1,
                                                    VisitorArrivalController::Never,
                                                    VisitorArrivalController::Never,
                                                    VisitorArrivalController::Never}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(VisitorArrivalTest, TheTaxisRandomPartIsDrawnOncePerRate) {
    SetLevel(SquareMain, 1);
    SetLevel(BusStop, 1);
    auto* taxi = Make<PeopleTaxiController>(BusStop);
    Play(1.0 / 60.0);
    const float first = taxi->CreateTime();
    // A minute in half-second frames spans several taxi intervals of 6 to 8 seconds. An interval
    // drawn anew for each taxi would hardly come out exactly equal, which is why plain equality is
    // used.
    Play(60.0, 0.5);
    EXPECT_EQ(taxi->CreateTime(), first) << "taxis keep their beat between upgrades";
}

TEST_F(VisitorArrivalTest, ThePassageBringsOnePassengerEachIntervalTheFirstAfterAFullInterval) {
    SetLevel(SquareMain, 1);
    SetLevel(Passage, 1);
    SetLevel(BusStop, 1);
    auto* passage = Make<PassagewayController>(BusStop);
    // Ten visitors give an interval of 3 seconds. At 2.9 seconds nobody has come, and at 3.1 the
    // first one has.
    Play(2.9);
    EXPECT_EQ(m_CreatePeople.Count(), 0u);
    Play(0.2);
    ASSERT_EQ(m_CreatePeople.Count(), 1u);
    const auto init = m_CreatePeople.Arg<PlayerInit>(0);
    EXPECT_EQ(init.Count, 1);
    EXPECT_FALSE(init.IsEffect);
    EXPECT_EQ(init.TargetState, GameDefine::PeopleTargetState::StateTicket);
    EXPECT_EQ(init.PathState, GameDefine::PeoplePathState::StateInit);
    EXPECT_EQ(init.Point, m_Airport->FindChild("Door"));
    // The clock now stands at 30.1 seconds, so arrivals at 3, 6 and so on up to 30 make ten.
    Play(27.0);
    EXPECT_EQ(m_CreatePeople.Count(), 10u) << "one every " << passage->CreateTime() << " s for 30 s";
}

TEST_F(VisitorArrivalTest, AFrameCoveringTwoIntervalsBringsOneAndTheRemainderCarriesOver) {
    SetLevel(SquareMain, 1);
    SetLevel(BusStop, 1);
    Make<PassagewayController>(BusStop);
    // One frame of 7 seconds. It brings one passenger and takes 3 seconds off the timer, leaving
    // 4, which is enough for another in the next frame. About 1 second then remains, so the third
    // frame brings nobody.
    Play(7.0, 7.0);
    EXPECT_EQ(m_CreatePeople.Count(), 1u);
    Play(1.0 / 60.0);
    EXPECT_EQ(m_CreatePeople.Count(), 2u) << "4 s were left over from the long frame";
    Play(1.0 / 60.0);
    EXPECT_EQ(m_CreatePeople.Count(), 2u);
}

struct UpgradeCase {
    const char* Name;
    AirportPartData Upgraded;
    // True when the event should make the source read its levels again.
    bool Recomputes;
};

class UpgradeEvents : public VisitorArrivalTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeEvents, OnlyTheMainPartOrTheSourcesOwnPartChangeTheInterval) {
    SetLevel(SquareMain, 1);
    SetLevel(BusStop, 1);
    auto* passage = Make<PassagewayController>(BusStop);
    Play(1.0 / 60.0);
    ASSERT_FLOAT_EQ(passage->CreateTime(), 3.0f);

    // Both parts go up in the save (9 + 11 = 20 visitors); only the event decides whether it counts.
    SetLevel(SquareMain, 2);
    SetLevel(BusStop, 2);
    AirportUpgrade upgrade;
    // Assigns the part portion of the upgrade and leaves its other members at their defaults.
    static_cast<AirportPartData&>(upgrade) = GetParam().Upgraded;
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, upgrade);
    // Read without playing a frame, so the new interval must be set while the event is being sent.
    // With 20 visitors 30 / 20 is 1.5, rounded up to 2 seconds.
    EXPECT_FLOAT_EQ(passage->CreateTime(), GetParam().Recomputes ? 2.0f : 3.0f);
}

// The last case shares the bus stop's id and index but not its module, so a comparison that
// skipped the module would fail on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeEvents,
    ::testing::Values(UpgradeCase{"MainPart", SquareMain, true}, UpgradeCase{"OwnPart", BusStop, true},
                      UpgradeCase{"OtherPartOfTheModule", TaxiStand, false},
                      UpgradeCase{"OtherModule", {AirportModule::TicketModule, 0, 0}, false},
                      UpgradeCase{"SameIdsOfAnotherModule", {AirportModule::CheckModule, 1, 0}, false}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(VisitorArrivalTest, AnUnbuiltSourceWaitsAndBuildingItStartsItsArrivals) {
    SetLevel(SquareMain, 1);
    auto* passage = Make<PassagewayController>(BusStop);
    AirportUpgrade upgrade;
    static_cast<AirportPartData&>(upgrade) = SquareMain;
    // An upgrade of the main part reaches the source too, but must not start it while its own part
    // has no level.
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, upgrade);
    Play(10.0);
    EXPECT_FALSE(passage->IsStarted());
    EXPECT_EQ(m_CreatePeople.Count(), 0u);

    // The level goes into the save before the event is sent, because the controller reads it while
    // handling the event.
    SetLevel(BusStop, 1);
    static_cast<AirportPartData&>(upgrade) = BusStop;
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, upgrade);
    EXPECT_TRUE(passage->IsStarted());
    // The interval counts from the moment of building. Had the 10 seconds of waiting counted as
    // well, a second passenger would follow in the next frame.
    Play(3.05);
    EXPECT_EQ(m_CreatePeople.Count(), 1u);
}

TEST_F(VisitorArrivalTest, ScaledGameTimeSpeedsArrivalsUp) {
    SetLevel(SquareMain, 1);
    SetLevel(BusStop, 1);
    Make<PassagewayController>(BusStop);
    m_Engine.Clock().TimeScale = 3.0f;
    // Three times 10.05 is 30.15 game seconds, which just covers the tenth arrival at 30.
    Play(10.05);
    EXPECT_EQ(m_CreatePeople.Count(), 10u) << "30 game seconds in 10 real ones";
}

} // namespace
