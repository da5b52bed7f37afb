/*
 * Creates and drops the single hub object and fills it at start-up. Init loads the device and
 * progress saves first, since the language of the text tables comes from the device save, then
 * reads the tables, and only after that clamps the saves and prepares the progress for the run.
 */
#include "core/GlobalData.h"

#include "core/SaveLimits.h"
#include "data/DataFilePath.h"
#include "data/ZstringHelper.h"
#include "engine/SystemLanguage.h"

std::mutex& GlobalData::Locker() {
    static std::mutex locker;
    return locker;
}

std::unique_ptr<GlobalData>& GlobalData::Slot() {
    static std::unique_ptr<GlobalData> instance;
    return instance;
}

// The lock covers creation and reset, not later use of the data, and a reference obtained here
// dangles after ResetInstance. The constructor must not call Instance(), since the mutex is not
// recursive.
GlobalData& GlobalData::Instance() {
    std::lock_guard lock(Locker());
    auto& instance = Slot();
    if (!instance) {
        instance.reset(new GlobalData());
    }
    return *instance;
}

void GlobalData::ResetInstance() {
    std::lock_guard lock(Locker());
    Slot().reset();
}

std::int32_t GlobalData::ChosenLanguage() const {
    std::int32_t language = LocalSave.Getlanguage();
    // A saved -1 means no language was chosen, so the device's own is used.
    return language == -1 ? engine::SystemLanguage() : language;
}

void GlobalData::ReadTextTables(std::int32_t language) {
    LanguageConfig.Read(DataFilePath::LanguageConfigData, language);
    ZstringHelper::SetNumberLanguage(language);
    GuideConfig.Read(DataFilePath::GuideConfigData, language);
}

void GlobalData::ReadBalanceTables() {
    UpgradeConfig.Read(DataFilePath::UpgradeConfigData);
    PlaneConfig.Read(DataFilePath::PlaneConfigData);
    LinesConfig.Read(DataFilePath::LineConfigData);
    ShopBoxConfig.Read(DataFilePath::ShopBoxConfigData);
    OfflineManagerConfig.Read(DataFilePath::OfflineManagerConfigData);
    ShopBulidConfig.Read(DataFilePath::ShopBulidingConfigData);
    TaskConfig.Read(DataFilePath::TaskConfigData);
    FundConfig.Read(DataFilePath::FundConfigData);
}

void GlobalData::Init() {
    LocalSave.Read(DataFilePath::LocalSaveData);
    RecordSave.Read(DataFilePath::RecordSaveData);
    // An interrupted tutorial goes on from where it was (the game screen picks the step); only a
    // progress file lost after the tutorial began restarts the game from nothing, device settings
    // and privacy acceptance included.
    if (RecordSave.GetGuideState() <= 0 && LocalSave.GetGuideIndex() >= 1 &&
        !RecordSave.GetFirstLandState()) {
        LocalSave.CreateLocalData();
        RecordSave.CreateRecordData();
    }
    ReadTextTables(ChosenLanguage());
    AdjustSave.Read(DataFilePath::AdjustSaveData);
    ReadBalanceTables();
    // Runs once the saves and tables are read and before the steps below work on the progress; the
    // closing Save writes the outcome to disk.
    ClampLoadedSaves(*this);
    InitRecordData();
    NewDay();
    InitShopTimer();
    RecordSave.Save();
}
