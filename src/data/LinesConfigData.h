#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The route table ("Config/Config_Lines").
class LinesConfigData {
public:
    struct LineData {
        // GameDefine::PlaneLines number.
        std::int32_t LineId = 0;
        std::string LineName;
        // GameDefine::PlaneMastery number the route favours.
        std::int32_t LineMastery = 0;
        // Ticket price per passenger.
        std::int32_t LinesTicket = 0;
        // Airport grade and gold needed to unlock the route.
        std::int32_t LockLevel = 0;
        std::int32_t LockGold = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LineData, LineId),      JSON_FIELD(LineData, LineName),
                              JSON_FIELD(LineData, LineMastery), JSON_FIELD(LineData, LinesTicket),
                              JSON_FIELD(LineData, LockLevel),   JSON_FIELD(LineData, LockGold)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<LineData>& GetDataList() const { return m_Table.GetDataList(); }

    const LineData* GetData(std::int32_t id) const;
    // The row at a position of the table; null outside the table.
    const LineData* GetDataIndex(std::int32_t index) const;
    std::int32_t GetLineMastery(std::int32_t id) const;
    std::int32_t GetLineTicket(std::int32_t id) const;
    // The name key; a single space when the route is unknown or has no name.
    std::string GetLineName(std::int32_t id) const;

private:
    ConfigTable<LineData> m_Table;
};
