#pragma once

#include <cstdint>
#include <string_view>

// The game's enumerations, fixed numbers and the names of every event and countdown.
// Enumerations are stored in tables and saves as their numbers.
namespace GameDefine {

enum class AirportModule : std::int32_t {
    NullModule = -1,
    PowerModule = 0,
    SmokingModule = 1,
    RestaurantModule = 2,
    SupermarketModule = 3,
    VipLoungeModule = 4,
    ToiletModule = 5,
    TicketModule = 6,
    SquareModule = 7,
    WaitingModule = 8,
    CheckModule = 9,
    // The airport itself; it shares its name with the enumeration and is referred to as 10.
    AirportModule = 10,
};

enum class AirportModuleState : std::int32_t { NoCreate = 0, Creating = 1, Upgrade = 2 };

enum class MovePathId : std::int32_t { PeopleBusPath = 0, PeopleUpTaxiPath = 1, PeopleDownTaxiPath = 2 };

enum class PeoplePathState : std::int32_t {
    StateNull = 0,
    StateInit = 1,
    StateRank = 2,
    StateChair = 3,
    StateLeave = 4
};

enum class PeopleTargetState : std::int32_t {
    StateNull = 0,
    StateDoor = 1,
    StateTicket = 2,
    StateCheck = 3,
    StateWaiting = 4,
    StateSmoking = 5,
    StateRestaurant = 6,
    StateSupermarket = 7,
    StateVIPLounge = 8,
    StateToilet = 9,
    StateLeave = 10,
    StateBoard = 11,
};

// Ids of the amounts in the progress save and of facility attributes: one number space.
enum class GameProp : std::int32_t {
    NullProp = 0,
    GoldProp = 10000,
    GemstoneProp = 10001,
    RewardGoldProp = 10002,
    DealGoldProp = 10003,
    ConsumeTime = 10004,
    VisitorAmountProp = 10005,
    HourEfficiency = 10006,
    PowerAddProp = 10007,
    PowerSubProp = 10008,
    AdsTicketProp = 10009,
    OfflineTimeProp = 10010,
    AddProfitProp = 10011,
    TransportPeople = 10012,
    AirportGrade = 10013,
    WhiteKey = 10014,
    PurpleKey = 10015,
    GoldKey = 10016,
    AddGoldProp = 10017,
};

enum class PlaneMastery : std::int32_t {
    NotNull = 0,
    Business = 1,
    Sightseeing = 2,
    LongDistance = 3,
    Intercity = 4
};

enum class PlaneLines : std::int32_t { NotNull = 0, Normal0 = 1, Normal1 = 2, Normal2 = 3, Normal3 = 4 };

enum class PlaneGrade : std::int32_t { Green = 0, Blue = 1, Purple = 2 };

enum class ShopChest : std::int32_t { BasicsChest = 0, SeniorChest = 1, BoutiqueChest = 2 };

// Real seconds per game minute: a game day of 1440 minutes lasts 720 s.
inline constexpr float GameTimeRatio = 0.5f;
// Cap of the ads profit boost, in minutes.
inline constexpr int MaxAdsProfitTime = 120;
inline constexpr int MaxAdsProfitStep = 6;
// Seconds after the first boost video until the boost's video counter resets.
inline constexpr int AdsProfitResetTime = 43200;
// Seconds of absence beyond which offline profit is offered.
inline constexpr int OffLineTime = 60;
// Seats per plane.
inline constexpr int PlaneMaxPeople = 40;
inline constexpr int GroceryStallGold = 5;
inline constexpr int ShopFreeMax = 5;
inline constexpr int ShopFreeTimeStep = 3600;
inline constexpr int UpgradeMaxVideoTimes = 4;
inline constexpr int VideoTipsTime = 600;
inline constexpr int RateUsGrade = 100;

// Event names of the event bus.
inline constexpr std::string_view ReadtGameStart = "ReadtGameStart";
inline constexpr std::string_view ClickRoomPartEvent = "ClickRoomPart";
inline constexpr std::string_view CameraMoveShowEvent = "CameraMoveShow";
inline constexpr std::string_view CameraMoveResetEvent = "CameraMoveReset";
inline constexpr std::string_view CameraMoveToEvent = "CameraMoveTo";
// Argument: the scene object to keep in view, or none (a null object) to stop following.
inline constexpr std::string_view CameraFollowEvent = "CameraFollow";
inline constexpr std::string_view OpenUpgradeUiEvent = "OpenUpGradeUi";
inline constexpr std::string_view CloseUpgradeUIEvent = "CloseUpgradeUIEvent";
inline constexpr std::string_view AirportPartUpgradeEvent = "AirportPartUpgrade";
inline constexpr std::string_view UpgradeUISelectChangeEvent = "UpgradeUISelectChange";
inline constexpr std::string_view ModuleBuildEvent = "ModuleBuild";
inline constexpr std::string_view ModuleBuildStartEvent = "ModuleBuildStart";
inline constexpr std::string_view ModuleBuildDestroyEvent = "ModuleBuildDestroy";
inline constexpr std::string_view UpdateGamePropCountEvent = "UpdateGamePropCount";
inline constexpr std::string_view UpdateAstarPathEvent = "UpdateAstarPath";
inline constexpr std::string_view GuideCreateBusEvent = "GuideCreateBus";
inline constexpr std::string_view GuideNextEvent = "GuideNext";
inline constexpr std::string_view GuideStartGameEvent = "GuideStartGameEvent";
inline constexpr std::string_view AddSpeedTimeEvent = "AddSpeedTime";
inline constexpr std::string_view AdditionalPeopleEvent = "AdditionalPeople";
inline constexpr std::string_view CreatePeopleEvent = "CreatePeople";
inline constexpr std::string_view ClearPeopleEvent = "ClearPeople";
inline constexpr std::string_view PeopleTargetStateChangeEvent = "PeopleTargetStateChange";
inline constexpr std::string_view CreatePlaneEvent = "CreatePlane";
inline constexpr std::string_view PlaneLandsEvent = "PlaneLands";
inline constexpr std::string_view PlaneFlyEvent = "PlaneFly";
inline constexpr std::string_view RewardGoldPropEvent = "RewardGoldProp";
inline constexpr std::string_view PlaneGoldPropEvent = "PlaneGoldProp";
inline constexpr std::string_view PlaneMasteryChangeEvent = "PlaneMasteryChange";
inline constexpr std::string_view PlaneStarChangeEvent = "PlaneStarChangeEvent";
inline constexpr std::string_view PlaneLineChangeEvent = "PlaneLineChange";
inline constexpr std::string_view UIShow3DPlaneEvent = "UIShow3DPlane";
inline constexpr std::string_view UIHide3DPlaneEvent = "UIHide3DPlane";
inline constexpr std::string_view AdsProfitUpdateEvent = "AdsProfitUpdate";
inline constexpr std::string_view ShopBuildBuyEvent = "ShopBuildBuy";
inline constexpr std::string_view TaskClaimChangEvent = "TaskClaimChang";
inline constexpr std::string_view ToiletDoorChangeEvent = "ToiletDoorChange";
inline constexpr std::string_view OfflineProfitEvent = "OfflineProfit";
inline constexpr std::string_view ShowShortTipsEvent = "ShowShortTips";
inline constexpr std::string_view RateUsEvent = "RateUs";
inline constexpr std::string_view ShopFreeChestTimerChange = "ShopFreeChestTimerChange";
inline constexpr std::string_view ShopChestQuickVideo = "ShopChestQuickVideo";
inline constexpr std::string_view ShopChestQuickKey = "ShopChestQuickKey";
inline constexpr std::string_view CloseUpgradeTips = "CloseUpgradeTips";
inline constexpr std::string_view UpdateLanguageEvent = "UpdateLanguage";
inline constexpr std::string_view UpdateLinesEvent = "UpdateLines";
// The open upgrade panel closes and takes the player to the module in GlobalData::DemandGo, as its
// requirement banner's Go button does.
inline constexpr std::string_view UpgradeGoToDemandEvent = "UpgradeGoToDemand";

// Names of the countdowns of the timer manager. A module's construction timer is
// ModuleBuildTimer followed by the module number in decimal.
inline constexpr std::string_view ModuleBuildTimer = "ModuleBuildTimer";
inline constexpr std::string_view AdsProfitTimer = "AdsProfitTimer";
inline constexpr std::string_view AdsProfitResetTimer = "AdsProfitResetTimer";
inline constexpr std::string_view ShopFreeChestTimer = "ShopFreeChestTimer";

} // namespace GameDefine

// Converts an enumeration to the number it is stored as.
template <typename Enum>
constexpr std::int32_t ToInt(Enum value) {
    return static_cast<std::int32_t>(value);
}
