// The three save files are whatever is on the player's disk. Reading one must never crash, and a
// save that reads — once its values are put back inside what the tables allow — must write a text
// that reads again to the same save: otherwise the next start would lose it.
#include "FuzzCheck.h"
#include "core/AdjustAnalytics.h"
#include "core/GlobalData.h"
#include "core/SaveLimits.h"
#include "data/LocalSaveData.h"
#include "data/RecordSaveData.h"
#include "engine/JsonReflect.h"
#include "engine/Log.h"

#include <optional>
#include <string>

namespace {

template <typename Record>
void CheckWritesBack(const Record& record) {
    const std::string text = engine::ToJsonText(record);
    std::string problem;
    const std::optional<Record> again = engine::FromJsonText<Record>(text, &problem);
    fuzz::Check(again.has_value(), "a save that was read can be read again after it is written");
    fuzz::Check(engine::ToJsonText(*again) == text, "a save read again writes the same text");
}

// The shipped tables, read once: the limits a loaded save is held to.
GlobalData& TablesLoaded() {
    static GlobalData& data = []() -> GlobalData& {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        GlobalData& hub = GlobalData::Instance();
        hub.ReadTextTables(10);
        hub.ReadBalanceTables();
        return hub;
    }();
    return data;
}

void UseLocal(GlobalData& data, const LocalSaveData::LocalData& local) {
    data.LocalSave.SetGuideIndex(local.GuideIndex, false);
    data.LocalSave.SetMusicState(local.MusicState, false);
    data.LocalSave.SetSoundState(local.SoundState, false);
    data.LocalSave.SetPrivacyState(local.PrivacyState);
    data.LocalSave.SetLanguage(local.NowLanguage);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    GlobalData& hub = TablesLoaded();
    const auto record = engine::FromJsonText<RecordSaveData::RecordData>(text);
    const auto local = engine::FromJsonText<LocalSaveData::LocalData>(text);
    if (const auto adjust = engine::FromJsonText<AdjustAnalytics::AdjustData>(text)) {
        CheckWritesBack(*adjust);
    }
    if (!record && !local) {
        return 0;
    }
    hub.RecordSave.CreateRecordData();
    if (record) {
        CheckWritesBack(*record);
        hub.RecordSave.Data() = *record;
    }
    hub.LocalSave.CreateLocalData();
    if (local) {
        CheckWritesBack(*local);
        UseLocal(hub, *local);
    }
    ClampLoadedSaves(hub);
    CheckWritesBack(hub.RecordSave.Data());
    CheckWritesBack(hub.LocalSave.Data());
    return 0;
}
