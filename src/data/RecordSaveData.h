/*
 * Holds the player's progress as one RecordData tree inside a SaveFile and gives the game keyed
 * access to it. Most accessors are thin wrappers: they find the entry for a key, appending a
 * default one when it is missing, and then read or change one field. Reading can therefore grow a
 * list, which is why many getters are not const. Changes reach the disk through Save or SaveSoon,
 * or through SetOfflineTime when asked. The plane table should be set with UsePlaneTable before
 * planes are looked up, since a new plane entry copies its first values from it.
 */
#pragma once

#include "data/PlaneConfigData.h"
#include "data/SaveFile.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// The player's whole progress ("RecordData.json"). Changes stay in memory until Save().
class RecordSaveData {
public:
    // One facility part, keyed by Module, Id and Index together. Id 0 with Index 0 is the module's
    // main part, whose CreateState decides whether the module's services can open.
    struct UpgradeData {
        std::int32_t Module = 0;
        std::int32_t Id = 0;
        std::int32_t Index = 0;
        // An entry appended by a mere look-up starts as NoCreate at level 0, so its presence in
        // the list does not mean that the part was built.
        GameDefine::AirportModuleState CreateState = GameDefine::AirportModuleState::NoCreate;
        // Independent of CreateState: changing one leaves the other alone. The passenger checks
        // treat a service part at level 0 as absent.
        std::int32_t Level = 0;
        // When the running construction ends, in ticks; 0 when none runs.
        std::int64_t BuildTime = 0;
        // Counted per part. Setting a new BuildTime does not reset it; that takes a
        // SetBuildVideoTimes call.
        std::int32_t VideoTimes = 0;
        // The member names serve as keys of the saved JSON, so renaming a member here breaks the
        // match with existing saves.
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(UpgradeData, Module),    JSON_FIELD(UpgradeData, Id),
                              JSON_FIELD(UpgradeData, Index),     JSON_FIELD(UpgradeData, CreateState),
                              JSON_FIELD(UpgradeData, Level),     JSON_FIELD(UpgradeData, BuildTime),
                              JSON_FIELD(UpgradeData, VideoTimes)};
        }
    };
    // Unlike the Decimal amounts of props and tasks, the count here is a float.
    struct IdCountF {
        std::int32_t Id = 0;
        float Count = 0.0f;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(IdCountF, Id), JSON_FIELD(IdCountF, Count)};
        }
    };
    // Groups the id and count pairs of one module; it is used only by PartLevelUpAttrTotal.
    struct LevelUpAttr {
        std::int32_t Module = 0;
        std::vector<IdCountF> PartLevelUpAttr;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LevelUpAttr, Module), JSON_FIELD(LevelUpAttr, PartLevelUpAttr)};
        }
    };
    // One entry per plane type, not per aircraft: CountValue says how many copies there are. An
    // entry can exist for a plane the player does not have, because GetPlaneCount and the other
    // getters create it with a count of 0.
    struct PlaneData {
        std::int32_t Id = 0;
        // Copied from the plane table when the entry is created and from then on read from the
        // save; SetPlaneMastery can replace it.
        std::int32_t MasteryValue = 0;
        std::int32_t StarCount = 0;
        // The route recorded on the plane itself. The timetable stores the link separately, from
        // slot to plane, and setting one side does not update the other.
        std::int32_t LineValue = 0;
        std::int32_t CountValue = 0;
        // Copied from the plane table at creation, so a later change to the table does not reach
        // entries that already exist.
        std::int32_t GradeValue = 0;
        // The time that goes with LineValue, likewise set apart from the timetable's own slots.
        std::int32_t TimeValue = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PlaneData, Id),         JSON_FIELD(PlaneData, MasteryValue),
                              JSON_FIELD(PlaneData, StarCount),  JSON_FIELD(PlaneData, LineValue),
                              JSON_FIELD(PlaneData, CountValue), JSON_FIELD(PlaneData, GradeValue),
                              JSON_FIELD(PlaneData, TimeValue)};
        }
    };
    // The lock entry of one route, keyed by Line.
    struct LineLock {
        std::int32_t Line = 0;
        // True means unlocked, despite the type's name: the unlock count and the unlock list take
        // the entries where this is set. A route without an entry reads as locked.
        bool State = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LineLock, Line), JSON_FIELD(LineLock, State)};
        }
    };
    // One slot of a route's timetable, keyed by its time within that route.
    struct PlaneTimeTableData {
        // The key is spelled this way in every save.
        std::int32_t TimeVlaue = 0;
        // 0 marks an empty slot; clearing a slot stores 0 and keeps the entry.
        std::int32_t PlaneId = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PlaneTimeTableData, TimeVlaue),
                              JSON_FIELD(PlaneTimeTableData, PlaneId)};
        }
    };
    // The timetable has two levels: a route holds its own list of slots, so the same time can
    // appear once under each route.
    struct PlaneLineTableData {
        std::int32_t LineValue = 0;
        std::vector<PlaneTimeTableData> PlaneTime;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PlaneLineTableData, LineValue),
                              JSON_FIELD(PlaneLineTableData, PlaneTime)};
        }
    };
    // Offline managers, shop buildings and gift packs are all "bought or not" by id.
    struct PurchaseData {
        // Ids are unique only within one list: id 1 of the managers and id 1 of the gift packs are
        // separate entries. The three aliases below name the same type, so the compiler will not
        // notice when an entry of one list is used for another.
        std::int32_t Id = 0;
        // False by default, so asking about an id that has no entry answers "not bought".
        bool IsBuy = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PurchaseData, Id), JSON_FIELD(PurchaseData, IsBuy)};
        }
    };
    using OfflineTimeData = PurchaseData;
    using ShopBulidingData = PurchaseData;
    using ShopGiftData = PurchaseData;
    // A task moves through two flags: Success once its goal is met, then Finished once its reward
    // is claimed. The setters change one flag each and do not check the other.
    struct TaskData {
        // The one lower-case key of the save.
        std::int32_t id = 0;
        // Progress towards the goal. Changing it does not set Success; the caller compares it with
        // the goal and calls SetTaskSuccess.
        Decimal Times;
        bool Success = false;
        // Takes the task out of the open list and out of the claim check, whatever Success says.
        bool Finished = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(TaskData, id), JSON_FIELD(TaskData, Times),
                              JSON_FIELD(TaskData, Success), JSON_FIELD(TaskData, Finished)};
        }
    };
    // One fund step, keyed by Index. Whether the fund was paid for is kept once for all steps, in
    // FundPayState.
    struct FundData {
        std::int32_t Index = 0;
        bool Finished = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(FundData, Index), JSON_FIELD(FundData, Finished)};
        }
    };

    // The root of the save. The initial values are what a new player starts with, since
    // CreateRecordData resets to them.
    struct RecordData {
        bool IsFirstLand = false;
        std::int64_t LandTime = 0;
        std::int64_t StartGameTime = 0;
        // Stored with the progress and separate from the GuideIndex of the device settings;
        // changing one does not change the other.
        std::int32_t GuideState = 0;
        std::int32_t ShopFreeChestTimes = 0;
        std::int64_t ShopFreeChestTime = 0;
        // A single time value, not to be confused with OfflineTimeList, which records the offline
        // managers bought.
        std::int64_t OfflineTime = 0;
        std::int64_t AdsProfitTime = 0;
        std::int32_t AdsRewardTimes = 0;
        // A flag despite its name, which is close to the counter above; it is read and set through
        // GetAdsRewardState and SetAdsRewardState.
        bool IsAdsRewardTimes = false;
        std::int64_t AdsProfitResetTime = 0;
        bool FundPayState = false;
        bool ShowPlanePackage = false;
        // This list and those below keep entries in the order they were first looked up. No index
        // is kept, so each keyed access scans from the front.
        std::vector<PropData> GamePropList;
        std::vector<UpgradeData> UpgradeListData;
        // Declared per-module totals; the game never fills them, so the list is written empty.
        std::vector<LevelUpAttr> PartLevelUpAttrTotal;
        std::vector<PlaneData> PlaneListData;
        std::vector<LineLock> LinesLock;
        // Grouped by route; the slots are reached through GetPlaneTimeTableData, which creates the
        // route entry when needed.
        std::vector<PlaneLineTableData> PlaneTimeTableList;
        std::vector<OfflineTimeData> OfflineTimeList;
        std::vector<ShopBulidingData> ShopBulidingList;
        std::vector<ShopGiftData> ShopGiftList;
        std::vector<TaskData> TaskList;
        std::vector<FundData> FundList;
        std::int32_t AdjustAnalyticsLevel = 0;
        bool VideoTipsState = false;
        bool RateUsState = false;
        bool DayRateUsState = false;

        // A new field has to be listed here as well as declared above, otherwise it stays in
        // memory only and is lost when the game closes.
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(RecordData, IsFirstLand),
                              JSON_FIELD(RecordData, LandTime),
                              JSON_FIELD(RecordData, StartGameTime),
                              JSON_FIELD(RecordData, GuideState),
                              JSON_FIELD(RecordData, ShopFreeChestTimes),
                              JSON_FIELD(RecordData, ShopFreeChestTime),
                              JSON_FIELD(RecordData, OfflineTime),
                              JSON_FIELD(RecordData, AdsProfitTime),
                              JSON_FIELD(RecordData, AdsRewardTimes),
                              JSON_FIELD(RecordData, IsAdsRewardTimes),
                              JSON_FIELD(RecordData, AdsProfitResetTime),
                              JSON_FIELD(RecordData, FundPayState),
                              JSON_FIELD(RecordData, ShowPlanePackage),
                              JSON_FIELD(RecordData, GamePropList),
                              JSON_FIELD(RecordData, UpgradeListData),
                              JSON_FIELD(RecordData, PartLevelUpAttrTotal),
                              JSON_FIELD(RecordData, PlaneListData),
                              JSON_FIELD(RecordData, LinesLock),
                              JSON_FIELD(RecordData, PlaneTimeTableList),
                              JSON_FIELD(RecordData, OfflineTimeList),
                              JSON_FIELD(RecordData, ShopBulidingList),
                              JSON_FIELD(RecordData, ShopGiftList),
                              JSON_FIELD(RecordData, TaskList),
                              JSON_FIELD(RecordData, FundList),
                              JSON_FIELD(RecordData, AdjustAnalyticsLevel),
                              JSON_FIELD(RecordData, VideoTipsState),
                              JSON_FIELD(RecordData, RateUsState),
                              JSON_FIELD(RecordData, DayRateUsState)};
        }
    };

    void Read(std::string_view fileName) { m_File.ReadFile(fileName); }
    // Writes the whole record, so changes made earlier by any of the setters go out with it. The
    // result tells whether the write succeeded.
    bool Save() const { return m_File.SaveFileNow(); }
    // Written by the background writer (autosave): the frame does not wait for the disk.
    void SaveSoon() const { m_File.SaveFileSoon(); }
    // A fresh record in memory; not saved.
    void CreateRecordData() { m_File.ResetToDefaults(); }
    // The plane table that gives a newly owned plane its first mastery and grade.
    void UsePlaneTable(const PlaneConfigData* table) { m_PlaneTable = table; }

    // Gives direct access to every field. Code that appends to a list through it invalidates
    // references obtained from the look-ups below, just as the look-ups themselves do.
    RecordData& Data() { return m_File.Data(); }
    const RecordData& Data() const { return m_File.Data(); }

    // Find-or-create look-ups: the first entry with the key, appended with defaults when there is
    // none. The reference stays valid until the next entry is appended to the same list.
    PropData& GetGamePropData(std::int32_t id);
    // Calling this, or a getter built on it, inside a loop over UpgradeListData can append to the
    // list and invalidate the loop's iterators.
    UpgradeData& GetUpgradeData(std::int32_t module, std::int32_t id, std::int32_t index);
    // A new entry takes its mastery and grade from the plane table.
    PlaneData& GetPlaneData(std::int32_t id);
    // A new route starts with an empty slot list; slots are added one by one as they are looked
    // up.
    PlaneLineTableData& GetPlaneLineTableData(std::int32_t line);
    // Can append to two lists at once: the route entry and, inside it, the slot.
    PlaneTimeTableData& GetPlaneTimeTableData(std::int32_t line, std::int32_t time);
    // Differs from GetOfflineTime() without an argument, which returns the stored time and creates
    // nothing.
    OfflineTimeData& GetOfflineTime(std::int32_t id);
    ShopBulidingData& GetShopBuliding(std::int32_t id);
    ShopGiftData& GetShopGift(std::int32_t id);
    TaskData& GetTaskData(std::int32_t id);
    LineLock& GetLineLock(std::int32_t line);
    FundData& GetFundData(std::int32_t index);

    // Props. Amounts are not clamped: callers check that a price can be paid before subtracting it.
    Decimal GetGamePropCount(std::int32_t id) { return GetGamePropData(id).Count; }
    // The three prop functions return the stored amount by value, so changing the result does not
    // change the save.
    Decimal SetGamePropCount(std::int32_t id, const Decimal& count) {
        return GetGamePropData(id).Count = count;
    }
    // A negative count spends: 100 with -30 stores and returns 70, while 20 with -30 stores -10.
    Decimal AddGamePropCount(std::int32_t id, const Decimal& count) {
        return GetGamePropData(id).Count += count;
    }
    // The GameProp overloads convert the enum to its number and forward, so both forms reach the
    // same entry.
    Decimal GetGamePropCount(GameDefine::GameProp id) { return GetGamePropCount(ToInt(id)); }
    Decimal SetGamePropCount(GameDefine::GameProp id, const Decimal& count) {
        return SetGamePropCount(ToInt(id), count);
    }
    Decimal AddGamePropCount(GameDefine::GameProp id, const Decimal& count) {
        return AddGamePropCount(ToInt(id), count);
    }

    // Facility parts.
    std::int32_t GetUpgradeLevel(const AirportPartData& part) {
        return GetUpgradeLevel(ToInt(part.Module), part.Id, part.Index);
    }
    // Three numbers select one part and return its level, creating it at 0 if needed; the overload
    // with two numbers further down returns the levels of all matching entries and creates none.
    std::int32_t GetUpgradeLevel(std::int32_t module, std::int32_t id, std::int32_t index) {
        return GetUpgradeData(module, id, index).Level;
    }
    std::int32_t SetUpgradeLevel(std::int32_t module, std::int32_t id, std::int32_t index,
                                 std::int32_t level) {
        return GetUpgradeData(module, id, index).Level = level;
    }
    // Raises the level by one and returns the new level: a part without an entry is created at 0
    // and returns 1. No maximum is applied, so the caller checks the limit first.
    std::int32_t AddUpgradeLevel(std::int32_t module, std::int32_t id, std::int32_t index) {
        return ++GetUpgradeData(module, id, index).Level;
    }
    GameDefine::AirportModuleState GetModuleState(std::int32_t module, std::int32_t id, std::int32_t index) {
        return GetUpgradeData(module, id, index).CreateState;
    }
    // Changes the state alone. Level, BuildTime and VideoTimes keep their values, so a caller that
    // finishes a construction updates those itself.
    GameDefine::AirportModuleState SetModuleState(std::int32_t module, std::int32_t id, std::int32_t index,
                                                  GameDefine::AirportModuleState state) {
        return GetUpgradeData(module, id, index).CreateState = state;
    }
    std::int64_t GetBuildTime(std::int32_t module, std::int32_t id, std::int32_t index) {
        return GetUpgradeData(module, id, index).BuildTime;
    }
    // Pass 0 to mark that no construction is running.
    std::int64_t SetBuildTime(std::int32_t module, std::int32_t id, std::int32_t index, std::int64_t time) {
        return GetUpgradeData(module, id, index).BuildTime = time;
    }
    std::int32_t GetBuildVideoTimes(std::int32_t module, std::int32_t id, std::int32_t index) {
        return GetUpgradeData(module, id, index).VideoTimes;
    }
    std::int32_t SetBuildVideoTimes(std::int32_t module, std::int32_t id, std::int32_t index,
                                    std::int32_t times) {
        return GetUpgradeData(module, id, index).VideoTimes = times;
    }
    // Returns the new total, so a caller can compare it with a limit without a second look-up.
    std::int32_t AddBuildVideoTimes(std::int32_t module, std::int32_t id, std::int32_t index,
                                    std::int32_t times) {
        return GetUpgradeData(module, id, index).VideoTimes += times;
    }

    // The fleet.
    std::vector<PlaneData>& GetPlaneDataList() { return m_File.Data().PlaneListData; }
    // The first copy of a plane creates its entry: 0 plus 1 returns 1. A negative count removes
    // copies, and nothing stops the value from going below 0.
    std::int32_t AddPlaneCount(std::int32_t id, std::int32_t count) {
        return GetPlaneData(id).CountValue += count;
    }
    // Adds stars only. The copies an upgrade costs are not taken from CountValue here; the caller
    // does that with AddPlaneCount.
    std::int32_t AddPlaneStar(std::int32_t id, std::int32_t count) {
        return GetPlaneData(id).StarCount += count;
    }
    std::int32_t GetPlaneCount(std::int32_t id) { return GetPlaneData(id).CountValue; }
    std::int32_t GetPlaneStar(std::int32_t id) { return GetPlaneData(id).StarCount; }
    // Reads the grade stored in the save, not the one in the plane table.
    std::int32_t GetPlaneGrade(std::int32_t id) { return GetPlaneData(id).GradeValue; }
    void SetPlaneMastery(std::int32_t id, std::int32_t mastery) { GetPlaneData(id).MasteryValue = mastery; }
    // Records the route on the plane only; a matching SetTimeTablePlane call is needed for the
    // slot to point back at it.
    void SetPlaneLine(std::int32_t id, std::int32_t line) { GetPlaneData(id).LineValue = line; }
    void SetPlaneTime(std::int32_t id, std::int32_t time) { GetPlaneData(id).TimeValue = time; }

    // The timetable: the plane in a route's hourly slot, 0 for none.
    std::int32_t GetTimeTablePlane(std::int32_t line, std::int32_t time) {
        // Asking about a free slot stores it with plane 0, so reading a whole day of a route
        // leaves an entry for each time asked.
        return GetPlaneTimeTableData(line, time).PlaneId;
    }
    // Overwrites whatever plane was in the slot, and the LineValue and TimeValue of that plane are
    // left as they were. Pass 0 to free the slot.
    void SetTimeTablePlane(std::int32_t line, std::int32_t time, std::int32_t id) {
        GetPlaneTimeTableData(line, time).PlaneId = id;
    }

    // Purchases.
    bool GetOfflineTimeBuy(std::int32_t id) { return GetOfflineTime(id).IsBuy; }
    // Works for revoking as well as buying, because the state is stored as given; the entry stays
    // in the list either way.
    void SetOfflineTimeBuy(std::int32_t id, bool state) { GetOfflineTime(id).IsBuy = state; }
    bool GetShopBulidingBuy(std::int32_t id) { return GetShopBuliding(id).IsBuy; }
    void SetShopBulidingBuy(std::int32_t id, bool state) { GetShopBuliding(id).IsBuy = state; }
    bool GetShopGiftBuy(std::int32_t id) { return GetShopGift(id).IsBuy; }
    void SetShopGiftBuy(std::int32_t id, bool state) { GetShopGift(id).IsBuy = state; }

    // Tasks.
    void SetTaskFinished(std::int32_t id) { GetTaskData(id).Finished = true; }
    bool GetTaskFinished(std::int32_t id) { return GetTaskData(id).Finished; }
    // Marks the goal as met. From here until SetTaskFinished is called, GetTaskClaimState answers
    // true.
    void SetTaskSuccess(std::int32_t id) { GetTaskData(id).Success = true; }
    bool GetTaskSuccess(std::int32_t id) { return GetTaskData(id).Success; }
    // Replaces the progress instead of adding to it; to add, read GetTaskTimes first.
    Decimal SetTaskTimes(std::int32_t id, const Decimal& times) { return GetTaskData(id).Times = times; }
    Decimal GetTaskTimes(std::int32_t id) { return GetTaskData(id).Times; }

    // Routes and funds.
    void SetLineLock(std::int32_t line, bool state) { GetLineLock(line).State = state; }
    // True means that the route is unlocked, false that it is locked or was not seen before.
    bool GetLineLockState(std::int32_t line) { return GetLineLock(line).State; }
    void SetFundFinished(std::int32_t index, bool state) { GetFundData(index).Finished = state; }
    // An index without an entry is created and reads as not finished.
    bool GetFundFinished(std::int32_t index) { return GetFundData(index).Finished; }

    // Queries over the lists; they create nothing. Entries with a repeated key all count. Lists of
    // entries point into the save: they hold until an entry is appended to the same list.
    // The module's part entries in save order, in a scratch list that the next call overwrites.
    const std::vector<UpgradeData*>& GetUpgradeData(std::int32_t module);
    // The level of every entry of the part kind, in save order, in a scratch list.
    const std::vector<std::int32_t>& GetUpgradeLevel(std::int32_t module, std::int32_t id);
    // Added up from the part entries at each call, so it cannot fall out of step with the levels;
    // PartLevelUpAttrTotal plays no part in it.
    std::int32_t GetModuleTotleLevel(std::int32_t module) const;
    // The task entries not yet claimed, in save order.
    std::vector<TaskData*> GetTaskData();
    // True when some task is met and its reward not yet claimed.
    bool GetTaskClaimState() const;
    // Matches the size of GetLineUnlockList, since both select by the same flag.
    std::int32_t GetLineUnlockCount() const;
    // Returned by value, so the list stays valid while routes are unlocked, but it does not follow
    // later changes.
    std::vector<std::int32_t> GetLineUnlockList() const;
    // Gives the whole list for reading or editing, where the overload with an index finds or
    // creates a single entry.
    std::vector<FundData>& GetFundData() { return m_File.Data().FundList; }

    // May passengers be sent to a service? True when the module's main part is built and at least one
    // of its service parts is above level 0. The service parts are only looked up (and so created)
    // once the main part is built.
    bool GetPeopleToSmoking();
    // Like its neighbours it is not const, because asking can add part entries to the save.
    bool GetPeopleToRestaurabt();
    bool GetPeopleToSupermarket();
    bool GetPeopleToVipLounge();
    bool GetPeopleToToilet();

    // Scalar fields.
    bool GetRateUsState() const { return Data().RateUsState; }
    // The scalar setters from here on change memory only; the value is lost if the game closes
    // before a save.
    void SetRateUsState(bool state) { Data().RateUsState = state; }
    bool GetDayRateUsState() const { return Data().DayRateUsState; }
    void SetDayRateUsState(bool state) { Data().DayRateUsState = state; }
    bool GetVideoTipsState() const { return Data().VideoTipsState; }
    void SetVideoTipsState(bool state) { Data().VideoTipsState = state; }
    std::int32_t GetAdjustAnalyticsLevel() const { return Data().AdjustAnalyticsLevel; }
    void SetAdjustAnalyticsLevel(std::int32_t level) { Data().AdjustAnalyticsLevel = level; }
    bool GetPlanePackageState() const { return Data().ShowPlanePackage; }
    void SetPlanePackageState(bool state) { Data().ShowPlanePackage = state; }
    bool GetFundPayState() const { return Data().FundPayState; }
    void SetFundPayState(bool state) { Data().FundPayState = state; }
    std::int64_t GetLandTime() const { return Data().LandTime; }
    void SetLandTime(std::int64_t time) { Data().LandTime = time; }
    std::int32_t GetShopFreeChestTimes() const { return Data().ShopFreeChestTimes; }
    void SetFreeChestTimes(std::int32_t times) { Data().ShopFreeChestTimes = times; }
    // Returns the new total. The chest time is a separate field and is not touched.
    std::int32_t AddShopFreeChestTimes(std::int32_t times) { return Data().ShopFreeChestTimes += times; }
    std::int64_t GetShopFreeChestTime() const { return Data().ShopFreeChestTime; }
    void SetShopFreeChestTime(std::int64_t time) { Data().ShopFreeChestTime = time; }
    std::int32_t GetGuideState() const { return Data().GuideState; }
    void SetGuideState(std::int32_t state) { Data().GuideState = state; }
    bool GetFirstLandState() const { return Data().IsFirstLand; }
    void SetFirstLandState(bool state) { Data().IsFirstLand = state; }
    std::int64_t GetStartGameTime() const { return Data().StartGameTime; }
    void SetStartGameTime(std::int64_t time) { Data().StartGameTime = time; }
    std::int64_t GetOfflineTime() const { return Data().OfflineTime; }
    // Writes the file at once when `save` is set.
    void SetOfflineTime(std::int64_t time, bool save) {
        // Stored before the save below, so that the file written already contains the new time.
        Data().OfflineTime = time;
        if (save) {
            // Writes the complete record, so other changes still pending in memory are stored
            // along with the time.
            Save();
        }
    }
    std::int64_t GetAdsProfitTime() const { return Data().AdsProfitTime; }
    void SetAdsProfitTime(std::int64_t time) { Data().AdsProfitTime = time; }
    std::int32_t GetAdsRewardTimes() const { return Data().AdsRewardTimes; }
    void SetAdsRewardTimes(std::int32_t times) { Data().AdsRewardTimes = times; }
    // Returns the new total. Neither the reward flag nor the reset time changes with it, so
    // callers set those separately.
    std::int32_t AddAdsRewardTimes(std::int32_t times) { return Data().AdsRewardTimes += times; }
    std::int64_t GetAdsProfitResetTime() const { return Data().AdsProfitResetTime; }
    void SetAdsProfitResetTime(std::int64_t time) { Data().AdsProfitResetTime = time; }
    bool GetAdsRewardState() const { return Data().IsAdsRewardTimes; }
    void SetAdsRewardState(bool state) { Data().IsAdsRewardTimes = state; }

private:
    // True when the module's main part is built and one of `parts` (id, index) is above level 0.
    bool AnyServicePartBuilt(std::int32_t module,
                             std::initializer_list<std::pair<std::int32_t, std::int32_t>> parts);

    // Owns the record. References handed out by the look-ups point into it, so they must not
    // outlive this object.
    SaveFile<RecordData> m_File;
    // Not owned: the table must outlive its use here. It may stay null, in which case new plane
    // entries start with mastery 0 and grade 0.
    const PlaneConfigData* m_PlaneTable = nullptr;
    // Scratch result of GetUpgradeData(module). Its pointers go stale once a part is appended to
    // UpgradeListData, so fetch the list again rather than keeping it.
    std::vector<UpgradeData*> m_UpgradeList;
    // Scratch result of GetUpgradeLevel(module, id). It is separate from m_UpgradeList, so the two
    // queries do not overwrite each other.
    std::vector<std::int32_t> m_LevelList;
};
