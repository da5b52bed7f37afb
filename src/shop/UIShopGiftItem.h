#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "shop/PurchaseActions.h"

#include <string>

namespace engine {
class GameObject;
}

// A gift pack for real money, in the shop and in each gift offer panel. Prefab fields: "m_GiftId",
// "m_GemsCount", "m_OfflineTime" (hours), "m_Profit" (income percent), "m_BuildList" and
// "m_OfflineTimeList" (lists of {"Id", "GemsCount"}), "m_Price" (dollars), "m_PurchaseId" (store
// product id), and the object paths "m_GemsCountText", "m_PriceText", "m_BuyBtn".
class UIShopGiftItem : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedBuyBtn();
    const BuyGiftAction& Gift() const { return m_Gift; }

private:
    void RefreshBuyBtn();

    BuyGiftAction m_Gift;
    float m_Price = 0.0f;
    std::string m_PurchaseId;
    engine::GameObject* m_BuyBtn = nullptr;
    engine::GameObject* m_GemsCountText = nullptr;
    engine::GameObject* m_PriceText = nullptr;
    std::string m_BuyBtnPath;
    std::string m_GemsCountTextPath;
    std::string m_PriceTextPath;
};
