#include "core/SaveLimits.h"

#include "core/GlobalData.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Clamps `value` into [lowest, highest]; true, with a log line naming `what`, when it moved.
template <typename Number>
bool Clamp(Number& value, Number lowest, Number highest, std::string_view what) {
    Number clamped = std::clamp(value, lowest, highest);
    if (clamped == value) {
        return false;
    }
    engine::LogWarning(engine::Concat("save: ", what, " ", static_cast<std::int64_t>(value),
                                      " is out of range; set to ", static_cast<std::int64_t>(clamped)));
    value = clamped;
    return true;
}

void ClampParts(GlobalData& data) {
    using State = GameDefine::AirportModuleState;
    for (RecordSaveData::UpgradeData& part : data.RecordSave.Data().UpgradeListData) {
        std::string what = engine::Concat("part ", part.Module, "/", part.Id, "/", part.Index, " ");
        const UpgradeConfigData::UpgradeData* row =
            data.UpgradeConfig.GetData(part.Module, part.Id, part.Index);
        // A part the table does not know keeps its level: only a negative one is mended.
        std::int32_t top =
            row != nullptr ? std::max(row->MaxLevel, 0) : std::numeric_limits<std::int32_t>::max();
        Clamp(part.Level, 0, top, what + "Level");
        auto state = static_cast<std::int32_t>(part.CreateState);
        if (Clamp(state, static_cast<std::int32_t>(State::NoCreate),
                  static_cast<std::int32_t>(State::Upgrade), what + "CreateState")) {
            part.CreateState = static_cast<State>(state);
        }
    }
}

} // namespace

void ClampLoadedSaves(GlobalData& data) {
    ClampParts(data);
    RecordSaveData::RecordData& record = data.RecordSave.Data();
    Clamp(record.GuideState, 0, 1, "GuideState");
    std::int32_t guideIndex = data.LocalSave.GetGuideIndex();
    // One past the last step is where a finished tutorial stops counting (a damaged table's last
    // step may be the largest int).
    const std::int32_t lastStep = data.GuideConfig.GetLastIndex();
    const std::int32_t pastLast =
        lastStep < std::numeric_limits<std::int32_t>::max() ? lastStep + 1 : lastStep;
    if (Clamp(guideIndex, 0, pastLast, "GuideIndex")) {
        data.LocalSave.SetGuideIndex(guideIndex, false);
    }
}
