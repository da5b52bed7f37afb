#pragma once

#include "data/AdjustAnalytics.h"
#include "data/FundConfigData.h"
#include "data/GameDefine.h"
#include "data/GuideConfigData.h"
#include "data/LanguageConfigData.h"
#include "data/LinesConfigData.h"
#include "data/LocalSaveData.h"
#include "data/OfflineManagerConfigData.h"
#include "data/PlaneConfigData.h"
#include "data/RecordSaveData.h"
#include "data/SharedRecords.h"
#include "data/ShopBoxConfigData.h"
#include "data/ShopBulidConfigData.h"
#include "data/TaskConfigData.h"
#include "data/UpgradeConfigData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The process-wide hub: every table, the three saves and the values that last for the run.
class GlobalData {
public:
    // The one instance, made on first use.
    static GlobalData& Instance();
    // Drops the instance so that the next Instance() starts from nothing (tests; a fresh run).
    static void ResetInstance();

    // Reads every save and table and prepares the progress save for this run; once per run.
    void Init();

    AdjustAnalytics AdjustSave;
    LanguageConfigData LanguageConfig;
    GuideConfigData GuideConfig;
    UpgradeConfigData UpgradeConfig;
    PlaneConfigData PlaneConfig;
    LinesConfigData LinesConfig;
    ShopBoxConfigData ShopBoxConfig;
    OfflineManagerConfigData OfflineManagerConfig;
    ShopBulidConfigData ShopBulidConfig;
    TaskConfigData TaskConfig;
    FundConfigData FundConfig;
    RecordSaveData RecordSave;
    LocalSaveData LocalSave;
    // Minute of the game day, 0 to 1439.
    std::int32_t AirportTime = 0;
    // A walking passenger closer than this to its target snaps onto it.
    float PeopleToTarget = 0.2f;
    // True while the game scene is being entered from the start scene.
    bool GameLoadSate = false;
    // True while the start-up warm-up fast-forwards the airport.
    bool GameAddSpeedState = false;
    bool IsUseKeyChest = false;
    std::int32_t ShopChestValue = -1;
    std::vector<std::int32_t> PayPlaneList;
    bool IsGuide = false;
    GameDefine::AirportModule DemandGo = GameDefine::AirportModule::NullModule;

    // The language the tables were read in (the saved choice, or the device's).
    std::int32_t ChosenLanguage() const;

    // New game, daily reset and the free-chest countdown, run by Init in this order.
    static void InitRecordData();
    static void NewDay();
    static void InitShopTimer();

private:
    GlobalData() = default;
    static std::mutex& Locker();
    static std::unique_ptr<GlobalData>& Slot();
};
