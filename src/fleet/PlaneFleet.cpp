#include "fleet/PlaneFleet.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Log.h"

#include <algorithm>
#include <any>

namespace {

RecordSaveData& Save() {
    return GlobalData::Instance().RecordSave;
}

} // namespace

std::int32_t PlaneFleet::StarUpConsume(std::int32_t id) {
    return GlobalData::Instance().PlaneConfig.GetPlaneLevelUpConsume(id, Save().GetPlaneStar(id));
}

std::int32_t PlaneFleet::SpareCopies(std::int32_t id) {
    return Save().GetPlaneCount(id) - 1;
}

bool PlaneFleet::CanStarUp(std::int32_t id) {
    // With four copies and a step costing three, the spare count is exactly three and the step is
    // allowed, leaving one copy in service.
    return Save().GetPlaneStar(id) < MaxStars && SpareCopies(id) >= StarUpConsume(id);
}

bool PlaneFleet::ShowStarUpFlag(std::int32_t id) {
    // For whole numbers this is the same test as having enough spare copies, but without the star
    // limit.
    return StarUpConsume(id) < Save().GetPlaneCount(id);
}

bool PlaneFleet::StarUp(std::int32_t id) {
    // The table is asked first, so an unknown id is refused before its stars or copies are looked
    // up.
    if (GlobalData::Instance().PlaneConfig.GetData(id) == nullptr || !CanStarUp(id)) {
        return false;
    }
    AudioManager::PlaySound("upgrade_train");
    // The copies go before the star is added because the price depends on the current star count;
    // the other way round would charge the following step's price.
    Save().AddPlaneCount(id, -StarUpConsume(id));
    Save().AddPlaneStar(id, 1);
    EventManager::Send(GameDefine::PlaneStarChangeEvent, std::any(id));
    return true;
}

std::int32_t PlaneFleet::ShownAddition(std::int32_t id) {
    const auto* plane = GlobalData::Instance().PlaneConfig.GetData(id);
    const std::int32_t addition = plane != nullptr ? plane->PlaneAddition : 0;
    return addition + StarAddition * Save().GetPlaneStar(id);
}

std::int32_t PlaneFleet::PerkBonus(std::int32_t mastery, std::int32_t line) {
    return GlobalData::Instance().LinesConfig.GetLineMastery(line) == mastery ? 2 : 1;
}

bool PlaneFleet::IsOwned(std::int32_t id) {
    // Searches the list instead of fetching the record, since fetching would create one for an
    // unknown plane.
    for (const RecordSaveData::PlaneData& plane : Save().GetPlaneDataList()) {
        if (plane.Id == id) {
            return plane.CountValue > 0;
        }
    }
    return false;
}

bool PlaneFleet::IsSlot(std::int32_t line, std::int32_t hour) {
    return line >= FirstLine && line <= LastLine && hour >= 0 && hour < HoursPerDay;
}

void PlaneFleet::Unassign(std::int32_t id) {
    RecordSaveData::PlaneData& plane = Save().GetPlaneData(id);
    const std::int32_t line = plane.LineValue;
    const std::int32_t hour = plane.TimeValue;
    plane.LineValue = 0;
    plane.TimeValue = 0;
    // The slot is emptied only if it still names this plane, so an outdated record cannot throw
    // out another plane.
    if (IsSlot(line, hour) && Save().GetTimeTablePlane(line, hour) == id) {
        Save().SetTimeTablePlane(line, hour, 0);
    }
}

bool PlaneFleet::AssignToFreeSlot(std::int32_t id, std::int32_t line, std::int32_t hour) {
    if (!IsSlot(line, hour)) {
        engine::LogWarning(engine::Concat("plane ", id, " cannot go to line ", line, " at hour ", hour));
        return false;
    }
    const std::int32_t holder = Save().GetTimeTablePlane(line, hour);
    // A plane may be put on the slot it already holds: Unassign empties it and the writes below
    // fill it again.
    if (holder != 0 && holder != id) {
        engine::LogWarning(engine::Concat("line ", line, " at hour ", hour, " already flies plane ", holder));
        return false;
    }
    Unassign(id);
    Save().SetPlaneLine(id, line);
    Save().SetPlaneTime(id, hour);
    Save().SetTimeTablePlane(line, hour, id);
    // Sent last, so that listeners find both sides of the assignment in place.
    EventManager::Send(GameDefine::PlaneLineChangeEvent, std::any(id));
    return true;
}

bool PlaneFleet::FillSlot(std::int32_t line, std::int32_t hour, std::int32_t id) {
    if (!IsSlot(line, hour) || id == 0) {
        engine::LogWarning(engine::Concat("plane ", id, " cannot fill line ", line, " at hour ", hour));
        return false;
    }
    if (const std::int32_t holder = Save().GetTimeTablePlane(line, hour); holder != 0) {
        Unassign(holder);
    }
    Unassign(id);
    Save().SetPlaneLine(id, line);
    Save().SetPlaneTime(id, hour);
    Save().SetTimeTablePlane(line, hour, id);
    return true;
}

void PlaneFleet::ClearSlot(std::int32_t line, std::int32_t hour) {
    if (!IsSlot(line, hour)) {
        return;
    }
    if (const std::int32_t holder = Save().GetTimeTablePlane(line, hour); holder != 0) {
        Unassign(holder);
    }
    // Needed even after Unassign, which leaves the slot alone when the holder's own record points
    // elsewhere.
    Save().SetTimeTablePlane(line, hour, 0);
}

std::vector<std::int32_t> PlaneFleet::UnassignedPlanes() {
    std::vector<const RecordSaveData::PlaneData*> planes;
    for (const RecordSaveData::PlaneData& plane : Save().GetPlaneDataList()) {
        if (plane.LineValue == 0 && plane.CountValue > 0) {
            planes.push_back(&plane);
        }
    }
    // Equal grades keep their order from the save: grades 2, 3, 2 become 3, then the first 2, then
    // the second.
    std::stable_sort(planes.begin(), planes.end(),
                     [](const auto* a, const auto* b) { return a->GradeValue > b->GradeValue; });
    std::vector<std::int32_t> ids;
    ids.reserve(planes.size());
    for (const auto* plane : planes) {
        ids.push_back(plane->Id);
    }
    return ids;
}
