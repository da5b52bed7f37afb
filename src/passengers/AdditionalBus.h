#pragma once

#include "passengers/PassengerCar.h"

#include <any>
#include <cstdint>
#include <string>

// The extra-passenger bus of the boost: it waits until the player claims extra passengers
// ("AdditionalPeople" with their number), then drives its road `m_Path`, stands 21 seconds at
// waypoint 2 while they step out, each with the sparkle, and deactivates itself at waypoint 5.
// Called again before it is back, it starts over from the beginning with the new number.
class AdditionalBus : public PassengerCar {
public:
    static constexpr std::size_t StopWaypoint = 2;
    static constexpr std::size_t ClearWaypoint = 5;
    static constexpr float StopSeconds = 21.0f;
    static constexpr int GuideStopStep = 10;

    void Configure(const engine::Json& fields);

    // Drives off with `m_PeopleCount` passengers.
    void Show();
    void OnAdditionalPeople(const std::any& arg);

    std::int32_t PeopleCount() const { return m_PeopleCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    Stops GetStops() const override { return {StopWaypoint, ClearWaypoint, StopSeconds}; }
    void OnStopping() override;

private:
    void SetUpOnce();
    void MoveCamera() const;

    std::string m_PathPath;
    std::string m_PeopleInitPointPath;
    engine::GameObject* m_PeopleInitPoint = nullptr;
    std::int32_t m_PeopleCount = 0;
    bool m_IsSetUp = false;
};
