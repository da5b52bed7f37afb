#pragma once

#include "data/GameDefine.h"

#include <cstdint>
#include <string>

// What the end of a module's timed construction changes in the progress save: the main part rises
// one level and gains what that level adds to the airport, and a module built for the first time
// comes with its companion parts (the restaurant's and VIP lounge's first counter, the
// supermarket's first two shelves).
class ModuleConstruction {
public:
    // "ModuleBuildTimer" followed by the module's number.
    static std::string TimerName(GameDefine::AirportModule module);

    // Finishes the construction of the module's main part; does nothing unless it is under
    // construction, so a construction finishes exactly once however the finish is triggered.
    // Sends "AirportPartUpgrade" for every part raised (while the main part is still marked as
    // under construction) and clears the module's construction timer.
    static void BuildTimeFinish(GameDefine::AirportModule module);

private:
    static void BuildCompanionPart(GameDefine::AirportModule module, std::int32_t id, std::int32_t index,
                                   std::int32_t level);
    // Adds the airport grade points that leaving `level` earns, and what a new grade brings (the
    // rate-us offer, the analytics milestone, the counter event).
    static void AddAirportGrade(GameDefine::AirportModule module, std::int32_t id, std::int32_t index,
                                std::int32_t level);
};
