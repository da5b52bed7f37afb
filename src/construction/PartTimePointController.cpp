/*
 * Turns a prefab's list of service spots into a lookup from a spot's key to the object that marks
 * it in the scene. Configure stores keys and object paths, Awake resolves the paths to objects,
 * and FindTargetPoint searches the finished list. Until Awake has run, even a matching spot yields
 * null.
 */
#include "construction/PartTimePointController.h"

#include "construction/ConfigFields.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/ui/JsonFields.h"

void PartTimePointController::Configure(const engine::Json& fields) {
    const std::string context = engine::Concat("PartTimePointController on ", Owner()->Name());
    auto list = fields.find("m_PartTimePointList");
    if (list == fields.end()) {
        return;
    }
    if (!list->is_array()) {
        engine::LogWarning(context + ": m_PartTimePointList is not a list; no service bar can be shown");
        return;
    }
    for (const engine::Json& entry : *list) {
        PartTimePoint point;
        // A bad entry costs only itself: the warning is logged and the loop goes on to the next
        // spot.
        if (auto key = entry.find("PartTimeData"); key != entry.end() && key->is_object()) {
            construction::ReadModule(*key, "Module", point.PartTimeData.Module, context);
            engine::ui::fields::Read(*key, "Id", point.PartTimeData.Id);
            engine::ui::fields::Read(*key, "Index", point.PartTimeData.Index);
            engine::ui::fields::Read(*key, "SubIndex", point.PartTimeData.SubIndex);
            engine::ui::fields::Read(*key, "WaitTime", point.PartTimeData.WaitTime);
        } else {
            engine::LogWarning(context + ": a service spot has no PartTimeData; it is skipped");
            continue;
        }
        engine::ui::fields::Read(entry, "TargetPoint", point.TargetPointPath);
        m_PartTimePointList.push_back(std::move(point));
    }
}

void PartTimePointController::Awake() {
    for (PartTimePoint& point : m_PartTimePointList) {
        point.TargetPoint = engine::ObjectAt(*Owner(), point.TargetPointPath, "PartTimePointController");
    }
}

engine::GameObject* PartTimePointController::FindTargetPoint(const AirportPartTime& data) const {
    for (const PartTimePoint& point : m_PartTimePointList) {
        const AirportPartTime& key = point.PartTimeData;
        // WaitTime is left out of the match, so a caller's record finds its spot whatever wait it
        // carries. The first match ends the search, so a later entry with the same key is never
        // reached, even if the first one's target is null.
        if (key.Module == data.Module && key.Id == data.Id && key.Index == data.Index &&
            key.SubIndex == data.SubIndex) {
            return point.TargetPoint;
        }
    }
    return nullptr;
}
