#pragma once

#include "core/PlayerAction.h"
#include "data/GameDefine.h"

#include <cstdint>
#include <vector>

// What opening a chest gave: the check it passed (or the refusal) and the plane drawn, 0 when
// nothing was opened or the chest table names no plane.
struct ChestOpening {
    ActionCheck Check;
    std::int32_t PlaneId = 0;
};

// Draws a plane from the weighted pick of the chest table for `chest` and adds one to the fleet.
// Every chest path ends here; the reveal panel is the caller's to open.
std::int32_t OpenChest(GameDefine::ShopChest chest);

// How the free chest is paid this time: one of the day's free chests, a white key, or the hourly
// video (or an ad ticket standing in for it).
enum class BuyType : std::int32_t { Free = 0, Key = 1, Video = 2 };

// The shop's first chest: five free a day, then keys, then one video an hour.
struct FreeChestAction {
    BuyType Way = BuyType::Free;
    GameDefine::ShopChest ChestType = GameDefine::ShopChest::BasicsChest;
    GameDefine::GameProp KeyType = GameDefine::GameProp::WhiteKey;
    std::int32_t KeyCount = 1;

    // The way the item offers now: free while the day's allowance lasts, then the key while enough
    // keys are held, then the video.
    static BuyType CurrentWay(GameDefine::GameProp keyType, std::int32_t keyCount);
    // Whole seconds until the next video chest; 0 when it can be taken.
    static std::int32_t VideoWaitSeconds();

    // Free with the allowance used up (AlreadyDone); Key with fewer than KeyCount keys
    // (NotEnoughProp, the key); Video while the countdown runs (Busy). The key way costs the keys.
    ActionCheck Check() const;
    // Does it when Check allows. Free counts the chest; Key marks the run as having used a key and
    // takes the keys ("UpdateGamePropCount" with the key); Video starts the hour's countdown (the
    // caller has shown the video or taken the ticket). Then opens the chest and sends
    // "ShopFreeChestTimerChange".
    ChestOpening Apply() const;
};

// A chest of the shop's plane box items: keys when enough are held, else a currency.
struct BuyChestAction {
    GameDefine::ShopChest ChestType = GameDefine::ShopChest::BasicsChest;
    GameDefine::GameProp KeyType = GameDefine::GameProp::WhiteKey;
    std::int32_t KeyCount = 1;
    GameDefine::GameProp GoldType = GameDefine::GameProp::GemstoneProp;
    std::int32_t GoldCount = 0;

    // True when the keys held cover KeyCount; the item then shows and charges keys.
    bool PaysWithKeys() const;
    // Costs the keys or the currency; refuses with NotEnoughProp naming the currency when neither
    // suffices.
    ActionCheck Check() const;
    // Does it when Check allows: the chest type becomes the one just opened (the reveal offers the
    // matching key), a key opening is remembered for the plane package offer, the price is taken
    // and announced with "UpdateGamePropCount", and the chest is opened.
    ChestOpening Apply() const;
};

// The plane package, offered after a key-opened chest at most once a day. Takes today's offer and
// returns true when it is due: a key has opened a chest in this run and the offer was not made
// today.
bool TakePlanePackageOffer();
// The goods of a bought plane package: two planes of the senior chest's plain list and one of the
// boutique chest's, each added to the fleet and queued in order for the reveal.
std::vector<std::int32_t> GrantPlanePackage();
// The next queued plane package reveal, removed from the queue; 0 when none is left.
std::int32_t NextPlanePackageReveal();

// What the reveal panel offers for opening the next chest at once, after a chest of `chestValue`
// (GlobalData::ShopChestValue; -1 for none): the matching key when one is held (white, purple or
// gold key for chests 0, 1, 2), else for the basic chest the video chest when it is available.
struct QuickOpenOffer {
    GameDefine::GameProp Key = GameDefine::GameProp::NullProp;
    std::int32_t KeysHeld = 0;
    bool Video = false;
};
QuickOpenOffer QuickOpenAfter(std::int32_t chestValue);

// What follows the OK of a reveal: the next plane of a bought plane package (taken off the
// queue), else whether the plane package offer is due (taken for today when it is).
struct AfterReveal {
    std::int32_t NextPlane = 0;
    bool OfferPlanePackage = false;
};
AfterReveal WhatFollowsReveal();
