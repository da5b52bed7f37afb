#pragma once

#include "data/SaveFile.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

// The player's whole progress ("RecordData.json"). Changes stay in memory until Save().
class RecordSaveData {
public:
    struct UpgradeData {
        std::int32_t Module = 0;
        std::int32_t Id = 0;
        std::int32_t Index = 0;
        GameDefine::AirportModuleState CreateState = GameDefine::AirportModuleState::NoCreate;
        std::int32_t Level = 0;
        // When the running construction ends, in ticks; 0 when none runs.
        std::int64_t BuildTime = 0;
        std::int32_t VideoTimes = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(UpgradeData, Module),    JSON_FIELD(UpgradeData, Id),
                              JSON_FIELD(UpgradeData, Index),     JSON_FIELD(UpgradeData, CreateState),
                              JSON_FIELD(UpgradeData, Level),     JSON_FIELD(UpgradeData, BuildTime),
                              JSON_FIELD(UpgradeData, VideoTimes)};
        }
    };
    struct IdCountF {
        std::int32_t Id = 0;
        float Count = 0.0f;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(IdCountF, Id), JSON_FIELD(IdCountF, Count)};
        }
    };
    struct LevelUpAttr {
        std::int32_t Module = 0;
        std::vector<IdCountF> PartLevelUpAttr;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LevelUpAttr, Module), JSON_FIELD(LevelUpAttr, PartLevelUpAttr)};
        }
    };
    struct PlaneData {
        std::int32_t Id = 0;
        std::int32_t MasteryValue = 0;
        std::int32_t StarCount = 0;
        std::int32_t LineValue = 0;
        std::int32_t CountValue = 0;
        std::int32_t GradeValue = 0;
        std::int32_t TimeValue = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PlaneData, Id),         JSON_FIELD(PlaneData, MasteryValue),
                              JSON_FIELD(PlaneData, StarCount),  JSON_FIELD(PlaneData, LineValue),
                              JSON_FIELD(PlaneData, CountValue), JSON_FIELD(PlaneData, GradeValue),
                              JSON_FIELD(PlaneData, TimeValue)};
        }
    };
    struct LineLock {
        std::int32_t Line = 0;
        bool State = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LineLock, Line), JSON_FIELD(LineLock, State)};
        }
    };
    struct PlaneTimeTableData {
        // The key is spelled this way in every save.
        std::int32_t TimeVlaue = 0;
        std::int32_t PlaneId = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PlaneTimeTableData, TimeVlaue),
                              JSON_FIELD(PlaneTimeTableData, PlaneId)};
        }
    };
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
        std::int32_t Id = 0;
        bool IsBuy = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PurchaseData, Id), JSON_FIELD(PurchaseData, IsBuy)};
        }
    };
    using OfflineTimeData = PurchaseData;
    using ShopBulidingData = PurchaseData;
    using ShopGiftData = PurchaseData;
    struct TaskData {
        // The one lower-case key of the save.
        std::int32_t id = 0;
        Decimal Times;
        bool Success = false;
        bool Finished = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(TaskData, id), JSON_FIELD(TaskData, Times),
                              JSON_FIELD(TaskData, Success), JSON_FIELD(TaskData, Finished)};
        }
    };
    struct FundData {
        std::int32_t Index = 0;
        bool Finished = false;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(FundData, Index), JSON_FIELD(FundData, Finished)};
        }
    };

    struct RecordData {
        bool IsFirstLand = false;
        std::int64_t LandTime = 0;
        std::int64_t StartGameTime = 0;
        std::int32_t GuideState = 0;
        std::int32_t ShopFreeChestTimes = 0;
        std::int64_t ShopFreeChestTime = 0;
        std::int64_t OfflineTime = 0;
        std::int64_t AdsProfitTime = 0;
        std::int32_t AdsRewardTimes = 0;
        bool IsAdsRewardTimes = false;
        std::int64_t AdsProfitResetTime = 0;
        bool FundPayState = false;
        bool ShowPlanePackage = false;
        std::vector<PropData> GamePropList;
        std::vector<UpgradeData> UpgradeListData;
        // Declared per-module totals; the game never fills them, so the list is written empty.
        std::vector<LevelUpAttr> PartLevelUpAttrTotal;
        std::vector<PlaneData> PlaneListData;
        std::vector<LineLock> LinesLock;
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
    void Save() const { m_File.SaveFileNow(); }
    // A fresh record in memory; not saved.
    void CreateRecordData() { m_File.ResetToDefaults(); }

    std::int32_t GetGuideState() const { return m_File.Data().GuideState; }
    std::int64_t GetOfflineTime() const { return m_File.Data().OfflineTime; }
    // Writes the file at once when `save` is set.
    void SetOfflineTime(std::int64_t time, bool save) {
        m_File.Data().OfflineTime = time;
        if (save) {
            Save();
        }
    }

    RecordData& Data() { return m_File.Data(); }
    const RecordData& Data() const { return m_File.Data(); }

private:
    SaveFile<RecordData> m_File;
};
