/*
 * Takes one plane through its flight as a small state machine, driven by waypoint callbacks from
 * its path mover and by the hour that the fly event carries. Init has to come before Show, because
 * Show starts the mover on the path that Init handed over. Reaching the stop waypoint pauses the
 * mover and TakeOff resumes it; the clear waypoint then deactivates the object, which is what
 * frees it for reuse.
 */
#include "passengers/PeoplePlane.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/PathMover.h"
#include "engine/ui/JsonFields.h"

void PeoplePlane::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Speed", m_Speed);
}

void PeoplePlane::Awake() {
    EventManager::Add(GameDefine::PlaneFlyEvent, this, &PeoplePlane::OnFlyPlane);
}

void PeoplePlane::OnDestroy() {
    EventManager::Remove(GameDefine::PlaneFlyEvent, this, &PeoplePlane::OnFlyPlane);
}

// Looks the mover up once, adds one when the object has none, and keeps the pointer for later
// calls.
engine::PathMover& PeoplePlane::Mover() {
    if (m_Mover == nullptr) {
        m_Mover = Owner()->GetComponent<engine::PathMover>();
    }
    if (m_Mover == nullptr) {
        m_Mover = Owner()->AddComponent<engine::PathMover>();
    }
    return *m_Mover;
}

void PeoplePlane::Init(std::int32_t planeid, std::int32_t line, std::int32_t time,
                       std::vector<glm::vec3> path, const glm::vec3& point, CreatePeopleCall call) {
    m_PlaneData = {planeid, line, time};
    m_CreatePeople = std::move(call);
    Owner()->SetPosition(point);
    engine::PathMover& mover = Mover();
    // Zero, the default, leaves the mover's own speed in place.
    if (m_Speed > 0.0f) {
        mover.SetSpeed(m_Speed);
    }
    mover.SetPath(std::move(path));
    mover.OnWaypoint(StopWaypoint, Life(), [this] { OnStopPlane(); });
    mover.OnWaypoint(ClearWaypoint, Life(), [this] { OnClearPlane(); });
}

void PeoplePlane::Show(const glm::vec3& point) {
    engine::GameObject* object = Owner();
    object->SetPosition(point);
    object->SetActive(true);
    m_State = FlightState::TaxiingIn;
    m_FlyCalled = false;
    Mover().Reset();
    Mover().Play();
    object->SetLocalEulerAngles(glm::vec3(0.0f));
}

void PeoplePlane::OnStopPlane() {
    AudioManager::PlaySound("station_broadcast");
    Mover().Pause();
    m_State = FlightState::AtStand;
    if (m_CreatePeople) {
        m_CreatePeople(m_PlaneData.Line);
    }
    // Checked after the arrival callback, so a plane called early still lets its passengers off
    // before it leaves.
    if (m_FlyCalled) {
        TakeOff();
    }
}

void PeoplePlane::OnFlyPlane(const std::any& arg) {
    const auto* hour = std::any_cast<std::int32_t>(&arg);
    // A plane set up for hour 9 ignores the call for hour 10.
    if (hour == nullptr || *hour != m_PlaneData.Time) {
        return;
    }
    if (m_State == FlightState::AtStand) {
        TakeOff();
    } else if (m_State == FlightState::TaxiingIn) {
        m_FlyCalled = true;
    }
}

void PeoplePlane::TakeOff() {
    m_State = FlightState::Leaving;
    m_FlyCalled = false;
    AudioManager::PlaySound("plane_fly");
    Mover().Resume();
    EventManager::Send(GameDefine::PlaneGoldPropEvent, m_PlaneData);
}

void PeoplePlane::OnClearPlane() {
    Mover().Stop();
    m_State = FlightState::Resting;
    Owner()->SetActive(false);
}
