#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class PathMover;
}

// A vehicle that brings passengers by road (bus, taxi, the extra-passenger bus): it drives its road
// with the engine's path mover, stops at one waypoint for a while and lets its passengers out there
// (through the callback it was set up with), and deactivates itself at a later waypoint.
class PassengerCar : public engine::Component {
public:
    using CreatePeopleCall = std::function<void()>;

    // Prefab field "m_Speed": driving speed in units per second.
    void Configure(const engine::Json& fields);

    // First set-up of a new vehicle: placed at `point`, given its road, its waypoint callbacks and
    // the callback that lets its passengers out, and started.
    void Init(std::vector<glm::vec3> path, const glm::vec3& point, CreatePeopleCall call);
    // A pooled vehicle out again: placed at `point`, activated and started from its road's beginning.
    void Show(const glm::vec3& point);

    void OnStopCar();
    void OnClearCar();

    // Standing at its stop.
    bool IsPause() const;
    engine::PathMover& Mover();

protected:
    struct Stops {
        std::size_t Stop = 0;
        std::size_t Clear = 0;
        float StopSeconds = 0.0f;
    };
    virtual Stops GetStops() const = 0;
    // Waypoint callbacks of its own besides the stop and the end (the bus's tutorial step).
    virtual void AttachCallbacks(engine::PathMover& /*mover*/) {}
    // At the stop, before the doors open.
    virtual void OnStopping() {}

    // Gives the mover the road and the callbacks, without starting it.
    void SetUp(std::vector<glm::vec3> path, CreatePeopleCall call);
    // Starts again from the beginning of the road.
    void Restart();

private:
    engine::PathMover* m_Mover = nullptr;
    float m_Speed = 0.0f;
    CreatePeopleCall m_CreatePeople;
};
