/*
 * Turns configured object paths into the targets of flying prop icons and finds them by prop id.
 * Configure only stores ids and paths, and Awake resolves them once, so entries configured after
 * Awake are not picked up.
 */
#include "ui/UIFlyPropList.h"

#include "engine/ConfiguredObjects.h"
#include "engine/ui/JsonFields.h"

void UIFlyPropList::Configure(const engine::Json& fields) {
    auto list = fields.find("m_FlyPropTargetList");
    if (list == fields.end()) {
        return;
    }
    if (!list->is_array()) {
        engine::ui::fields::ReportBadField("m_FlyPropTargetList", "a list of {Id, Target}");
        return;
    }
    for (const engine::Json& entry : *list) {
        ConfiguredTarget target;
        if (entry.is_object()) {
            engine::ui::fields::Read(entry, "Id", target.Id);
            engine::ui::fields::Read(entry, "Target", target.Target);
        }
        // An entry that is no object also ends here, as its path is still empty; a missing Id
        // passes as 0.
        if (target.Target.empty()) {
            engine::ui::fields::ReportBadField("m_FlyPropTargetList", "entries with an Id and a Target path");
            continue;
        }
        m_Configured.push_back(std::move(target));
    }
}

void UIFlyPropList::Awake() {
    for (const ConfiguredTarget& configured : m_Configured) {
        // A path without an object drops its entry, so the fallback of GetFlyTarget is the first
        // entry that was resolved.
        if (engine::GameObject* target = engine::ObjectAt(*Owner(), configured.Target, "UIFlyPropList")) {
            m_FlyPropTargetList.push_back({configured.Id, target});
        }
    }
}

engine::GameObject* UIFlyPropList::GetFlyTarget(std::int32_t id) const {
    if (m_FlyPropTargetList.empty()) {
        return nullptr;
    }
    for (const FlyPropTarget& target : m_FlyPropTargetList) {
        if (target.Id == id) {
            return target.Target;
        }
    }
    return m_FlyPropTargetList.front().Target;
}
