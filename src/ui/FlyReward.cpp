/*
 * Starts a reward's flight by placing a FlyProp prefab and handing it the target and the callback.
 * The counter is looked up first, so nothing is instantiated without one, and after a success the
 * burst removes itself.
 */
#include "ui/FlyReward.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "ui/FlyProp.h"
#include "ui/UIFlyPropList.h"

namespace {
constexpr std::string_view FlyPropPrefab = "UIPrefabs/Common/UIFlyProp";
}

bool FlyReward(engine::GameObject& parent, const engine::GameObject& start, const UIFlyPropList* targets,
               std::int32_t id, std::int64_t count, std::function<void()> arrived) {
    engine::GameObject* target = targets != nullptr ? targets->GetFlyTarget(id) : nullptr;
    if (target == nullptr) {
        engine::LogWarning(engine::Concat("no counter on the HUD to fly prop ", id, " to"));
        return false;
    }
    engine::GameObject* flight = engine::Prefab::Instantiate(FlyPropPrefab, &parent);
    auto* fly = flight != nullptr ? flight->GetComponent<FlyProp>() : nullptr;
    if (fly == nullptr) {
        engine::LogError(engine::Concat("the flying reward ", FlyPropPrefab, " is missing"));
        if (flight != nullptr) {
            // Without a FlyProp nothing would ever remove this object from the parent.
            engine::GameObject::Destroy(flight);
        }
        return false;
    }
    // The icons scatter around this object and the flight distance is measured from it, so it is
    // placed before Show.
    flight->SetPosition(start.Position());
    fly->Show(target->Position(), id, count, std::move(arrived));
    return true;
}
