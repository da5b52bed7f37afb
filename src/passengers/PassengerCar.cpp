/*
 * Drives a vehicle to its stop, lets passengers out and hides it at the clear waypoint. Init
 * installs the road and callbacks once; Show relies on them and only repositions, activates and
 * restarts the vehicle.
 */
#include "passengers/PassengerCar.h"

#include "engine/GameObject.h"
#include "engine/PathMover.h"
#include "engine/ui/JsonFields.h"

void PassengerCar::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Speed", m_Speed);
}

// Uses the object's own mover if it has one, otherwise adds one, and remembers it for later calls.
engine::PathMover& PassengerCar::Mover() {
    if (m_Mover == nullptr) {
        m_Mover = Owner()->GetComponent<engine::PathMover>();
    }
    if (m_Mover == nullptr) {
        m_Mover = Owner()->AddComponent<engine::PathMover>();
    }
    return *m_Mover;
}

void PassengerCar::SetUp(std::vector<glm::vec3> path, CreatePeopleCall call) {
    m_CreatePeople = std::move(call);
    engine::PathMover& mover = Mover();
    if (m_Speed > 0.0f) {
        mover.SetSpeed(m_Speed);
    }
    mover.SetPath(std::move(path));
    const Stops stops = GetStops();
    mover.OnWaypoint(stops.Stop, Life(), [this] { OnStopCar(); });
    mover.OnWaypoint(stops.Clear, Life(), [this] { OnClearCar(); });
    AttachCallbacks(mover);
}

void PassengerCar::Init(std::vector<glm::vec3> path, const glm::vec3& point, CreatePeopleCall call) {
    Owner()->SetPosition(point);
    SetUp(std::move(path), std::move(call));
    Mover().Play();
}

void PassengerCar::Show(const glm::vec3& point) {
    Owner()->SetPosition(point);
    Owner()->SetActive(true);
    Restart();
}

void PassengerCar::Restart() {
    Mover().Reset();
    Mover().Play();
}

void PassengerCar::OnStopCar() {
    // The subclass hook and the pause come before the passengers are let out. An empty callback is
    // allowed and lets nobody out.
    OnStopping();
    Mover().Pause(GetStops().StopSeconds);
    if (m_CreatePeople) {
        m_CreatePeople();
    }
}

void PassengerCar::OnClearCar() {
    Mover().Stop();
    Owner()->SetActive(false);
}

// Reads m_Mover directly because Mover() may add a component; a vehicle without a mover yet counts
// as not paused.
bool PassengerCar::IsPause() const {
    return m_Mover != nullptr && m_Mover->GetState() == engine::PathMover::State::Paused;
}
