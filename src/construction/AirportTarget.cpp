/*
 * Builds the part models of one airport module and swaps a part's model when that part is
 * upgraded. Configure turns the prefab list into target data, and Init needs that data: it
 * resolves the parents, creates the models and subscribes to the upgrade event. From then on
 * OnAirportPartUpgrade looks the part up among those Init could create, rebuilds its model from
 * the saved level and plays a short effect. CreatePartTarget serves both the first build and each
 * rebuild.
 */
#include "construction/AirportTarget.h"

#include "construction/ClickableColliders.h"
#include "construction/ConfigFields.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Ease.h"
#include "engine/Prefab.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>
#include <vector>

namespace {

// `path` must end in its own slash: "Parts/" with id 3 and level 2 gives "Parts/3/2".
std::string PartModelPath(const std::string& path, std::int32_t id, std::int32_t level) {
    return path + std::to_string(id) + "/" + std::to_string(level);
}

// The ring that marks a finished part pops up, holds a moment and shrinks away.
constexpr float EffectGrowSeconds = 0.3f;
// The hold is the delay of the shrink tween, which is created once growing is done, so the effect
// lasts 0.3 + 1.0 + 0.4 = 1.7 seconds.
constexpr float EffectHoldSeconds = 1.0f;
constexpr float EffectShrinkSeconds = 0.4f;

} // namespace

void AirportTarget::Configure(const engine::Json& fields) {
    const std::string context = engine::Concat("AirportTarget on ", Owner()->Name());
    auto list = fields.find("m_AirportTargetList");
    if (list == fields.end()) {
        return;
    }
    if (!list->is_array()) {
        engine::LogWarning(context + ": m_AirportTargetList is not a list; the module has no part targets");
        return;
    }
    for (const engine::Json& entry : *list) {
        AirportTargetData data;
        engine::ui::fields::Read(entry, "id", data.id);
        if (auto targets = entry.find("targetList"); targets != entry.end() && targets->is_array()) {
            for (const engine::Json& target : *targets) {
                TargetData targetData;
                engine::ui::fields::Read(target, "index", targetData.index);
                engine::ui::fields::Read(target, "parent", targetData.parentPath);
                construction::ReadVec3(target, "CameraPoint", targetData.CameraPoint, context);
                engine::ui::fields::Read(target, "CameraSize", targetData.CameraSize);
                data.targetList.push_back(std::move(targetData));
            }
        }
        m_AirportTargetList.push_back(std::move(data));
    }
}

void AirportTarget::Init(const std::string& path, GameDefine::AirportModule module, BlinkUpdateCall call) {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    m_Module = module;
    m_BlinkUpdateCall = std::move(call);
    const std::string context = engine::Concat("AirportTarget of module ", ToInt(module));
    for (AirportTargetData& entry : m_AirportTargetList) {
        for (TargetData& target : entry.targetList) {
            target.parent = engine::ObjectAt(*Owner(), target.parentPath, context);
        }
    }
    for (const AirportTargetData& entry : m_AirportTargetList) {
        if (entry.id == 0) {
            continue;
        }
        for (const TargetData& target : entry.targetList) {
            // Only parts whose parent exists and whose model loads are listed; a later upgrade of
            // any other part finds no entry and is ignored.
            if (target.parent != nullptr &&
                CreatePartTarget(path, module, entry.id, target.index, *target.parent)) {
                m_PartTargetList.push_back({path, module, entry.id, target.index, target.parent});
            }
        }
    }
    EventManager::Add(GameDefine::AirportPartUpgradeEvent, this, &AirportTarget::OnAirportPartUpgrade);
}

void AirportTarget::OnDestroy() {
    EventManager::Remove(GameDefine::AirportPartUpgradeEvent, this, &AirportTarget::OnAirportPartUpgrade);
}

// The pointer leads into m_AirportTargetList, so it holds only while that list is unchanged. If
// the first entry with this id lacks the index, later entries with the same id are searched too.
const AirportTarget::TargetData* AirportTarget::FindModuleTarget(std::int32_t id, std::int32_t index) const {
    for (const AirportTargetData& entry : m_AirportTargetList) {
        if (entry.id != id) {
            continue;
        }
        for (const TargetData& target : entry.targetList) {
            if (target.index == index) {
                return &target;
            }
        }
    }
    return nullptr;
}

bool AirportTarget::CreatePartTarget(const std::string& path, GameDefine::AirportModule module,
                                     std::int32_t id, std::int32_t index, engine::GameObject& parent) {
    // The level comes from the saved records, not from the caller, so a new level must be saved
    // before the upgrade event is sent.
    const std::int32_t level = GlobalData::Instance().RecordSave.GetUpgradeLevel(ToInt(module), id, index);
    engine::GameObject* model = engine::Prefab::Instantiate(PartModelPath(path, id, level), &parent);
    if (model == nullptr) {
        return false;
    }
    construction::MakeClickable(*model, module, id, index);
    return true;
}

void AirportTarget::OnAirportPartUpgrade(const std::any& arg) {
    const auto* upgrade = std::any_cast<AirportUpgrade>(&arg);
    if (upgrade == nullptr || upgrade->Module != m_Module || upgrade->Id == 0) {
        return;
    }
    auto part =
        std::find_if(m_PartTargetList.begin(), m_PartTargetList.end(), [upgrade](const PartTarget& target) {
            return target.Module == upgrade->Module && target.Id == upgrade->Id &&
                   target.Index == upgrade->Index;
        });
    if (part == m_PartTargetList.end()) {
        return;
    }
    const AirportPartData data{upgrade->Module, upgrade->Id, upgrade->Index};
    if (m_BlinkUpdateCall) {
        m_BlinkUpdateCall(data, true);
    }
    // Copies: destroying the old model must not pull the ground from under the loop.
    const std::vector<engine::GameObject*> oldModels = part->Parent->Children();
    for (engine::GameObject* model : oldModels) {
        engine::GameObject::Destroy(model);
    }
    // The order matters: the effect hangs under the same parent as the model, so made any earlier
    // it would be destroyed with the old children.
    CreatePartTarget(part->Path, part->Module, part->Id, part->Index, *part->Parent);
    ShowLoadEffect(*part);
    EventManager::Send(GameDefine::UpdateAstarPathEvent, std::any(m_Module));
    // A selected part blinks again only now, when its new model is in place.
    if (upgrade->Selected && m_BlinkUpdateCall) {
        m_BlinkUpdateCall(data, false);
    }
}

void AirportTarget::ShowLoadEffect(const PartTarget& part) {
    if (engine::GameObject* previous = LoadEffect()) {
        engine::GameObject::Destroy(previous);
    }
    m_LoadEffect =
        engine::Prefab::Instantiate(part.Path + std::to_string(part.Id) + "/LoadEffect", part.Parent);
    // The tween below destroys the effect without clearing m_LoadEffect; the token is how
    // LoadEffect notices that the pointer is stale.
    m_LoadEffectLife = m_LoadEffect ? m_LoadEffect->Life() : engine::LifeToken();
    if (m_LoadEffect == nullptr) {
        return;
    }
    // The callbacks hold this effect itself, since m_LoadEffect may point to a newer one by the
    // time they run.
    engine::GameObject* effect = m_LoadEffect;
    effect->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(effect, 1.0f, EffectGrowSeconds).SetEase(engine::Ease::OutBack).OnComplete([effect] {
        engine::Tween::Scale(effect, 0.0f, EffectShrinkSeconds)
            .SetDelay(EffectHoldSeconds)
            .SetEase(engine::Ease::InBack)
            .OnComplete([effect] { engine::GameObject::Destroy(effect); });
    });
}
