/*
 * Sells one gold offer in the shop. Configure stores the offer and the object paths, Awake turns
 * the paths into objects and hooks the button, and Start writes the texts, so they have to run in
 * that order. A click leaves the purchase to m_Gold.Apply() and chooses the shortage dialog or the
 * reward sound by its result.
 */
#include "shop/UIShopGoldItem.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "shop/ShopText.h"

void UIShopGoldItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    // The field is read as a plain number, so the enum passes through an int that starts from its
    // current value.
    int price = ToInt(m_Gold.PriceType);
    f::Read(fields, "m_PriceType", price);
    m_Gold.PriceType = static_cast<GameDefine::GameProp>(price);
    f::Read(fields, "m_PriceCount", m_Gold.PriceCount);
    f::Read(fields, "m_TimeCount", m_Gold.TimeCount);
    f::Read(fields, "m_Index", m_Index);
    f::Read(fields, "m_BuyBtn", m_BuyBtnPath);
    f::Read(fields, "m_TimeText", m_TimeTextPath);
    f::Read(fields, "m_PriceIcon", m_PriceIconPath);
    f::Read(fields, "m_PriceText", m_PriceTextPath);
}

void UIShopGoldItem::Awake() {
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_BuyBtnPath, "gold item")) {
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_TimeText = engine::ObjectAt(*Owner(), m_TimeTextPath, "gold item");
    m_PriceIcon = engine::ObjectAt(*Owner(), m_PriceIconPath, "gold item");
    m_PriceText = engine::ObjectAt(*Owner(), m_PriceTextPath, "gold item");
}

void UIShopGoldItem::Start() {
    shoptext::Show(m_TimeText, GlobalData::GetLanguage("ShopGold_" + std::to_string(m_Index)));
    shoptext::ShowIcon(m_PriceIcon, std::to_string(ToInt(m_Gold.PriceType)));
    shoptext::Show(m_PriceText, shoptext::Count(m_Gold.PriceCount));
}

void UIShopGoldItem::OnClickedBuyBtn() {
    AudioManager::PlaySound("click_button");
    const ActionCheck check = m_Gold.Apply();
    // Any refusal is shown as a shortage of the price prop, and the reward sound is skipped.
    if (!check.Ok()) {
        shoptext::ShowShortage(ToInt(m_Gold.PriceType));
        return;
    }
    AudioManager::PlaySound("get_gem");
}
