/*
 * Restores the bought buildings at start and adds later purchases when the shop's event arrives,
 * both through LoadBuilding, which instantiates the model under this component's owner. The event
 * subscription lasts from Awake to OnDestroy.
 */
#include "fleet/PlaneModel.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Prefab.h"

void PlaneModel::Awake() {
    EventManager::Add(GameDefine::ShopBuildBuyEvent, this, &PlaneModel::OnShopBuildBuy);
}

void PlaneModel::OnDestroy() {
    EventManager::Remove(GameDefine::ShopBuildBuyEvent, this, &PlaneModel::OnShopBuildBuy);
}

void PlaneModel::Start() {
    for (std::int32_t id = FirstBuilding; id <= LastBuilding; ++id) {
        if (GlobalData::Instance().RecordSave.GetShopBulidingBuy(id)) {
            LoadBuilding(id);
        }
    }
}

void PlaneModel::OnShopBuildBuy(const std::any& arg) {
    // An event carrying something other than an id is ignored.
    if (const auto* id = std::any_cast<std::int32_t>(&arg)) {
        LoadBuilding(*id);
    }
}

void PlaneModel::LoadBuilding(std::int32_t id) {
    // A missing model loads nothing.
    engine::Prefab::Instantiate("Prefabs/SpecialBuild/" + std::to_string(id), Owner());
}
