/*
 * Looks up planes by id for their grade, mastery, name key and upgrade cost, giving 0 or a single
 * space when the plane is unknown.
 */
#include "data/PlaneConfigData.h"

const PlaneConfigData::PlaneData* PlaneConfigData::GetData(std::int32_t id) const {
    return m_Table.FindFirst([id](const PlaneData& row) { return row.PlaneId == id; });
}

std::int32_t PlaneConfigData::GetPlaneGrade(std::int32_t id) const {
    const PlaneData* row = GetData(id);
    return row ? row->PlaneGrade : 0;
}

std::int32_t PlaneConfigData::GetPlaneMastery(std::int32_t id) const {
    const PlaneData* row = GetData(id);
    return row ? row->PlaneMastery : 0;
}

std::string PlaneConfigData::GetPlaneName(std::int32_t id) const {
    const PlaneData* row = GetData(id);
    return row && !row->PlaneName.empty() ? row->PlaneName : std::string(" ");
}

std::int32_t PlaneConfigData::GetPlaneLevelUpConsume(std::int32_t id, std::int32_t star) const {
    const PlaneData* row = GetData(id);
    if (!row) {
        return 0;
    }
    // Entry 0 holds the cost of star 1, so star 3 reads index 2. Only the lower end of the index
    // is limited here.
    return TableListAt(row->LevelUpConsume, star >= 1 ? star - 1 : 0,
                       [id] { return engine::Concat("LevelUpConsume of plane ", id); });
}
