// The balance and text tables are files beside the program, and a damaged install can put anything
// there. Every table reads the input as its rows; then the rules the game runs on the tables at
// start-up and while playing look them up, and the grown airport's save is held to them. None of
// it may crash or overflow.
#include "FuzzCheck.h"
#include "core/GlobalData.h"
#include "core/SaveLimits.h"
#include "engine/JsonReflect.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view FuzzedTable = "Config/Fuzzed";

struct Setting {
    fs::path TableFile;
    RecordSaveData::RecordData GrownAirport;
};

const Setting& SetUp() {
    static const Setting setting = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        Setting made;
        made.GrownAirport = engine::FromJsonText<RecordSaveData::RecordData>(
                                engine::ReadFile(fs::path(SKYHUB_SOURCE_DIR) /
                                                 "tests/fixtures/scene_busy/Save/RecordData.json")
                                    .value_or(""))
                                .value_or(RecordSaveData::RecordData{});
        char folder[] = "/tmp/skyhub-fuzz-tables-XXXXXX";
        fuzz::Check(mkdtemp(folder) != nullptr, "a folder for the fuzzed table");
        fs::create_directories(fs::path(folder) / "Config");
        engine::Resources::SetRoot(folder);
        made.TableFile = fs::path(folder) / "Config" / "Fuzzed.json";
        return made;
    }();
    return setting;
}

void ReadEveryTable(GlobalData& data) {
    data.LanguageConfig.Read(FuzzedTable, 22);
    data.GuideConfig.Read(FuzzedTable, 10);
    data.UpgradeConfig.Read(FuzzedTable);
    data.PlaneConfig.Read(FuzzedTable);
    data.LinesConfig.Read(FuzzedTable);
    data.ShopBoxConfig.Read(FuzzedTable);
    data.OfflineManagerConfig.Read(FuzzedTable);
    data.ShopBulidConfig.Read(FuzzedTable);
    data.TaskConfig.Read(FuzzedTable);
    data.FundConfig.Read(FuzzedTable);
}

void LookUpEveryRow(GlobalData& data) {
    for (const auto& row : data.UpgradeConfig.GetData()) {
        (void)data.UpgradeConfig.GetModuleTotleMaxLevel(row.Module);
        (void)data.UpgradeConfig.GetDataCount(row.Module);
        for (std::int32_t level : {0, std::max(row.MaxLevel, 1) - 1, row.MaxLevel}) {
            (void)data.UpgradeConfig.GetBuildTime(row.Module, level);
            (void)data.UpgradeConfig.GetQuickBuildConsume(row.Module, level);
        }
    }
    for (const auto& row : data.PlaneConfig.GetDataList()) {
        for (std::int32_t star = 0; star <= 5; ++star) {
            (void)data.PlaneConfig.GetPlaneLevelUpConsume(row.PlaneId, star);
        }
        (void)data.PlaneConfig.GetPlaneName(row.PlaneId);
    }
    for (const auto& row : data.LinesConfig.GetDataList()) {
        (void)data.LinesConfig.GetLineName(row.LineId);
    }
    for (const auto& row : data.TaskConfig.GetData()) {
        (void)data.TaskConfig.GetTaskMax(row.TaskId);
    }
    for (const auto& row : data.ShopBoxConfig.GetDataList()) {
        (void)data.ShopBoxConfig.GetRandomPlane(row.BoxId);
        (void)data.ShopBoxConfig.GetRandomPlaneChest(row.BoxId);
    }
    for (const auto& step : data.GuideConfig.GetData()) {
        (void)data.GuideConfig.GetDialogue(step.Index);
    }
    (void)data.LanguageConfig.GetValue("PlaneName1", LanguageType::Upper);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Setting& setting = SetUp();
    {
        std::ofstream file(setting.TableFile, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    // Resources are kept once loaded; each input is a new table.
    engine::Resources::Clear();
    GlobalData& data = GlobalData::Instance();
    ReadEveryTable(data);
    LookUpEveryRow(data);
    data.RecordSave.CreateRecordData();
    data.RecordSave.Data() = setting.GrownAirport;
    data.LocalSave.CreateLocalData();
    data.LocalSave.SetGuideIndex(3, false);
    ClampLoadedSaves(data);
    return 0;
}
