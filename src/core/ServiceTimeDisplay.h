#pragma once

#include "data/SharedRecords.h"

#include <functional>

class PeoplePlayer;

// Shows the countdown of a service spot and calls back when it has run out. The construction layer
// draws the bars; service points only know this interface.
class ServiceTimeDisplay {
public:
    using DoneCall = std::function<void(PeoplePlayer* player, int index)>;

    // Shows the bar of the spot and calls `callback` with (player, index) once the service time has
    // run out. A spot without a target point shows nothing and never calls back.
    virtual void Show(const AirportPartTime& part, PeoplePlayer* player, int index, DoneCall callback) = 0;
    // Stops every bar of the module without calling back.
    virtual void Hide(GameDefine::AirportModule module) = 0;

protected:
    ~ServiceTimeDisplay() = default;
};
