/*
 * Picks out of a task's condition the one number that its progress is measured against.
 */
#include "data/TaskConfigData.h"

std::int32_t TaskConfigData::GetTaskMax(std::int32_t id) const {
    const TaskData* task = GetData(id);
    if (!task) {
        return 0;
    }
    if (task->TaskDataA) {
        return task->TaskDataA->Count;
    }
    if (task->TaskDataB) {
        return task->TaskDataB->Level;
    }
    if (task->TaskDataC) {
        return task->TaskDataC->Count;
    }
    // D also has a Level, but its target is Count.
    if (task->TaskDataD) {
        return task->TaskDataD->Count;
    }
    return 0;
}
