/*
 * Offers one offline manager for money and hides its buy button while the purchase is not allowed.
 * Configure stores the prefab values, Awake resolves the paths, and Start fills the labels and
 * sets the button for the first time. After that the prop count event drives the button.
 * m_Manager.Check() decides both whether the button shows and whether a click goes on to payment,
 * so the two follow the same rule.
 */
#include "shop/UIShopOfflineManagerItem.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "shop/ShopEventArg.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopText.h"

using GameDefine::GameProp;

void UIShopOfflineManagerItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_ManagerId", m_Manager.ManagerId);
    f::Read(fields, "m_OfflineTime", m_Manager.OfflineTime);
    f::Read(fields, "m_Price", m_Price);
    f::Read(fields, "m_PurchaseId", m_PurchaseId);
    f::Read(fields, "m_BuyBtn", m_Paths.BuyBtn);
    f::Read(fields, "m_NameText", m_Paths.NameText);
    f::Read(fields, "m_DescribeText", m_Paths.DescribeText);
    f::Read(fields, "m_OfflineTimeText", m_Paths.OfflineTimeText);
    f::Read(fields, "m_PriceText", m_Paths.PriceText);
}

void UIShopOfflineManagerItem::Awake() {
    constexpr std::string_view who = "offline manager item";
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_Paths.BuyBtn, who)) {
        // The object that carries the button is kept so that RefreshBuyBtn can hide it; without a
        // button it stays null.
        m_BuyBtn = buy->Owner();
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_NameText = engine::ObjectAt(*Owner(), m_Paths.NameText, who);
    m_DescribeText = engine::ObjectAt(*Owner(), m_Paths.DescribeText, who);
    m_OfflineTimeText = engine::ObjectAt(*Owner(), m_Paths.OfflineTimeText, who);
    m_PriceText = engine::ObjectAt(*Owner(), m_Paths.PriceText, who);
}

void UIShopOfflineManagerItem::OnEnable() {
    // OnEnable may run many times in the life of the object, and the flag keeps it to one
    // subscription. That subscription lasts until OnDestroy, so being disabled does not end it.
    if (!m_Subscribed) {
        m_Subscribed = true;
        EventManager::Add(GameDefine::UpdateGamePropCountEvent, this,
                          &UIShopOfflineManagerItem::OnUpdateGamePropCount);
    }
}

void UIShopOfflineManagerItem::OnDestroy() {
    EventManager::Remove(GameDefine::UpdateGamePropCountEvent, this,
                         &UIShopOfflineManagerItem::OnUpdateGamePropCount);
}

void UIShopOfflineManagerItem::Start() {
    // Without a row for this id the name and description are left alone, while the hours, price
    // and button are still set.
    if (const auto* row = GlobalData::Instance().OfflineManagerConfig.GetData(m_Manager.ManagerId)) {
        shoptext::Show(m_NameText, GlobalData::GetLanguage(row->ManagerName));
        shoptext::Show(m_DescribeText, GlobalData::GetLanguage(row->ManagerDescribe));
    }
    // With 2 hours this gives the "Extra_Time" text, then "+2", then the "Hour" text.
    shoptext::Show(m_OfflineTimeText, GlobalData::GetLanguage("Extra_Time") + "+" +
                                          std::to_string(m_Manager.OfflineTime) +
                                          GlobalData::GetLanguage("Hour"));
    shoptext::Show(m_PriceText, shoptext::Dollars(m_Price));
    RefreshBuyBtn();
}

void UIShopOfflineManagerItem::OnClickedBuyBtn() {
    // Checked again before the store is asked, so that the player is not charged for a manager
    // that can no longer be bought.
    if (!m_Manager.Check().Ok()) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // The grant works on its own copy of the action, not on this item, so it does not matter
    // whether the item still exists when it runs.
    PayForGoods(m_PurchaseId, "offline manager", [manager = m_Manager] { return manager.Apply(); });
}

void UIShopOfflineManagerItem::RefreshBuyBtn() {
    shoptext::SetShown(m_BuyBtn, m_Manager.Check().Ok());
}

void UIShopOfflineManagerItem::OnUpdateGamePropCount(const std::any& arg) {
    if (ShopEventNumber<GameProp>(arg) == ToInt(GameProp::OfflineTimeProp)) {
        RefreshBuyBtn();
    }
}
