/*
 * Answers route look-ups from the loaded table by route number or row position, with 0 or a single
 * space standing in when the route is unknown.
 */
#include "data/LinesConfigData.h"

const LinesConfigData::LineData* LinesConfigData::GetData(std::int32_t id) const {
    return m_Table.FindFirst([id](const LineData& row) { return row.LineId == id; });
}

const LinesConfigData::LineData* LinesConfigData::GetDataIndex(std::int32_t index) const {
    const auto& rows = m_Table.GetDataList();
    // With 3 rows, positions 0 to 2 are valid; -1 and 3 are logged and give null, so callers must
    // check.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        engine::LogError(engine::Concat("route table has no row ", index, " (", rows.size(), " rows)"));
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(index)];
}

std::int32_t LinesConfigData::GetLineMastery(std::int32_t id) const {
    const LineData* row = GetData(id);
    // An unknown route gives 0, which callers cannot tell from a stored 0.
    return row ? row->LineMastery : 0;
}

std::int32_t LinesConfigData::GetLineTicket(std::int32_t id) const {
    const LineData* row = GetData(id);
    return row ? row->LinesTicket : 0;
}

std::string LinesConfigData::GetLineName(std::int32_t id) const {
    const LineData* row = GetData(id);
    return row && !row->LineName.empty() ? row->LineName : std::string(" ");
}
