/*
 * Sets up the world the passenger tests share: registered components, a fresh progress record, a
 * flat nav mesh, the service bars and the passenger factory. The order in the constructor matters,
 * since the bar controller refers to the spot list created before it and each controller is
 * configured before its object is switched on. Tests then change progress through Build and Open,
 * bring passengers in with the event Spawn sends, and move time with Step. The recorders listen to
 * events for as long as they live, so their scope decides what they catch.
 */
#include "TargetPointBaseFixture.h"

#include "construction/ConstructionComponents.h"
#include "construction/PartTimePointController.h"
#include "construction/UIPartLoadingTimeController.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "passengers/PassengerComponents.h"

namespace passengertest {

namespace fs = std::filesystem;
using GameDefine::AirportModule;

// Makes the asset folder of the source tree available under the prefix that "PassengerTest/Bar"
// and "PassengerTest/People" use. As a member of PassengerTest it is built before the constructor
// body runs, so the link exists when the controllers ask for those paths.
FixtureResources::FixtureResources() {
    Link("PassengerTest", fs::path(SKYHUB_SOURCE_DIR) / "tests/fixtures/passengers_assets");
}

namespace {

// Every service spot of the airport, all floating over one marker.
engine::Json ServiceSpots() {
    engine::Json spots = engine::Json::array();
    const auto add = [&spots](AirportModule module, int id, int index, int sub) {
        spots.push_back(
            {{"PartTimeData", {{"Module", ToInt(module)}, {"Id", id}, {"Index", index}, {"SubIndex", sub}}},
             {"TargetPoint", "../BarPoint"}});
    };
    for (int i = 0; i < 5; ++i) {
        add(AirportModule::TicketModule, 1, i, 0);
    }
    for (int i = 0; i < 4; ++i) {
        add(AirportModule::CheckModule, 1, i, 0);
    }
    add(AirportModule::RestaurantModule, 1, 0, 0);
    add(AirportModule::SupermarketModule, 1, 0, 0);
    add(AirportModule::VipLoungeModule, 1, 0, 0);
    for (int s = 0; s < 12; ++s) {
        // Three toilet spots share an index, while SubIndex keeps counting instead of restarting:
        // s = 7 gives index 2, sub-index 7.
        add(AirportModule::ToiletModule, 1, s / 3, s);
    }
    return spots;
}

} // namespace

// The subscription holds this object's address, so the destructor has to remove it with the same
// event, object and method.
StateChangeRecorder::StateChangeRecorder() {
    EventManager::Add(GameDefine::PeopleTargetStateChangeEvent, this, &StateChangeRecorder::On);
}

StateChangeRecorder::~StateChangeRecorder() {
    EventManager::Remove(GameDefine::PeopleTargetStateChangeEvent, this, &StateChangeRecorder::On);
}

void StateChangeRecorder::On(const std::any& arg) {
    PeoplePlayer* passenger = std::any_cast<PeoplePlayer*>(arg);
    // The state is copied with the current time, so a recorded change stays as it was when the
    // passenger moves on.
    Changes.push_back({passenger, passenger->GetPeopleTargetState(), engine::Time::TimeSinceStart()});
}

GuideRecorder::GuideRecorder() {
    EventManager::Add(GameDefine::GuideNextEvent, this, &GuideRecorder::On);
}

GuideRecorder::~GuideRecorder() {
    EventManager::Remove(GameDefine::GuideNextEvent, this, &GuideRecorder::On);
}

void GuideRecorder::On(const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing when the event carries no game
    // object, and such an event is recorded as a null entry.
    const auto* object = std::any_cast<engine::GameObject*>(&arg);
    PointedAt.push_back(object != nullptr ? *object : nullptr);
}

PassengerTest::PassengerTest() {
    // A fixed seed makes the random choices of passengers repeat from run to run.
    engine::Random::Seed(7);
    construction::RegisterComponents();
    RegisterPassengerComponents();
    StartUp();
    GlobalData::Instance().RecordSave.CreateRecordData();
    GlobalData::Instance().LocalSave.SetGuideIndex(0, false);

    // One box of 200 by 120 units whose top lies at y = 0, the height of the markers passengers
    // walk to.
    m_Nav.Mesh().Build({{{{-100.0f, -0.5f, -60.0f}, {100.0f, 0.0f, 60.0f}}}, {}});
    // Every path is answered in the frame after it was asked, so runs repeat exactly.
    m_Nav.Requests().SetFrameBudget(engine::PathRequests::AnswerAll);

    m_Airport = engine::GameObject::Create("Airport");
    Marker("BarPoint", {0.0f, 3.0f, 0.0f});
    engine::GameObject* spots = engine::GameObject::Create("PartTimePoints", m_Airport);
    // Switched off until Configure has run, so that activation finds the spot list in place.
    spots->SetActive(false);
    spots->AddComponent<PartTimePointController>()->Configure({{"m_PartTimePointList", ServiceSpots()}});
    spots->SetActive(true);
    engine::GameObject* bars = engine::GameObject::Create("PartLoadingTimes", m_Airport);
    bars->SetActive(false);
    bars->AddComponent<UIPartLoadingTimeController>()->Configure(
        {{"m_PartTimePointController", "../PartTimePoints"},
         {"m_PartLoadingTimeTemplate", "PassengerTest/Bar"}});
    bars->SetActive(true);

    engine::GameObject* players = engine::GameObject::Create("PlayerController", m_Airport);
    players->SetActive(false);
    m_Players = players->AddComponent<PlayerController>();
    m_Players->Configure({{"m_ResPath", "PassengerTest/People"}, {"m_PeopleModelCount", 2}});
    players->SetActive(true);
    m_SpawnPoint = Marker("SpawnPoint", {-60.0f, 0.0f, 0.0f});
}

engine::GameObject* PassengerTest::Marker(const std::string& name, const glm::vec3& position,
                                          engine::GameObject* parent) {
    // Without a parent the marker hangs directly under the airport, which is what paths such as
    // "../Counter" from a point object need.
    engine::GameObject* marker = engine::GameObject::Create(name, parent != nullptr ? parent : m_Airport);
    marker->SetPosition(position);
    return marker;
}

engine::Json PassengerTest::PointFields(engine::Json fields) {
    // The fields are taken by value, so the caller's object is not changed.
    fields["PartLoadingTimeController"] = "../PartLoadingTimes";
    return fields;
}

void PassengerTest::Build(AirportModule module, std::int32_t id, std::int32_t index, std::int32_t level) {
    // Writes the level straight into the record without any cost or building time; level 0 makes a
    // part unbuilt again.
    GlobalData::Instance().RecordSave.SetUpgradeLevel(ToInt(module), id, index, level);
}

void PassengerTest::Open(AirportModule module) {
    // Part 0, 0 stands for the module itself; it gets level 1 before its state is set to in use.
    Build(module, 0, 0);
    GlobalData::Instance().RecordSave.SetModuleState(ToInt(module), 0, 0,
                                                     GameDefine::AirportModuleState::Upgrade);
}

void PassengerTest::Spawn(std::int32_t count, GameDefine::PeopleTargetState target,
                          GameDefine::PeoplePathState path, engine::GameObject* point) {
    EventManager::Send(GameDefine::CreatePeopleEvent, PlayerInit{point, count, false, target, path});
}

void PassengerTest::Step(double seconds) {
    // Time advances in frames of 1/60 s, so half a second is about 30 frames.
    Play(seconds, Frame);
}

std::vector<PeoplePlayer*> PassengerTest::ShownPassengers() const {
    std::vector<PeoplePlayer*> shown;
    // Pooled passengers stay children of the factory, so inactive ones are fetched too and have to
    // be filtered out.
    m_Players->Owner()->GetComponentsInChildren(shown, true);
    std::erase_if(shown, [](const PeoplePlayer* passenger) { return !passenger->IsActive(); });
    return shown;
}

} // namespace passengertest
