#pragma once

#include "core/PlayerAction.h"
#include "data/LinesConfigData.h"

#include <cstdint>

// Puts a plane on a line at an hour of the timetable. The assign panel only offers a free slot;
// the timetable panel fills a taken one too, leaving the plane that flew it unassigned.
struct AssignPlaneAction {
    std::int32_t PlaneId = 0;
    std::int32_t Line = 0;
    std::int32_t Hour = 0;
    bool ReplaceHolder = false;

    // Refuses a plane the player holds no copy of (Invalid), a slot that does not exist (Invalid), a line not
    // unlocked (Locked), the slot the plane already flies (AlreadyDone) and, unless ReplaceHolder,
    // a slot another plane flies (Occupied). Costs nothing.
    ActionCheck Check() const;
    // Does it when Check allows and returns the check. Only a move to a free slot sends
    // "PlaneLineChange" (the assign panel recomputes its columns); the timetable redraws itself.
    ActionCheck Apply() const;
};

// Opens a route for the gold of the line table.
struct UnlockLineAction {
    std::int32_t Line = 0;

    // In this order: a line the table lacks (Invalid); an open line (AlreadyDone); an earlier line
    // still shut (OutOfOrder); the airport grade below the line's LockLevel (Locked, MissingProp
    // AirportGrade); the airport's own level below the line number (Locked, no prop); the gold
    // below LockGold (NotEnoughProp, GoldProp). The cost is the LockGold.
    ActionCheck Check() const;
    // Does it when Check allows: takes the gold, opens the line, sends "UpdateGamePropCount" with
    // GoldProp and "UpdateLines"; returns the check.
    ActionCheck Apply() const;

    // The level of the airport's main part, which line L needs at L or above.
    static std::int32_t AirportLevel();

private:
    // What stops a shut line of the table from opening, if anything.
    ActionCheck Refusal(const LinesConfigData::LineData& row) const;
};
