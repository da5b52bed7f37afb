// Where the tutorial goes on after a restart, read from the step table: its groups start at the
// camera flights, and a facility's panel steps follow the step that selects the facility.
#include "core/GlobalData.h"

#include <string_view>

namespace {

enum StepKind : std::int32_t {
    EndMarker = -1,
    Dialogue = 0,
    TapPart = 1,
    CameraFlight = 3,
    DragDialogue = 6,
};

// The layer of the panels a step can point into (the upgrade panel, the timetable...).
constexpr std::string_view DialogLayer = "Canvas/DialogLayer/";

bool OnAPanel(const GuideConfigData::GuideAttr& step) {
    return std::string_view(step.ObjectPath).starts_with(DialogLayer);
}

bool Talks(const GuideConfigData::GuideAttr& step) {
    return step.CameraPos == Dialogue || step.CameraPos == DragDialogue;
}

} // namespace

std::int32_t GlobalData::GuideResumeStep(std::int32_t savedStep) {
    std::int32_t groupStart = 0;
    for (const GuideConfigData::GuideAttr& step : Instance().GuideConfig.GetData()) {
        if (step.CameraPos == CameraFlight) {
            groupStart = step.Index;
        }
        if (step.Index == savedStep) {
            return groupStart;
        }
        if (step.CameraPos <= EndMarker) {
            break;
        }
    }
    return 0;
}

std::int32_t GlobalData::GuideStepToPlay(std::int32_t step) {
    const GuideConfigData& table = Instance().GuideConfig;
    const GuideConfigData::GuideAttr* selecting = table.GetGuideData(step);
    while (selecting != nullptr && selecting->CameraPos == TapPart && GuideRaisedPart(selecting->PartData)) {
        // The panel's steps run on, with lines between them, to the last one on the panel (its close).
        std::int32_t next = selecting->Index + 1;
        for (std::int32_t index = next; const auto* after = table.GetGuideData(index); ++index) {
            if (OnAPanel(*after)) {
                next = index + 1;
            } else if (!Talks(*after)) {
                break;
            }
        }
        step = next;
        selecting = table.GetGuideData(step);
    }
    return step;
}
