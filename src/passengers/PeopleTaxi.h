#pragma once

#include "passengers/PassengerCar.h"

// A taxi of the taxi stand: it stops for 2 seconds of game time at waypoint 4 to let out its
// passengers and is back in the pool at waypoint 5.
class PeopleTaxi : public PassengerCar {
public:
    static constexpr std::size_t StopWaypoint = 4;
    static constexpr std::size_t ClearWaypoint = 5;
    static constexpr float StopSeconds = 2.0f;

protected:
    Stops GetStops() const override { return {StopWaypoint, ClearWaypoint, StopSeconds}; }
};
