/*
 * Sells one gift pack for money. Configure collects the contents from the prefab into a single
 * gift action, which then answers whether the pack can still be bought and grants it once the
 * store confirms. The button is visible only while that action's Check passes, so it is refreshed
 * at the start and again after a successful grant.
 */
#include "shop/UIShopGiftItem.h"

#include "audio/AudioManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopText.h"

namespace {

// A missing key gives an empty list silently, while a value that is not an array also logs a
// warning. Either way the gift stays usable, just without these extras.
std::vector<CompensateGems> ReadCompensateList(const engine::Json& fields, std::string_view key) {
    std::vector<CompensateGems> list;
    const auto found = fields.find(key);
    if (found == fields.end()) {
        return list;
    }
    if (!found->is_array()) {
        engine::LogWarning(std::string("a gift item's ") + std::string(key) + " is not a list");
        return list;
    }
    for (const engine::Json& entry : *found) {
        CompensateGems item;
        engine::ui::fields::Read(entry, "Id", item.Id);
        engine::ui::fields::Read(entry, "GemsCount", item.GemsCount);
        list.push_back(item);
    }
    return list;
}

} // namespace

void UIShopGiftItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_GiftId", m_Gift.GiftId);
    f::Read(fields, "m_GemsCount", m_Gift.GemsCount);
    f::Read(fields, "m_OfflineTime", m_Gift.OfflineTime);
    f::Read(fields, "m_Profit", m_Gift.Profit);
    m_Gift.BuildList = ReadCompensateList(fields, "m_BuildList");
    m_Gift.OfflineTimeList = ReadCompensateList(fields, "m_OfflineTimeList");
    f::Read(fields, "m_Price", m_Price);
    f::Read(fields, "m_PurchaseId", m_PurchaseId);
    f::Read(fields, "m_BuyBtn", m_BuyBtnPath);
    f::Read(fields, "m_GemsCountText", m_GemsCountTextPath);
    f::Read(fields, "m_PriceText", m_PriceTextPath);
}

void UIShopGiftItem::Awake() {
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_BuyBtnPath, "gift item")) {
        m_BuyBtn = buy->Owner();
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_GemsCountText = engine::ObjectAt(*Owner(), m_GemsCountTextPath, "gift item");
    m_PriceText = engine::ObjectAt(*Owner(), m_PriceTextPath, "gift item");
}

void UIShopGiftItem::Start() {
    shoptext::Show(m_GemsCountText, std::to_string(m_Gift.GemsCount));
    shoptext::Show(m_PriceText, shoptext::Dollars(m_Price));
    RefreshBuyBtn();
}

void UIShopGiftItem::OnClickedBuyBtn() {
    // Checked again at the click, because the pack may have become owned since the button was last
    // refreshed.
    if (!m_Gift.Check().Ok()) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // The grant works on its own copy of the gift and so does not depend on this item. The
    // follow-up touches the button and therefore asks first whether the item still lives; by then
    // the gift is marked owned, so the refresh hides the button.
    PayForGoods(
        m_PurchaseId, "gift", [gift = m_Gift] { return gift.Apply(); },
        [life = Life(), this] {
            if (life.IsAlive()) {
                RefreshBuyBtn();
            }
        });
}

void UIShopGiftItem::RefreshBuyBtn() {
    // The button is missing when Awake did not find it; the item then still shows its texts but
    // cannot be clicked.
    if (m_BuyBtn != nullptr) {
        m_BuyBtn->SetActive(m_Gift.Check().Ok());
    }
}
