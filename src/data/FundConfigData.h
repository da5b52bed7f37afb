#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of fund rewards.
class FundConfigData {
public:
    struct FundData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<FundData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<FundData> m_Table;
};
