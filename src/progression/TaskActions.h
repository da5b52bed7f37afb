#pragma once

#include "core/PlayerAction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The task panel's rows: up to `count` tasks not yet claimed, in save order, the achieved ones
// first and the open ones after them. Ids of the save records.
std::vector<std::int32_t> ChooseTaskRows(std::size_t count = 3);

// Takes the reward of an achieved task, once.
struct ClaimTaskAction {
    std::int32_t TaskId = 0;

    // Refuses a task the table or the save lacks (Invalid), a claimed one (AlreadyDone) and one
    // not achieved yet (Locked). Costs nothing.
    ActionCheck Check() const;
    // Does it when Check allows: adds the reward to the save, marks the task claimed and sends
    // "UpdateGamePropCount" with the reward prop and "TaskClaimChang", and writes the save; returns
    // the check.
    ActionCheck Apply() const;
};
