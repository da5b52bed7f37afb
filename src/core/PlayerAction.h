#pragma once

#include "data/GameDefine.h"
#include "data/SharedRecords.h"

#include <string>
#include <utility>
#include <vector>

// What the player can do (build, upgrade, finish with gems, buy, assign a plane, unlock a line...)
// is an action with two halves: Check says whether it can happen now, what it would cost and, if
// not, why; Apply does it and sends the events. Panels, play scripts and tests call the same two,
// so the rules live in one place and never in a button handler.

// Why an action cannot happen. Panels pick their dialog from it; Reason says it in words for logs,
// play scripts and tests.
enum class ActionRefusal {
    None,
    // Something it costs is short; MissingProp names it.
    NotEnoughProp,
    // Another part, a grade or a level must come first; MissingProp names the prop when it is one
    // (the airport grade).
    Locked,
    // Things of a row open in order, and an earlier one is still shut (only the first locked line
    // can be unlocked).
    OutOfOrder,
    // The place it needs holds something else (a timetable slot flown by another plane).
    Occupied,
    // The thing is already at its end (top level, already owned, already unlocked).
    AlreadyDone,
    // Not now: something is under way (a countdown running, the tutorial holding the game).
    Busy,
    // The request names nothing that exists.
    Invalid,
};

struct ActionCheck {
    ActionRefusal Refusal = ActionRefusal::None;
    GameDefine::GameProp MissingProp = GameDefine::GameProp::NullProp;
    std::string Reason;
    // What Apply will take (props by id), in the order the tables give them.
    std::vector<IdCount> Cost;

    bool Ok() const { return Refusal == ActionRefusal::None; }

    static ActionCheck Refuse(ActionRefusal refusal, std::string reason,
                              GameDefine::GameProp missing = GameDefine::GameProp::NullProp) {
        ActionCheck check;
        check.Refusal = refusal;
        check.MissingProp = missing;
        check.Reason = std::move(reason);
        return check;
    }
};
