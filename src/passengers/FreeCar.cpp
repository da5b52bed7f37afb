/*
 * Drives a car along a given path and parks it far away at the clearing waypoint. The mover is
 * found or added on first use, so SetSpeed may come before Show.
 */
#include "passengers/FreeCar.h"

#include "engine/GameObject.h"
#include "engine/PathMover.h"

engine::PathMover& FreeCar::Mover() {
    if (m_Mover == nullptr) {
        m_Mover = Owner()->GetComponent<engine::PathMover>();
    }
    if (m_Mover == nullptr) {
        m_Mover = Owner()->AddComponent<engine::PathMover>();
    }
    return *m_Mover;
}

void FreeCar::SetSpeed(float unitsPerSecond) {
    Mover().SetSpeed(unitsPerSecond);
}

void FreeCar::Show(const std::vector<glm::vec3>& path, const glm::vec3& point, bool /*reverse*/) {
    Owner()->SetPosition(point);
    engine::PathMover& mover = Mover();
    mover.SetPath(path);
    mover.OnWaypoint(ClearWaypoint, Life(), [this] { OnClearCar(); });
    mover.Play();
    m_IsRun = true;
}

void FreeCar::OnClearCar() {
    // The mover stops first, so that it does not pull the car back from the waiting position.
    Mover().Stop();
    m_IsRun = false;
    Owner()->SetPosition(WaitingPosition);
}
