#pragma once

#include "core/AdjustAnalytics.h"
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

#include <chrono>
#include <cstdint>
#include <functional>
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
    // The two text tables in a language, and the eight balance tables, as Init reads them.
    void ReadTextTables(std::int32_t language);
    void ReadBalanceTables();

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
    // Chests opened in this run, for the headless report.
    std::int32_t ChestsOpened = 0;
    bool IsGuide = false;
    GameDefine::AirportModule DemandGo = GameDefine::AirportModule::NullModule;

    // The language the tables were read in (the saved choice, or the device's).
    std::int32_t ChosenLanguage() const;

    // Texts in the chosen language: a text by key, a module's title and a part's name.
    static std::string GetLanguage(std::string_view key, LanguageType type = LanguageType::Default);
    static std::string GetModuleName(std::int32_t module);
    static std::string GetPartName(std::int32_t module, std::int32_t id);

    // New game, daily reset and the free-chest countdown, run by Init in this order.
    static void InitRecordData();
    // Ends the tutorial without playing it: the airport gets every part the tutorial has the player
    // build (so passengers arrive and pay), the progress save marks the tutorial done and the
    // device save's step goes back to 0. Both saves are written.
    static void SkipGuide();
    // True when the tutorial has already raised the part a step selects: it stands above the level
    // a new airport gives it (a tutorial resumed after a restart).
    static bool GuideRaisedPart(const GuideConfigData::AirportPart& part);
    // Where a tutorial interrupted at `savedStep` picks up after a restart: the start of its group,
    // the camera flight before it (or the first step), since the steps of a group rely on where
    // the camera stands and on the panels and the bus the steps before brought up. A step that is
    // not part of the first tutorial starts it over.
    static std::int32_t GuideResumeStep(std::int32_t savedStep);
    // The step the tutorial plays when it comes to `step`: the step itself or, when it selects a
    // part the tutorial has already raised, the first step after that part's panel.
    static std::int32_t GuideStepToPlay(std::int32_t step);
    static void NewDay();
    static void InitShopTimer();

    // Facility attribute rules. Ordering a construction pays its costs and starts its countdown; an
    // upgrade pays, adds the level's attributes and grade points and returns the part's new level.
    static void NoCreateChangeData(const AirportPartData& part);
    static std::int32_t UpgradedChangeData(std::int32_t module, std::int32_t id, std::int32_t index);
    static std::int32_t UpgradedChangeData(const AirportPartData& part);
    // The parts a main part's new level brings along, free: a module's first construction brings its
    // first counter (restaurant, VIP lounge) or its first two shelves (supermarket); each airport
    // level brings the next of the airport's own parts.
    static std::vector<AirportPartData> PartsBroughtBy(GameDefine::AirportModule module,
                                                       std::int32_t levelLeft);
    // True for a part at level 0 that a level still ahead of its main part brings along; such a
    // part is not raised by hand.
    static bool ComesAlong(const AirportPartData& part);
    // Raises each part that leaving `levelLeft` brings along one level: its attributes, its grade
    // points and "AirportPartUpgrade" (not selected).
    static void BringPartsAlong(GameDefine::AirportModule module, std::int32_t levelLeft);
    // Adds the airport grade points that leaving `level` earns, and what a new grade brings (the
    // rate-us offer, the analytics milestone, "UpdateGamePropCount").
    static void AddAirportGrade(std::int32_t module, std::int32_t id, std::int32_t index, std::int32_t level);
    // Adds what leaving `level` adds to the airport-wide totals, except the attribute `fitterid`.
    static void AddUpgradeAttr(std::int32_t module, std::int32_t id, std::int32_t index, std::int32_t level,
                               std::int32_t fitterid);
    // The module's current attribute values (sums over its parts at their levels), ids ascending, in a
    // scratch list that the next call overwrites.
    static const std::vector<LevelUpAttr>& GetModuleAttrList(const AirportPartData& data);
    static float GetModuleAttr(const AirportPartData& data, std::int32_t id);
    // Passengers per hour the airport can process: the smaller of the ticket and check capacities.
    static float GetInAirportPeopleCount();
    // Offers the rate-us panel once a day, with probability one half, once `grade` reaches
    // GameDefine::RateUsGrade and the player has not reviewed the game yet.
    static void ConsiderRateUs(const Decimal& grade);
    // How the rate-us panel is opened; installed by the panel layer.
    static void SetRateUsPanelOpener(std::function<void()> open);

    // Flight economy (hours 0 to 23, lines 1 to 4; real results truncate toward zero).
    static std::int32_t GetPlaneLinesTime(std::int32_t id, std::int32_t time);
    static std::int32_t GetPlanePeopleOffset(std::int32_t line, std::int32_t time);
    static std::int32_t GetLintTimePlanePeopleCount(std::int32_t id, std::int32_t line, std::int32_t time);
    static float GetPlaneOccupancy(std::int32_t id, std::int32_t line, std::int32_t time);
    static float GetPlaneOccupancy(std::int32_t id);
    static std::int32_t GetPlanelProfit(std::int32_t id);
    static std::int32_t GetLineProfit(std::int32_t line);
    static std::int32_t GetAllPlaneTicket();
    // The airport's income figure that offline profit, shop gold and the loan multiply: reward gold
    // plus deal gold plus a twenty-fourth of the daily ticket income (whole-number division).
    static Decimal GetIncomeFigure();
    // "1h 2m 5s", "2h ", "0s": the hours, minutes and seconds components that are not 0.
    static std::string GetGameTimeFormat(std::chrono::seconds ts);

private:
    GlobalData() { RecordSave.UsePlaneTable(&PlaneConfig); }
    static std::mutex& Locker();
    static std::unique_ptr<GlobalData>& Slot();

    static void InitTask();

    // Scratch lists of the attribute rules, reused instead of allocating on every call.
    static inline std::vector<LevelUpAttr> s_ModuleAttrList;
    static inline std::vector<LevelUpAttr> s_LevelUpAttrPool;
    static inline std::vector<RecordSaveData::UpgradeData> s_UpgradeDataList;
    static inline AirportPartData s_PartData{GameDefine::AirportModule::NullModule, 0, 0};
};
