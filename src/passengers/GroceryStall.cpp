/*
 * Opens the stall once its building is bought and then pays its income at a fixed interval.
 * OpenIfBought is reached both from Start and from the purchase event, and m_IsOpen lets only the
 * first successful call place the model and start the income loop. Awake looks up the effect
 * controller and the target that the loop uses.
 */
#include "passengers/GroceryStall.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/Prefab.h"
#include "engine/ui/JsonFields.h"
#include "passengers/GameEffectController.h"

namespace {
constexpr std::string_view ModelPath = "Prefabs/SpecialBuild/0";
} // namespace

void GroceryStall::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_GameEffectController", m_EffectPath);
    engine::ui::fields::Read(fields, "m_Target", m_TargetPath);
}

void GroceryStall::Awake() {
    if (engine::GameObject* effect = engine::ResolveObjectPath(*Owner(), m_EffectPath)) {
        m_GameEffectController = effect->GetComponent<GameEffectController>();
    }
    m_Target = engine::ResolveObjectPath(*Owner(), m_TargetPath);
}

void GroceryStall::OnEnable() {
    EventManager::Add(GameDefine::ShopBuildBuyEvent, this, &GroceryStall::OnShopBuildBuy);
}

void GroceryStall::OnDestroy() {
    EventManager::Remove(GameDefine::ShopBuildBuyEvent, this, &GroceryStall::OnShopBuildBuy);
}

// Covers a stall that was bought before the scene started, for which no purchase event comes.
void GroceryStall::Start() {
    OpenIfBought();
}

void GroceryStall::OnShopBuildBuy(const std::any& arg) {
    // The pointer form of any_cast gives null for another type instead of throwing. The null test
    // is separate because 0 is this building's real id.
    const auto* id = std::any_cast<std::int32_t>(&arg);
    if (id != nullptr && *id == BuildingId) {
        OpenIfBought();
    }
}

void GroceryStall::OpenIfBought() {
    // Opened once: a second income loop would pay twice.
    if (m_IsOpen || !GlobalData::Instance().RecordSave.GetShopBulidingBuy(BuildingId)) {
        return;
    }
    m_IsOpen = true;
    engine::Prefab::Instantiate(ModelPath, Owner());
    StartSequence(EarnIncome());
}

engine::Sequence GroceryStall::EarnIncome() {
    // Waits before paying, so the first income comes 30 s after opening and the third at 90 s.
    while (true) {
        co_await engine::Wait(IncomeSeconds);
        // Without the controller the loop keeps running but pays nothing; without a target the
        // number shows at the stall itself.
        if (m_GameEffectController != nullptr) {
            m_GameEffectController->ShowGroceryIncome(m_Target != nullptr ? m_Target->Position()
                                                                          : Owner()->Position());
        }
    }
}
