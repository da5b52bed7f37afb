#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "shop/PurchaseActions.h"

#include <string>

namespace engine {
class GameObject;
}

// Gold worth some seconds of the airport's hourly income, bought with gems. Prefab fields:
// "m_Index" (its name is the text "ShopGold_" + index), "m_TimeCount" (seconds), "m_PriceType",
// "m_PriceCount", and the object paths "m_BuyBtn", "m_TimeText", "m_PriceIcon", "m_PriceText".
class UIShopGoldItem : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedBuyBtn();

private:
    BuyGoldForGemsAction m_Gold;
    std::int32_t m_Index = 0;
    engine::GameObject* m_TimeText = nullptr;
    engine::GameObject* m_PriceIcon = nullptr;
    engine::GameObject* m_PriceText = nullptr;
    std::string m_BuyBtnPath;
    std::string m_TimeTextPath;
    std::string m_PriceIconPath;
    std::string m_PriceTextPath;
};
