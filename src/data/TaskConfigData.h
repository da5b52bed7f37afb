#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of tasks.
class TaskConfigData {
public:
    struct TaskData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<TaskData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<TaskData> m_Table;
};
