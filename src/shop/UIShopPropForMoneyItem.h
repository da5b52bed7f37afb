#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// A pile of one prop for real money: its count shown as "+N", its store price in dollars; paid,
// the prop is added. Object paths "m_BuyBtn", "m_CountText", "m_PriceText", "m_PurchaseId" (store
// product id); the two kinds below name the prop, count and price fields their own way.
class UIShopPropForMoneyItem : public engine::Component {
public:
    void Awake() override;
    void Start() override;

    void OnClickedBuyBtn();

protected:
    void ConfigureCommon(const engine::Json& fields);

    GameDefine::GameProp m_Prop = GameDefine::GameProp::GemstoneProp;
    std::int32_t m_Count = 0;
    float m_PriceValue = 0.0f;

private:
    std::string m_PurchaseId;
    engine::GameObject* m_CountText = nullptr;
    engine::GameObject* m_PriceText = nullptr;
    std::string m_BuyBtnPath;
    std::string m_CountTextPath;
    std::string m_PriceTextPath;
};

// Gems for money: "m_GemsCount", "m_Price".
class UIShopGemsItem : public UIShopPropForMoneyItem {
public:
    void Configure(const engine::Json& fields);
};

// Another prop for money (ad tickets): "m_GoldType", "m_GoldCount", "m_PriceCount".
class UIShopAdsGoldItem : public UIShopPropForMoneyItem {
public:
    void Configure(const engine::Json& fields);
};
