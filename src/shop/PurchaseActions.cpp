/*
 * Applies the shop's purchases to the save: gold for gems, buildings, offline managers and gifts.
 * Each Apply repeats its own Check and returns a refusal before changing anything; after that it
 * writes the counts and ownership flags and announces the changed props. The flags are what make a
 * second purchase of the same item fail, and a gift sets the flags of the managers and buildings
 * it contains. GrantPurchasedProp has no check and simply adds.
 */
#include "shop/PurchaseActions.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"

#include <any>
#include <string>

namespace {

using GameDefine::GameProp;

RecordSaveData& Save() {
    return GlobalData::Instance().RecordSave;
}

void Announce(GameProp prop) {
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
}

ActionCheck Affordable(GameProp prop, std::int32_t price) {
    // A balance equal to the price passes. On success the price is reported in Cost, but taking it
    // is left to the caller's Apply.
    if (Save().GetGamePropCount(prop) < Decimal(price)) {
        return ActionCheck::Refuse(
            ActionRefusal::NotEnoughProp,
            "fewer than " + std::to_string(price) + " of prop " + std::to_string(ToInt(prop)), prop);
    }
    ActionCheck check;
    check.Cost = {{ToInt(prop), price}};
    return check;
}

ActionCheck Owned(std::string what) {
    return ActionCheck::Refuse(ActionRefusal::AlreadyDone, what + " is owned already");
}

} // namespace

Decimal BuyGoldForGemsAction::HourlyIncome() {
    return GlobalData::GetIncomeFigure() * Decimal(5);
}

Decimal BuyGoldForGemsAction::Gold() const {
    // TimeCount is in seconds. Dividing as Decimal keeps part hours, and the fraction is cut only
    // at the end: 1800 seconds at an income figure of 101 is 0.5 * 505 = 252.5, so 252 gold.
    return (Decimal(TimeCount) / Decimal(3600) * HourlyIncome()).Truncate();
}

ActionCheck BuyGoldForGemsAction::Check() const {
    return Affordable(PriceType, PriceCount);
}

ActionCheck BuyGoldForGemsAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    Save().AddGamePropCount(PriceType, -Decimal(PriceCount));
    Announce(PriceType);
    Save().AddGamePropCount(GameProp::GoldProp, Gold());
    Announce(GameProp::GoldProp);
    return check;
}

ActionCheck BuyShopBuildingAction::Check() const {
    // The table is asked first, so an unknown id is refused as Invalid before ownership or price
    // is looked at.
    if (GlobalData::Instance().ShopBulidConfig.GetData(BuildId) == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   "the building table has no building " + std::to_string(BuildId));
    }
    if (Save().GetShopBulidingBuy(BuildId)) {
        return Owned("building " + std::to_string(BuildId));
    }
    if (ForMoney()) {
        // A building sold for money has no price in props, so the accepted check carries no Cost.
        return {};
    }
    // Apply uses the same cast, so the amount tested here is the amount taken there.
    return Affordable(static_cast<GameProp>(PriceType), static_cast<std::int32_t>(Price));
}

ActionCheck BuyShopBuildingAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    // Set before the event, so a listener that asks already finds the building owned.
    Save().SetShopBulidingBuy(BuildId, true);
    EventManager::Send(GameDefine::ShopBuildBuyEvent, std::any(BuildId));
    // The money branch takes nothing and adds AddIncome to the profit prop; the other branch only
    // takes the price.
    if (ForMoney()) {
        Save().AddGamePropCount(GameProp::AddProfitProp, Decimal(AddIncome));
        Announce(GameProp::AddProfitProp);
    } else {
        const auto currency = static_cast<GameProp>(PriceType);
        Save().AddGamePropCount(currency, -Decimal(static_cast<std::int32_t>(Price)));
        Announce(currency);
    }
    return check;
}

ActionCheck BuyOfflineManagerAction::Check() const {
    // Ownership is the only condition; neither the id nor a price is tested here.
    if (Save().GetOfflineTimeBuy(ManagerId)) {
        return Owned("offline manager " + std::to_string(ManagerId));
    }
    return {};
}

ActionCheck BuyOfflineManagerAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    // Once this is set, Check refuses the id, so its OfflineTime is not added by a second Apply.
    Save().SetOfflineTimeBuy(ManagerId, true);
    Save().AddGamePropCount(GameProp::OfflineTimeProp, Decimal(OfflineTime));
    Announce(GameProp::OfflineTimeProp);
    return check;
}

ActionCheck BuyGiftAction::Check() const {
    if (Save().GetShopGiftBuy(GiftId)) {
        return Owned("gift " + std::to_string(GiftId));
    }
    return {};
}

ActionCheck BuyGiftAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    Save().AddGamePropCount(GameProp::GemstoneProp, Decimal(GemsCount));
    Save().AddGamePropCount(GameProp::OfflineTimeProp, Decimal(OfflineTime));
    Save().AddGamePropCount(GameProp::AddProfitProp, Decimal(Profit));
    // Only marks the managers as owned, which makes BuyOfflineManagerAction refuse them later. The
    // gift's time was added above as one sum, whatever the list holds.
    for (const CompensateGems& manager : OfflineTimeList) {
        Save().SetOfflineTimeBuy(manager.Id, true);
    }
    for (const CompensateGems& building : BuildList) {
        // A building the player already has is left alone, so its purchase event is not sent a
        // second time.
        if (!Save().GetShopBulidingBuy(building.Id)) {
            Save().SetShopBulidingBuy(building.Id, true);
            EventManager::Send(GameDefine::ShopBuildBuyEvent, std::any(building.Id));
        }
    }
    Save().SetShopGiftBuy(GiftId, true);
    // Held back until the counts and flags are all written, so these listeners see the complete
    // gift.
    Announce(GameProp::GemstoneProp);
    Announce(GameProp::OfflineTimeProp);
    Announce(GameProp::AddProfitProp);
    return check;
}

// Adds on every call, with no record of earlier grants; the caller must call it once per purchase.
void GrantPurchasedProp(GameProp prop, std::int32_t count) {
    Save().AddGamePropCount(prop, Decimal(count));
    Announce(prop);
}
