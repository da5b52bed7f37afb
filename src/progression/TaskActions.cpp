/*
 * Picks the tasks the panel lists and pays out a task's reward. Progress and claim flags come from
 * the save, the reward from the task table. Apply runs Check first and changes nothing when it
 * refuses; its events go out only after the save is written.
 */
#include "progression/TaskActions.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

namespace {

// Null when no record has the id. The pointer leads into the save's own list, so use it at once
// and do not keep it across a change to that list.
const RecordSaveData::TaskData* SavedTask(std::int32_t id) {
    const auto& tasks = std::as_const(GlobalData::Instance().RecordSave).Data().TaskList;
    const auto found = std::find_if(tasks.begin(), tasks.end(),
                                    [id](const RecordSaveData::TaskData& task) { return task.id == id; });
    return found != tasks.end() ? &*found : nullptr;
}

} // namespace

std::vector<std::int32_t> ChooseTaskRows(std::size_t count) {
    const std::vector<RecordSaveData::TaskData*> open = GlobalData::Instance().RecordSave.GetTaskData();
    std::vector<std::int32_t> rows;
    // Two passes over one list keep the save order within each group. With tasks 1 open, 2
    // achieved, 3 open and 4 achieved, a count of 3 gives 2, 4, 1.
    for (const bool achieved : {true, false}) {
        for (const RecordSaveData::TaskData* task : open) {
            if (rows.size() < count && task->Success == achieved) {
                rows.push_back(task->id);
            }
        }
    }
    return rows;
}

ActionCheck ClaimTaskAction::Check() const {
    const std::string name = "task " + std::to_string(TaskId);
    if (GlobalData::Instance().TaskConfig.GetData(TaskId) == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, name + " is not in the task table");
    }
    const RecordSaveData::TaskData* saved = SavedTask(TaskId);
    if (saved == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, name + " is not in the save");
    }
    // Tested before Success, so a claimed task answers AlreadyDone whatever its Success flag says.
    if (saved->Finished) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, name + " is already claimed");
    }
    if (!saved->Success) {
        return ActionCheck::Refuse(ActionRefusal::Locked, name + " is not achieved yet");
    }
    return {};
}

ActionCheck ClaimTaskAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    GlobalData& data = GlobalData::Instance();
    // Check has just found this row, so the pointer is not tested again.
    const IdCount& reward = data.TaskConfig.GetData(TaskId)->TaskReward;
    data.RecordSave.AddGamePropCount(reward.Id, Decimal(reward.Count));
    data.RecordSave.SetTaskFinished(TaskId);
    // Written at once: the reward is on screen as received, so a kill right after must not undo it.
    data.RecordSave.Save();
    EventManager::Send(GameDefine::UpdateGamePropCountEvent,
                       std::any(static_cast<GameDefine::GameProp>(reward.Id)));
    EventManager::Send(GameDefine::TaskClaimChangEvent);
    return check;
}
