#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of facility parts and their levels.
class UpgradeConfigData {
public:
    struct UpgradeData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<UpgradeData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<UpgradeData> m_Table;
};
