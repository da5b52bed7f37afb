#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "shop/PurchaseActions.h"

#include <any>
#include <string>

namespace engine {
class GameObject;
}

// An offline manager for money: more hours of offline profit, bought once. Prefab fields:
// "m_ManagerId", "m_OfflineTime" (hours), "m_Price", "m_PurchaseId", and the object paths
// "m_BuyBtn", "m_NameText", "m_DescribeText", "m_OfflineTimeText", "m_PriceText".
class UIShopOfflineManagerItem : public engine::Component {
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

    BuyOfflineManagerAction m_Manager;
    float m_Price = 0.0f;
    std::string m_PurchaseId;
    engine::GameObject* m_BuyBtn = nullptr;
    engine::GameObject* m_NameText = nullptr;
    engine::GameObject* m_DescribeText = nullptr;
    engine::GameObject* m_OfflineTimeText = nullptr;
    engine::GameObject* m_PriceText = nullptr;
    struct Paths {
        std::string BuyBtn, NameText, DescribeText, OfflineTimeText, PriceText;
    } m_Paths;
    bool m_Subscribed = false;
};
