#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of offline managers.
class OfflineManagerConfigData {
public:
    struct OfflineManagerData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<OfflineManagerData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<OfflineManagerData> m_Table;
};
