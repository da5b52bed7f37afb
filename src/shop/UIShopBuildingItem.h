#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "shop/PurchaseActions.h"

#include <any>
#include <string>

namespace engine {
class GameObject;
}

// A special building, bought once for money (it raises the income bonus) or for a currency.
// Prefab fields: "m_BuildId", "m_AddIncome" (percent), "m_PriceType" (0 = real money, else the
// currency prop), "m_Price", "m_PurchaseId", and the object paths "m_BuyBtn", "m_NameText",
// "m_DescribeText", "m_AddIncomeText", "m_PriceIcon", "m_PriceText".
class UIShopBuildingItem : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickedBuyBtn();

private:
    void RefreshBuyBtn();
    void OnUpdateGamePropCount(const std::any& arg);

    BuyShopBuildingAction m_Building;
    std::string m_PurchaseId;
    engine::GameObject* m_BuyBtn = nullptr;
    engine::GameObject* m_NameText = nullptr;
    engine::GameObject* m_DescribeText = nullptr;
    engine::GameObject* m_AddIncomeText = nullptr;
    engine::GameObject* m_PriceIcon = nullptr;
    engine::GameObject* m_PriceText = nullptr;
    struct Paths {
        std::string BuyBtn, NameText, DescribeText, AddIncomeText, PriceIcon, PriceText;
    } m_Paths;
    bool m_Subscribed = false;
};
