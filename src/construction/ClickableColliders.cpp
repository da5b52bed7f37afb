/*
 * Collects the box colliders under a part model and stores the part's module, id and index on the
 * object of each enabled one; disabled colliders get no click data.
 */
#include "construction/ClickableColliders.h"

#include "construction/AirportPartClick.h"
#include "engine/render/BoxCollider.h"

#include <vector>

namespace construction {

void MakeClickable(engine::GameObject& root, GameDefine::AirportModule module, std::int32_t id,
                   std::int32_t index) {
    std::vector<engine::BoxCollider*> colliders;
    root.GetComponentsInChildren(colliders, true);
    for (engine::BoxCollider* collider : colliders) {
        if (collider->Enabled()) {
            AirportPartClick::On(*collider->Owner()).SetClickData(module, id, index);
        }
    }
}

} // namespace construction
