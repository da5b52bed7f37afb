#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class PathMover;
}

// A decorative car: it drives one road when told to and waits off-screen after waypoint 3 for the
// next. It carries nobody.
class FreeCar : public engine::Component {
public:
    static constexpr std::size_t ClearWaypoint = 3;
    static constexpr glm::vec3 WaitingPosition{10000.0f, 10000.0f, 10000.0f};

    // Drives `path` from `point`. `reverse` is part of the road's description and changes nothing.
    void Show(const std::vector<glm::vec3>& path, const glm::vec3& point, bool reverse);
    void OnClearCar();
    bool GetRun() const { return m_IsRun; }
    void SetSpeed(float unitsPerSecond);

private:
    engine::PathMover& Mover();

    engine::PathMover* m_Mover = nullptr;
    bool m_IsRun = false;
};
