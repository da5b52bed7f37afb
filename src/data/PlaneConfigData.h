#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of planes.
class PlaneConfigData {
public:
    struct PlaneData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<PlaneData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<PlaneData> m_Table;
};
