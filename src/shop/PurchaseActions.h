#pragma once

#include "core/PlayerAction.h"
#include "data/GameDefine.h"

#include <cstdint>
#include <vector>

// Buyable things of the shop other than chests. The real-money ones have no price to check: their
// Apply is the goods, run by the purchase callback of Platform::Pay.

// Gold worth TimeCount seconds of the airport's hourly income, for a currency (gems).
struct BuyGoldForGemsAction {
    std::int32_t TimeCount = 0;
    GameDefine::GameProp PriceType = GameDefine::GameProp::GemstoneProp;
    std::int32_t PriceCount = 0;

    // The hourly income that offline profit also pays: the income figure times 5.
    static Decimal HourlyIncome();
    // TimeCount / 3600 of the hourly income, whole gold.
    Decimal Gold() const;

    // Refuses (NotEnoughProp, the currency) a price that cannot be paid; costs the price.
    ActionCheck Check() const;
    // Does it when Check allows: takes the price, adds the gold, "UpdateGamePropCount" for the
    // currency and then for GoldProp.
    ActionCheck Apply() const;
};

// A special building that raises income. PriceType 0 is real money.
struct BuyShopBuildingAction {
    std::int32_t BuildId = 0;
    // Income bonus in percent.
    std::int32_t AddIncome = 0;
    std::int32_t PriceType = 0;
    float Price = 0.0f;

    bool ForMoney() const { return PriceType == 0; }
    // A building the building table lacks (Invalid); an owned one (AlreadyDone); for a currency, a
    // price that cannot be paid (NotEnoughProp). The currency price is the whole part of Price.
    ActionCheck Check() const;
    // Does it when Check allows: marks it owned and sends "ShopBuildBuy" with the id. Bought for
    // money it adds AddIncome to AddProfitProp and announces that prop; bought for a currency it
    // takes the price and announces the currency, and the income bonus is not added.
    ActionCheck Apply() const;
};

// An offline manager: more hours of offline profit, bought for money.
struct BuyOfflineManagerAction {
    std::int32_t ManagerId = 0;
    std::int32_t OfflineTime = 0;

    // An owned manager (AlreadyDone).
    ActionCheck Check() const;
    // Marks it owned, adds OfflineTime hours to OfflineTimeProp and announces it.
    ActionCheck Apply() const;
};

// One of the listed extras of a gift pack: a building or an offline manager by id.
struct CompensateGems {
    std::int32_t Id = 0;
    std::int32_t GemsCount = 0;
};

// A gift pack, bought for money once.
struct BuyGiftAction {
    std::int32_t GiftId = 0;
    std::int32_t GemsCount = 0;
    // Offline limit in hours and income bonus in percent.
    std::int32_t OfflineTime = 0;
    std::int32_t Profit = 0;
    std::vector<CompensateGems> BuildList;
    std::vector<CompensateGems> OfflineTimeList;

    // An owned gift (AlreadyDone).
    ActionCheck Check() const;
    // Does it when Check allows: adds the gems, offline hours and income bonus; marks each listed
    // manager and building owned unless it is already ("ShopBuildBuy" for each building it adds, so
    // the airport shows it); marks the gift owned; "UpdateGamePropCount" for GemstoneProp,
    // OfflineTimeProp and AddProfitProp.
    ActionCheck Apply() const;
};

// Gems or another prop for money: adds Count of Prop and announces it.
void GrantPurchasedProp(GameDefine::GameProp prop, std::int32_t count);
