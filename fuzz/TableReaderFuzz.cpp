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
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view FuzzedTable = "Config/Fuzzed";

// The folder the fuzzed table is written to, as the resources folder, and the save held to it.
struct Setting {
    Setting() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        auto grown = engine::FromJsonText<RecordSaveData::RecordData>(
            engine::ReadFile(fs::path(SKYHUB_SOURCE_DIR) / "tests/fixtures/scene_busy/Save/RecordData.json")
                .value_or(""));
        fuzz::Check(grown.has_value(), "the grown airport's save reads");
        GrownAirport = std::move(*grown);
        std::string folder = (fs::temp_directory_path() / "skyhub-fuzz-tables-XXXXXX").string();
        fuzz::Check(mkdtemp(folder.data()) != nullptr, "a folder for the fuzzed table");
        Folder = folder;
        fs::create_directories(Folder / "Config");
        engine::Resources::SetRoot(Folder);
        TableFile = Folder / "Config" / "Fuzzed.json";
    }
    ~Setting() {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    fs::path Folder;
    fs::path TableFile;
    RecordSaveData::RecordData GrownAirport;
};

const Setting& SetUp() {
    static const Setting setting;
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
