#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The task table ("Config/Config_Task"). A task has a reward and exactly one condition; the other
// three condition fields are absent or null.
class TaskConfigData {
public:
    struct TaskReward : IdCount {
        static constexpr auto JsonFields() { return IdCount::JsonFields(); }
    };
    // Hold `Count` of the prop `Id`.
    struct TaskDataA : IdCount {
        static constexpr auto JsonFields() { return IdCount::JsonFields(); }
    };
    // Raise the part to `Level`.
    struct TaskDataB : AirportPartData {
        std::int32_t Level = 0;
        static constexpr auto JsonFields() {
            return std::tuple_cat(AirportPartData::JsonFields(), std::tuple{JSON_FIELD(TaskDataB, Level)});
        }
    };
    // Own `Count` parts of the kind (Module, Id).
    struct TaskDataC {
        GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
        std::int32_t Id = 0;
        std::int32_t Count = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(TaskDataC, Module), JSON_FIELD(TaskDataC, Id),
                              JSON_FIELD(TaskDataC, Count)};
        }
    };
    // Own `Count` parts of the kind at `Level`.
    struct TaskDataD : TaskDataC {
        std::int32_t Level = 0;
        static constexpr auto JsonFields() {
            return std::tuple_cat(TaskDataC::JsonFields(), std::tuple{JSON_FIELD(TaskDataD, Level)});
        }
    };
    struct TaskData {
        std::int32_t TaskId = 0;
        std::string TaskDescribeKey;
        TaskConfigData::TaskReward TaskReward;
        std::optional<TaskConfigData::TaskDataA> TaskDataA;
        std::optional<TaskConfigData::TaskDataB> TaskDataB;
        std::optional<TaskConfigData::TaskDataC> TaskDataC;
        std::optional<TaskConfigData::TaskDataD> TaskDataD;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(TaskData, TaskId),     JSON_FIELD(TaskData, TaskDescribeKey),
                              JSON_FIELD(TaskData, TaskReward), JSON_FIELD(TaskData, TaskDataA),
                              JSON_FIELD(TaskData, TaskDataB),  JSON_FIELD(TaskData, TaskDataC),
                              JSON_FIELD(TaskData, TaskDataD)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }

    const std::vector<TaskData>& GetData() const { return m_Table.GetDataList(); }
    const TaskData* GetData(std::int32_t id) const {
        return m_Table.FindFirst([id](const TaskData& row) { return row.TaskId == id; });
    }
    // The target of the task's condition (the first present of A.Count, B.Level, C.Count, D.Count);
    // 0 for an unknown task or one without a condition.
    std::int32_t GetTaskMax(std::int32_t id) const;

private:
    ConfigTable<TaskData> m_Table;
};
