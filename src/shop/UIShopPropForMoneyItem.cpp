/*
 * Sells a number of one prop through the platform's store. The two derived kinds read their own
 * field names into the shared m_Prop, m_Count and m_PriceValue, and the base class does the rest
 * without knowing which kind it is. Configure has to come before Awake, which uses the paths, and
 * Start, which shows the numbers.
 */
#include "shop/UIShopPropForMoneyItem.h"

#include "audio/AudioManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "shop/PurchaseActions.h"
#include "shop/ShopText.h"

void UIShopPropForMoneyItem::ConfigureCommon(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_PurchaseId", m_PurchaseId);
    f::Read(fields, "m_BuyBtn", m_BuyBtnPath);
    f::Read(fields, "m_CountText", m_CountTextPath);
    f::Read(fields, "m_PriceText", m_PriceTextPath);
}

// No prop is read here: gems rely on m_Prop keeping its initial value, GemstoneProp.
void UIShopGemsItem::Configure(const engine::Json& fields) {
    ConfigureCommon(fields);
    engine::ui::fields::Read(fields, "m_GemsCount", m_Count);
    engine::ui::fields::Read(fields, "m_Price", m_PriceValue);
}

void UIShopAdsGoldItem::Configure(const engine::Json& fields) {
    ConfigureCommon(fields);
    // Starts from the current prop, because the field is read as a number and cast back
    // afterwards.
    int prop = ToInt(m_Prop);
    engine::ui::fields::Read(fields, "m_GoldType", prop);
    m_Prop = static_cast<GameDefine::GameProp>(prop);
    engine::ui::fields::Read(fields, "m_GoldCount", m_Count);
    engine::ui::fields::Read(fields, "m_PriceCount", m_PriceValue);
}

void UIShopPropForMoneyItem::Awake() {
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_BuyBtnPath, "shop item")) {
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_CountText = engine::ObjectAt(*Owner(), m_CountTextPath, "shop item");
    m_PriceText = engine::ObjectAt(*Owner(), m_PriceTextPath, "shop item");
}

void UIShopPropForMoneyItem::Start() {
    shoptext::Show(m_CountText, "+" + shoptext::Count(m_Count));
    shoptext::Show(m_PriceText, shoptext::Dollars(m_PriceValue));
}

void UIShopPropForMoneyItem::OnClickedBuyBtn() {
    AudioManager::PlaySound("click_button");
    // Granted even when the shop has closed before the store answers: the player has paid.
    Platform::Pay(m_PurchaseId, [prop = m_Prop, count = m_Count](const std::string&) {
        // Runs from the callback given to the store, so the click itself grants nothing. It uses
        // copies of the prop and count and does not touch this item, which may be gone by then.
        AudioManager::PlaySound("get_gem");
        GrantPurchasedProp(prop, count);
    });
}
