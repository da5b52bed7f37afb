/*
 * Supplies passengers on request and takes them back. A create event starts a sequence that spawns
 * its batch one by one, each passenger coming from the pool or from a newly instantiated model; it
 * is then set up, shown, counted and announced by an event. A clear event undoes that setup and
 * queues the passenger for its next use. The active flag on the passenger tells the two sides
 * apart: it is set on leaving the pool and cleared on return.
 */
#include "passengers/PlayerController.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/ui/JsonFields.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

void PlayerController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_ResPath", m_ResPath);
    engine::ui::fields::Read(fields, "m_PeopleModelCount", m_PeopleModelCount);
}

void PlayerController::Awake() {
    PassengerStats::Get().Reset();
}

void PlayerController::OnEnable() {
    EventManager::Add(GameDefine::CreatePeopleEvent, this, &PlayerController::OnCreatePeople);
    EventManager::Add(GameDefine::ClearPeopleEvent, this, &PlayerController::OnClearPeople);
}

// The radius is shared by all passengers, so one read here serves the whole frame.
void PlayerController::Update() {
    // Runs before its passengers, which are made after it.
    PeoplePlayer::RefreshArrivalRadius();
}

void PlayerController::OnDestroy() {
    EventManager::Remove(GameDefine::CreatePeopleEvent, this, &PlayerController::OnCreatePeople);
    EventManager::Remove(GameDefine::ClearPeopleEvent, this, &PlayerController::OnClearPeople);
}

void PlayerController::OnCreatePeople(const std::any& arg) {
    const auto* init = std::any_cast<PlayerInit>(&arg);
    if (init == nullptr || init->Count <= 0) {
        return;
    }
    if (init->Point == nullptr) {
        engine::LogWarning("CreatePeople without a spawn point: nobody comes");
        return;
    }
    StartSequence(SpawnBatch(*init));
}

// The batch is taken by value because the sequence goes on after the event argument it came from
// is gone. Position and facing are read again for each passenger, so a spawn point that moves
// between two of them is followed.
engine::Sequence PlayerController::SpawnBatch(PlayerInit init) {
    const engine::LifeToken point = init.Point->Life();
    for (std::int32_t i = 0; i < init.Count; ++i) {
        // The point may be destroyed during a wait, so the token has to be checked before the raw
        // pointer is used again. What is left of the batch is then dropped.
        if (!point.IsAlive()) {
            co_return;
        }
        SpawnOne(init, init.Point->Position(), init.Point->LocalEulerAngles());
        co_await engine::Wait(SpawnSeconds);
    }
}

void PlayerController::SpawnOne(const PlayerInit& init, const glm::vec3& position, const glm::vec3& facing) {
    PeoplePlayer* passenger = TakeFromPool(facing);
    if (passenger == nullptr) {
        return;
    }
    passenger->Init(init.TargetState, init.PathState, position);
    passenger->Show(true);
    PassengerStats& stats = PassengerStats::Get();
    stats.CountShown();
    // This pair of states is the one the plane controller sends for passengers getting off a
    // plane.
    if (init.TargetState == PeopleTargetState::StateBoard && init.PathState == PeoplePathState::StateLeave) {
        ++stats.ArrivedByPlane;
    }
    if (init.IsEffect) {
        if (engine::GameObject* spark = engine::Prefab::Instantiate(SparkEffect, Owner())) {
            spark->SetPosition(position);
        }
    }
    // Sent last, so that listeners receive a passenger that is already placed, active and carrying
    // its states.
    EventManager::Send(GameDefine::PeopleTargetStateChangeEvent, passenger);
}

PeoplePlayer* PlayerController::TakeFromPool(const glm::vec3& facing) {
    if (!m_PeoplePool.empty()) {
        PeoplePlayer* passenger = m_PeoplePool.front();
        m_PeoplePool.pop_front();
        return passenger;
    }
    const std::string path = m_ResPath + std::to_string(engine::Random::Range(0, m_PeopleModelCount));
    engine::GameObject* model = engine::Prefab::Instantiate(path, Owner());
    if (model == nullptr) {
        engine::LogWarning(
            engine::Concat("passenger model ", path, " is missing: that passenger does not come"));
        return nullptr;
    }
    auto* passenger = model->GetComponent<PeoplePlayer>();
    if (passenger == nullptr) {
        passenger = model->AddComponent<PeoplePlayer>();
    }
    // The facing is in degrees, while the glm quaternion constructor expects Euler angles in
    // radians.
    model->SetRotation(glm::quat(glm::radians(facing)));
    return passenger;
}

void PlayerController::OnClearPeople(const std::any& arg) {
    // The cast matches only an argument stored as exactly this pointer type; anything else gives
    // null and is ignored, just like a null passenger.
    const auto* typed = std::any_cast<PeoplePlayer*>(&arg);
    PeoplePlayer* passenger = typed != nullptr ? *typed : nullptr;
    if (passenger == nullptr) {
        return;
    }
    if (!passenger->IsActive()) {
        // Returned twice, it would be handed out twice.
        engine::LogWarning("ClearPeople for a passenger that is already in the pool: ignored");
        return;
    }
    passenger->SetPeopleTargetState(PeopleTargetState::StateNull, PeoplePathState::StateNull);
    passenger->Show(false);
    // Speed and platform index go back to their defaults, or the values set during this visit
    // would carry over to the passenger's next one.
    passenger->SetSpeed(PeoplePlayer::WalkingSpeed);
    passenger->SetPlanePlatformIndex(0);
    // Nothing may call back into the airport for a passenger that has left it.
    passenger->ClearLeave();
    passenger->ShowSmoking(false);
    PassengerStats::Get().CountReturned();
    // Queued only after the reset is complete, since the next spawn may take it straight from the
    // pool.
    m_PeoplePool.push_back(passenger);
}
