#pragma once

#include "data/GameDefine.h"

#include <cstdint>

// What the end of a module's timed construction changes in the progress save: the main part rises
// one level and gains what that level adds to the airport, with the parts that level brings along
// (GlobalData::PartsBroughtBy: a module built for the first time comes with its first counter or
// shelves).
class ModuleConstruction {
public:
    // Finishes the construction of the module's main part; does nothing unless it is under
    // construction, so a construction finishes exactly once however the finish is triggered.
    // Sends "AirportPartUpgrade" for every part raised (while the main part is still marked as
    // under construction) and clears the module's construction timer.
    static void BuildTimeFinish(GameDefine::AirportModule module);
};
