/*
 * Loads the fund rows through ConfigTable and finds one by Index or by Level. Both lookups scan in
 * table order and return the first match, or null, so a duplicate number hides the later row.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

// The fund table ("Config/Config_Fund"): a reward for each rung of airport grade.
class FundConfigData {
public:
    struct FundData {
        std::int32_t Index = 0;
        // Airport grade at which the rung pays.
        std::int32_t Level = 0;
        IdCount Reward;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(FundData, Index), JSON_FIELD(FundData, Level),
                              JSON_FIELD(FundData, Reward)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }

    const std::vector<FundData>& GetData() const { return m_Table.GetDataList(); }
    // The pointer refers into the table's own list, so it holds only until the next Read.
    const FundData* GetDataWithIndex(std::int32_t index) const {
        return m_Table.FindFirst([index](const FundData& row) { return row.Index == index; });
    }
    const FundData* GetDataWithLevel(std::int32_t level) const {
        return m_Table.FindFirst([level](const FundData& row) { return row.Level == level; });
    }

private:
    ConfigTable<FundData> m_Table;
};
