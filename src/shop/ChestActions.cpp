/*
 * Carries out the shop's chest openings and the plane package that can follow them. An action's
 * Apply runs its Check first, then records the chest type, takes the payment and calls OpenChest,
 * which draws the plane and adds it to the save. What happens after a reveal rests on state shared
 * through GlobalData: ShopChestValue, IsUseKeyChest and the PayPlaneList queue, along with the
 * saved package flag.
 */
#include "shop/ChestActions.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "engine/Log.h"

#include <any>
#include <iterator>
#include <string>

namespace {

using GameDefine::GameProp;

RecordSaveData& Save() {
    return GlobalData::Instance().RecordSave;
}

bool Holds(GameProp prop, std::int32_t count) {
    // Holding exactly the required count is enough.
    return Save().GetGamePropCount(prop) >= Decimal(count);
}

// Takes the price and tells the counters and badges.
void Take(GameProp prop, std::int32_t count) {
    // The count changes before the event goes out, so listeners that read it get the new amount.
    Save().AddGamePropCount(prop, -Decimal(count));
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
}

std::string PropName(GameProp prop) {
    return "prop " + std::to_string(ToInt(prop));
}

// Builds an accepted check that carries its price; nothing is taken until Apply.
ActionCheck Costing(GameProp prop, std::int32_t count) {
    ActionCheck check;
    check.Cost = {{ToInt(prop), count}};
    return check;
}

} // namespace

std::int32_t OpenChest(GameDefine::ShopChest chest) {
    GlobalData& hub = GlobalData::Instance();
    const std::int32_t plane = hub.ShopBoxConfig.GetRandomPlane(ToInt(chest), true);
    // Plane 0 means that the draw found nothing; the fleet and the ChestsOpened counter then stay
    // as they were.
    if (plane == 0) {
        engine::LogError("chest " + std::to_string(ToInt(chest)) + " of the chest table names no plane");
        return 0;
    }
    hub.RecordSave.AddPlaneCount(plane, 1);
    ++hub.ChestsOpened;
    return plane;
}

BuyType FreeChestAction::CurrentWay(GameProp keyType, std::int32_t keyCount) {
    // The order is the priority. With a keyCount of 1, a player past the free allowance gets Key
    // while holding one key and Video when holding none, whether or not the countdown is running.
    if (Save().GetShopFreeChestTimes() < GameDefine::ShopFreeMax) {
        return BuyType::Free;
    }
    return Holds(keyType, keyCount) ? BuyType::Key : BuyType::Video;
}

std::int32_t FreeChestAction::VideoWaitSeconds() {
    return ToolHelper::GetTimeDifference(engine::Ticks(Save().GetShopFreeChestTime()));
}

ActionCheck FreeChestAction::Check() const {
    // Way was set by the caller and may be out of date by now, so each way's condition is tested
    // again here.
    switch (Way) {
    case BuyType::Free:
        if (Save().GetShopFreeChestTimes() >= GameDefine::ShopFreeMax) {
            return ActionCheck::Refuse(ActionRefusal::AlreadyDone, "the free chests of today are taken");
        }
        return {};
    case BuyType::Key:
        if (!Holds(KeyType, KeyCount)) {
            return ActionCheck::Refuse(ActionRefusal::NotEnoughProp,
                                       "fewer than " + std::to_string(KeyCount) + " of " + PropName(KeyType),
                                       KeyType);
        }
        return Costing(KeyType, KeyCount);
    case BuyType::Video:
        // A stored time of 0 means that no countdown was started, so the wait is not consulted.
        if (Save().GetShopFreeChestTime() > 0 && VideoWaitSeconds() > 0) {
            return ActionCheck::Refuse(ActionRefusal::Busy, "the video chest is counting down");
        }
        return {};
    }
    return ActionCheck::Refuse(ActionRefusal::Invalid, "no such way to pay the free chest");
}

ChestOpening FreeChestAction::Apply() const {
    // Starts with PlaneId 0, which a refused opening returns unchanged. Nothing is written before
    // the check has passed.
    ChestOpening opening{Check()};
    if (!opening.Check.Ok()) {
        return opening;
    }
    GlobalData& hub = GlobalData::Instance();
    hub.ShopChestValue = ToInt(ChestType);
    switch (Way) {
    case BuyType::Free:
        Save().AddShopFreeChestTimes(1);
        break;
    case BuyType::Key:
        // Remembered for TakePlanePackageOffer, which makes no offer until a key has opened a
        // chest.
        hub.IsUseKeyChest = true;
        Take(KeyType, KeyCount);
        break;
    case BuyType::Video:
        Save().SetShopFreeChestTime(ToolHelper::GetTimeDifference(GameDefine::ShopFreeTimeStep));
        GlobalData::InitShopTimer();
        break;
    }
    // Comes after the payment. A passing Check together with PlaneId 0 tells the caller that the
    // table named no plane.
    opening.PlaneId = OpenChest(ChestType);
    EventManager::Send(GameDefine::ShopFreeChestTimerChange);
    return opening;
}

