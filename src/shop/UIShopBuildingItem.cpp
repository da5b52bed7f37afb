/*
 * Shows one special building with its bonus and price and sells it for money or a currency.
 * Configure fills the purchase action straight from the prefab fields, Awake finds the button and
 * labels, and Start writes them. A click asks the action's Check first, then either applies it at
 * once or sends a copy through the store. The buy button follows the saved ownership, refreshed
 * directly after a currency purchase and through the prop event after a paid one.
 */
#include "shop/UIShopBuildingItem.h"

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

void UIShopBuildingItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_BuildId", m_Building.BuildId);
    f::Read(fields, "m_AddIncome", m_Building.AddIncome);
    f::Read(fields, "m_PriceType", m_Building.PriceType);
    f::Read(fields, "m_Price", m_Building.Price);
    f::Read(fields, "m_PurchaseId", m_PurchaseId);
    f::Read(fields, "m_BuyBtn", m_Paths.BuyBtn);
    f::Read(fields, "m_NameText", m_Paths.NameText);
    f::Read(fields, "m_DescribeText", m_Paths.DescribeText);
    f::Read(fields, "m_AddIncomeText", m_Paths.AddIncomeText);
    f::Read(fields, "m_PriceIcon", m_Paths.PriceIcon);
    f::Read(fields, "m_PriceText", m_Paths.PriceText);
}

void UIShopBuildingItem::Awake() {
    constexpr std::string_view who = "shop building item";
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_Paths.BuyBtn, who)) {
        m_BuyBtn = buy->Owner();
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_NameText = engine::ObjectAt(*Owner(), m_Paths.NameText, who);
    m_DescribeText = engine::ObjectAt(*Owner(), m_Paths.DescribeText, who);
    m_AddIncomeText = engine::ObjectAt(*Owner(), m_Paths.AddIncomeText, who);
    m_PriceIcon = engine::ObjectAt(*Owner(), m_Paths.PriceIcon, who);
    m_PriceText = engine::ObjectAt(*Owner(), m_Paths.PriceText, who);
}

void UIShopBuildingItem::OnEnable() {
    // Enabling can happen repeatedly, but the handler must be added once. It stays until
    // OnDestroy, so purchases made while the item is disabled still update the button.
    if (!m_Subscribed) {
        m_Subscribed = true;
        EventManager::Add(GameDefine::UpdateGamePropCountEvent, this,
                          &UIShopBuildingItem::OnUpdateGamePropCount);
    }
}

void UIShopBuildingItem::OnDestroy() {
    EventManager::Remove(GameDefine::UpdateGamePropCountEvent, this,
                         &UIShopBuildingItem::OnUpdateGamePropCount);
}

void UIShopBuildingItem::Start() {
    const GlobalData& hub = GlobalData::Instance();
    // A building without a table row keeps the name and description texts its labels already have.
    if (const auto* row = hub.ShopBulidConfig.GetData(m_Building.BuildId)) {
        shoptext::Show(m_NameText, GlobalData::GetLanguage(row->BulidName));
        shoptext::Show(m_DescribeText, GlobalData::GetLanguage(row->BulidDescribe));
    }
    std::string income =
        GlobalData::GetLanguage("Special_Architecture_" + std::to_string(m_Building.BuildId));
    // A bonus of 30 appends "+30%" to the translated text; a bonus of 0 appends nothing.
    if (m_Building.AddIncome != 0) {
        income += "+" + std::to_string(m_Building.AddIncome) + "%";
    }
    shoptext::Show(m_AddIncomeText, income);
    shoptext::SetShown(m_PriceIcon, !m_Building.ForMoney());
    if (m_Building.ForMoney()) {
        shoptext::Show(m_PriceText, shoptext::Dollars(m_Building.Price));
    } else {
        shoptext::ShowIcon(m_PriceIcon, std::to_string(m_Building.PriceType));
        // The cast drops the fraction, matching the amount the action charges: a Price of 300.9
        // shows and costs 300.
        shoptext::Show(m_PriceText, shoptext::Count(static_cast<std::int64_t>(m_Building.Price)));
    }
    RefreshBuyBtn();
}

void UIShopBuildingItem::OnClickedBuyBtn() {
    const ActionCheck check = m_Building.Check();
    // Only a shortage gets a dialog. Other refusals, such as a building already owned, end below
    // without a sound.
    if (check.Refusal == ActionRefusal::NotEnoughProp) {
        AudioManager::PlaySound("click_button");
        shoptext::ShowShortage(ToInt(check.MissingProp));
        return;
    }
    if (!check.Ok()) {
        return;
    }
    AudioManager::PlaySound("click_button");
    if (!m_Building.ForMoney()) {
        m_Building.Apply();
        AudioManager::PlaySound("get_pack");
        // A currency purchase announces the currency and not AddProfitProp, so the event handler
        // would not hide the button; it has to be done here.
        RefreshBuyBtn();
        return;
    }
    // The action is captured by value because the item may be destroyed before the store answers.
    // The button needs no callback: the paid Apply announces AddProfitProp.
    PayForGoods(m_PurchaseId, "building", [building = m_Building] { return building.Apply(); });
}

void UIShopBuildingItem::RefreshBuyBtn() {
    shoptext::SetShown(m_BuyBtn, !GlobalData::Instance().RecordSave.GetShopBulidingBuy(m_Building.BuildId));
}

// Gift packs announce AddProfitProp too, after marking their buildings owned, so a building
// received that way also loses its buy button here.
void UIShopBuildingItem::OnUpdateGamePropCount(const std::any& arg) {
    if (ShopEventNumber<GameProp>(arg) == ToInt(GameProp::AddProfitProp)) {
        RefreshBuyBtn();
    }
}
