/*
 * Sells one kind of plane chest and shows what the next one costs. The button and the quick key
 * event both lead to OnClickedBuyBtn, so a chest is opened the same way from either.
 * m_Chest.Apply() does the opening, and its result feeds the shortage dialog and the plane reveal.
 * The price is drawn in Start and again after each attempt.
 */
#include "shop/UIShopPlaneBoxItem.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "shop/ShopEventArg.h"
#include "shop/ShopReveal.h"
#include "shop/ShopText.h"

using GameDefine::GameProp;

void UIShopPlaneBoxItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    // The three enums are read through ints, each starting from the value the action already has.
    int chest = ToInt(m_Chest.ChestType);
    int key = ToInt(m_Chest.KeyType);
    int gold = ToInt(m_Chest.GoldType);
    f::Read(fields, "m_ChestType", chest);
    f::Read(fields, "m_KeyType", key);
    f::Read(fields, "m_GoldType", gold);
    m_Chest.ChestType = static_cast<GameDefine::ShopChest>(chest);
    m_Chest.KeyType = static_cast<GameProp>(key);
    m_Chest.GoldType = static_cast<GameProp>(gold);
    f::Read(fields, "m_KeyCount", m_Chest.KeyCount);
    f::Read(fields, "m_GoldCount", m_Chest.GoldCount);
    f::Read(fields, "m_BuyBtn", m_BuyBtnPath);
    f::Read(fields, "m_GoldIconImg", m_GoldIconImgPath);
    f::Read(fields, "m_GoldCountText", m_GoldCountTextPath);
}

void UIShopPlaneBoxItem::Awake() {
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_BuyBtnPath, "plane box item")) {
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_GoldIconImg = engine::ObjectAt(*Owner(), m_GoldIconImgPath, "plane box item");
    m_GoldCountText = engine::ObjectAt(*Owner(), m_GoldCountTextPath, "plane box item");
}

void UIShopPlaneBoxItem::OnEnable() {
    // Guards against a second subscription when the object is enabled again, which would open two
    // chests for one event.
    if (!m_Subscribed) {
        m_Subscribed = true;
        EventManager::Add(GameDefine::ShopChestQuickKey, this, &UIShopPlaneBoxItem::OnShopChestQuickKey);
    }
}

void UIShopPlaneBoxItem::OnDestroy() {
    EventManager::Remove(GameDefine::ShopChestQuickKey, this, &UIShopPlaneBoxItem::OnShopChestQuickKey);
}

void UIShopPlaneBoxItem::Start() {
    ShowPrice();
}

void UIShopPlaneBoxItem::ShowPrice() {
    // One answer picks both the icon and the number, so a key icon cannot appear beside a gold
    // price.
    const bool keys = m_Chest.PaysWithKeys();
    shoptext::ShowIcon(m_GoldIconImg, std::to_string(ToInt(keys ? m_Chest.KeyType : m_Chest.GoldType)));
    shoptext::Show(m_GoldCountText, shoptext::Count(keys ? m_Chest.KeyCount : m_Chest.GoldCount));
}

void UIShopPlaneBoxItem::OnClickedBuyBtn() {
    AudioManager::PlaySound("click_button");
    const ChestOpening opening = m_Chest.Apply();
    // The dialog does not end the handler: the refused opening is still passed to
    // RevealChestPlane, and the price is redrawn.
    if (opening.Check.Refusal == ActionRefusal::NotEnoughProp) {
        shoptext::ShowShortage(ToInt(opening.Check.MissingProp));
    }
    RevealChestPlane(opening);
    // Opening may have used up the keys. If a chest takes 1 key and the player held 1, the price
    // now changes from keys to gold.
    ShowPrice();
}

void UIShopPlaneBoxItem::OnShopChestQuickKey(const std::any& arg) {
    // The event carries a chest number, and items selling another chest ignore it.
    if (ShopEventNumber<GameDefine::ShopChest>(arg) == ToInt(m_Chest.ChestType)) {
        OnClickedBuyBtn();
    }
}
