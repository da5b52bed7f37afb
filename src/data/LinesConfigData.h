#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of routes.
class LinesConfigData {
public:
    struct LinesData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<LinesData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<LinesData> m_Table;
};
