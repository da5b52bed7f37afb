#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "shop/ChestActions.h"

#include <any>
#include <string>

namespace engine {
class GameObject;
}

// A chest opened with keys while enough are held, else bought with a currency; the shortage
// dialog when neither suffices. Also answers the reveal panel's quick key button for its key.
// Prefab fields: "m_ChestType", "m_KeyType", "m_KeyCount", "m_GoldType", "m_GoldCount", and the
// object paths "m_BuyBtn", "m_GoldIconImg", "m_GoldCountText".
class UIShopPlaneBoxItem : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickedBuyBtn();

private:
    void ShowPrice();
    void OnShopChestQuickKey(const std::any& arg);

    BuyChestAction m_Chest;
    engine::GameObject* m_GoldIconImg = nullptr;
    engine::GameObject* m_GoldCountText = nullptr;
    std::string m_BuyBtnPath;
    std::string m_GoldIconImgPath;
    std::string m_GoldCountTextPath;
    bool m_Subscribed = false;
};
