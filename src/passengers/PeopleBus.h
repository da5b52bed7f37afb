#pragma once

#include "passengers/PassengerCar.h"

// A bus of the bus stop: it lets out its passengers at waypoint 2, stands there for 11 seconds of
// game time while they step out one per second, and is back in the pool at waypoint 3. At waypoint 1
// it tells the tutorial where it is.
class PeopleBus : public PassengerCar {
public:
    static constexpr std::size_t GuideWaypoint = 1;
    static constexpr std::size_t StopWaypoint = 2;
    static constexpr std::size_t ClearWaypoint = 3;
    static constexpr float StopSeconds = 11.0f;
    // The tutorial steps that wait for a bus: step 9 follows it, step 10 waits for it to stop.
    static constexpr int GuideFollowStep = 9;
    static constexpr int GuideStopStep = 10;

    void OnGuide();

protected:
    Stops GetStops() const override { return {StopWaypoint, ClearWaypoint, StopSeconds}; }
    void AttachCallbacks(engine::PathMover& mover) override;
    void OnStopping() override;
};
