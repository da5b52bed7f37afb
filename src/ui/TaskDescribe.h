#pragma once

#include "data/TaskConfigData.h"

#include <string>

// The text of a task as the player reads it: the task's language template with its placeholders
// ("[Id]", "[Count]", "[Module]", "[Part]", "[Grade]") filled from its condition, the values in red
// except the level. Shared by the task banner and the task rows.
std::string GetTaskDescribe(const TaskConfigData::TaskData& task);
