#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class PathMover;
}

// A plane of one route line: it taxis in along its path, waits at the stand (waypoint 2) while its
// arriving passengers get off and the waiting ones board, takes off on its hour's "PlaneFly" (the
// flight is paid through "PlaneGoldProp") and is back in its controller's pool at waypoint 4.
//
// The plane listens for "PlaneFly" from its creation to its destruction, so a pooled plane reused
// many times still reacts once to each "PlaneFly". It answers only while it has landed for the hour
// asked and not yet left: a plane resting in the pool, or one that flew already, is never paid again.
class PeoplePlane : public engine::Component {
public:
    using CreatePeopleCall = std::function<void(std::int32_t line)>;

    static constexpr std::size_t StopWaypoint = 2;
    static constexpr std::size_t ClearWaypoint = 4;

    // Prefab field "m_Speed": taxiing speed in units per second.
    void Configure(const engine::Json& fields);

    // Sets the plane up for a flight (a reused plane's record is overwritten): its plane id, line and
    // timetable hour, its taxiing path and the callback run when it stands at the gate.
    void Init(std::int32_t planeid, std::int32_t line, std::int32_t time, std::vector<glm::vec3> path,
              const glm::vec3& point, CreatePeopleCall call);
    // Out for the flight: placed at `point`, activated, started from the path's beginning, unturned.
    void Show(const glm::vec3& point);

    void OnStopPlane();
    void OnFlyPlane(const std::any& arg);
    void OnClearPlane();

    const PlaneData& GetPlaneData() const { return m_PlaneData; }
    // Standing at the gate, waiting for its hour's "PlaneFly".
    bool IsAtStand() const { return m_State == FlightState::AtStand; }

    void Awake() override;
    void OnDestroy() override;

private:
    enum class FlightState { Resting, TaxiingIn, AtStand, Leaving };

    engine::PathMover& Mover();
    void TakeOff();

    engine::PathMover* m_Mover = nullptr;
    float m_Speed = 0.0f;
    CreatePeopleCall m_CreatePeople;
    PlaneData m_PlaneData;
    FlightState m_State = FlightState::Resting;
    // "PlaneFly" came while still taxiing in: leave as soon as the passengers are off.
    bool m_FlyCalled = false;
};
