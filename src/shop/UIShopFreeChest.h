#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "shop/ChestActions.h"

#include <any>
#include <string>

namespace engine {
class GameObject;
}

// The shop's first chest: five free a day, then a white key while one is held, then the hourly
// video chest (an ad ticket stands in for the video) with its countdown. Also answers the reveal
// panel's quick buttons for its chest type and key. Prefab fields: "m_ChestType", "m_KeyType",
// "m_KeyCount", and the object paths "m_BuyBtn", "m_BuyIcon", "m_BuyText", "m_FreeTimesText" and
// "m_FreeTimes" (what holds the count, hidden with it; the label itself when not given), and
// "m_FontScale" (the button text's sizes, 20 to 30, are multiplied by it to suit the asset).
class UIShopFreeChest : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickedBuyBtn();
    BuyType ShownWay() const { return m_BuyType; }

private:
    void ShowState();
    void ShowCountdown(float seconds);
    void SetBuyTextSize(int size);
    void OpenByVideo(bool recordClick);
    void Reveal(const ChestOpening& opening);
    void OnShopChestQuickVideo(const std::any& arg);
    void OnShopChestQuickKey(const std::any& arg);
    FreeChestAction Action(BuyType way) const;

    GameDefine::ShopChest m_ChestType = GameDefine::ShopChest::BasicsChest;
    GameDefine::GameProp m_KeyType = GameDefine::GameProp::WhiteKey;
    std::int32_t m_KeyCount = 1;
    float m_FontScale = 1.0f;
    BuyType m_BuyType = BuyType::Free;
    engine::GameObject* m_BuyIcon = nullptr;
    engine::GameObject* m_BuyText = nullptr;
    engine::GameObject* m_FreeTimesText = nullptr;
    engine::GameObject* m_FreeTimes = nullptr;
    std::string m_BuyBtnPath;
    std::string m_BuyIconPath;
    std::string m_BuyTextPath;
    std::string m_FreeTimesTextPath;
    std::string m_FreeTimesPath;
    bool m_Subscribed = false;
    // Whether this item follows the running countdown timer already (its callbacks add up).
    bool m_AttachedTimer = false;
};