bool BuyChestAction::PaysWithKeys() const {
    return Holds(KeyType, KeyCount);
}

ActionCheck BuyChestAction::Check() const {
    // Keys take precedence even when the currency would also suffice.
    if (PaysWithKeys()) {
        return Costing(KeyType, KeyCount);
    }
    if (Holds(GoldType, GoldCount)) {
        return Costing(GoldType, GoldCount);
    }
    // The message names both prices, but the refusal carries GoldType as the prop that is short.
    return ActionCheck::Refuse(ActionRefusal::NotEnoughProp,
                               "neither " + std::to_string(KeyCount) + " of " + PropName(KeyType) + " nor " +
                                   std::to_string(GoldCount) + " of " + PropName(GoldType),
                               GoldType);
}

ChestOpening BuyChestAction::Apply() const {
    ChestOpening opening{Check()};
    if (!opening.Check.Ok()) {
        return opening;
    }
    GlobalData& hub = GlobalData::Instance();
    hub.ShopChestValue = ToInt(ChestType);
    // Asked again before anything is taken, so the answer matches the price that Check reported.
    if (PaysWithKeys()) {
        hub.IsUseKeyChest = true;
        Take(KeyType, KeyCount);
    } else {
        Take(GoldType, GoldCount);
    }
    opening.PlaneId = OpenChest(ChestType);
    return opening;
}

bool TakePlanePackageOffer() {
    // Both conditions are tested before the flag is set, so a call made too early does not use up
    // the offer.
    if (!GlobalData::Instance().IsUseKeyChest || Save().GetPlanePackageState()) {
        return false;
    }
    Save().SetPlanePackageState(true);
    return true;
}

std::vector<std::int32_t> GrantPlanePackage() {
    GlobalData& hub = GlobalData::Instance();
    std::vector<std::int32_t> planes;
    // The senior chest is listed twice on purpose: each entry is one draw, and the order here is
    // the order of the reveals.
    for (const auto chest : {GameDefine::ShopChest::SeniorChest, GameDefine::ShopChest::SeniorChest,
                             GameDefine::ShopChest::BoutiqueChest}) {
        const std::int32_t plane = hub.ShopBoxConfig.GetRandomPlane(ToInt(chest));
        if (plane == 0) {
            engine::LogError("chest " + std::to_string(ToInt(chest)) + " has no plane for the plane package");
            // A failed draw is skipped and the rest are still granted, so the result can hold
            // fewer than three planes.
            continue;
        }
        hub.RecordSave.AddPlaneCount(plane, 1);
        hub.PayPlaneList.push_back(plane);
        planes.push_back(plane);
    }
    return planes;
}

// Takes from the front, so planes come out in the order they were granted: a queue of 7, 9, 12
// gives 7, 9, 12 and then 0.
std::int32_t NextPlanePackageReveal() {
    std::vector<std::int32_t>& queue = GlobalData::Instance().PayPlaneList;
    if (queue.empty()) {
        return 0;
    }
    const std::int32_t plane = queue.front();
    queue.erase(queue.begin());
    return plane;
}

QuickOpenOffer QuickOpenAfter(std::int32_t chestValue) {
    QuickOpenOffer offer;
    constexpr GameProp keys[] = {GameProp::WhiteKey, GameProp::PurpleKey, GameProp::GoldKey};
    // Also catches -1, for which the empty offer is returned; the value is used as an index into
    // keys just below.
    if (chestValue < 0 || chestValue >= static_cast<std::int32_t>(std::size(keys))) {
        return offer;
    }
    const GameProp key = keys[chestValue];
    const Decimal held = Save().GetGamePropCount(key);
    if (held > Decimal(0)) {
        offer.Key = key;
        // Drops any fraction, so 2.7 held shows as 2.
        offer.KeysHeld = held.Truncate().ToInt32();
        return offer;
    }
    // Reached only when no matching key is held; a key always wins over the video.
    offer.Video =
        chestValue == ToInt(GameDefine::ShopChest::BasicsChest) && FreeChestAction::VideoWaitSeconds() <= 0;
    return offer;
}

AfterReveal WhatFollowsReveal() {
    AfterReveal next;
    // A bought package is revealed to its end before the offer is considered. Each call removes
    // one plane from the queue, so call this once per confirmed reveal.
    if (!GlobalData::Instance().PayPlaneList.empty() && Save().GetPlanePackageState()) {
        next.NextPlane = NextPlanePackageReveal();
        return next;
    }
    next.OfferPlanePackage = TakePlanePackageOffer();
    return next;
}
