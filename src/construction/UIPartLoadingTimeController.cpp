/*
 * Hands each service to the bar of its spot, creating that bar the first time the spot is used.
 * Show looks in the list, falls back to CreateBar, picks the wait and starts the bar, which then
 * counts down and calls back on its own. The speed-up event sets a flag that later calls to Show
 * read, and also shortens bars that are already running. Bars stay in the list when idle, so a
 * spot is built only once.
 */
#include "construction/UIPartLoadingTimeController.h"

#include "construction/ConfigFields.h"
#include "construction/FloatingDisplays.h"
#include "construction/PartTimePointController.h"
#include "construction/SceneCamera.h"
#include "core/EventManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/JsonFields.h"

namespace {

constexpr const char* Context = "UIPartLoadingTimeController";

// A slim dark bar that fills green; a tap on it is a control's tap, never a pan of the camera.
constexpr const char* BuiltInBar = R"({"name": "UIPartLoadingTime", "tag": "UI", "components": [
    {"type": "RectTransform", "sizeDelta": [132, 28], "pivot": [0.5, 0]},
    {"type": "Image", "color": "#1E2A3AD9", "cornerRadius": 10}, {"type": "Button"},
    {"type": "UIPartLoadingTime", "m_FillImage": "Fill"}],
  "children": [
    {"name": "Fill", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [6, 6],
         "offsetMax": [-6, -6]},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0, "color": "#5BE05B",
         "raycastTarget": false}]}]})";

// WaitTime is not compared: it describes one service, not the spot, and two services with
// different waits must share a bar.
bool SameSpot(const AirportPartTime& a, const AirportPartTime& b) {
    return a.Module == b.Module && a.Id == b.Id && a.Index == b.Index && a.SubIndex == b.SubIndex;
}

} // namespace

void UIPartLoadingTimeController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Canvas", m_CanvasPath);
    engine::ui::fields::Read(fields, "m_MainCamera", m_MainCameraPath);
    engine::ui::fields::Read(fields, "m_PartTimePointController", m_PartTimePointControllerPath);
    engine::ui::fields::Read(fields, "m_PartLoadingTimeTemplate", m_PartLoadingTimeTemplate);
}

void UIPartLoadingTimeController::Awake() {
    if (auto* object = engine::ObjectAt(*Owner(), m_PartTimePointControllerPath, Context)) {
        m_PartTimePointController = object->GetComponent<PartTimePointController>();
    }
    // Paired with the Remove in OnDestroy, which must name the same event and method.
    EventManager::Add(GameDefine::AddSpeedTimeEvent, this, &UIPartLoadingTimeController::OnAddSpeedTime);
}

void UIPartLoadingTimeController::OnDestroy() {
    EventManager::Remove(GameDefine::AddSpeedTimeEvent, this, &UIPartLoadingTimeController::OnAddSpeedTime);
}

bool UIPartLoadingTimeController::IsSpeedUpModule(GameDefine::AirportModule module) {
    return module == GameDefine::AirportModule::CheckModule ||
           module == GameDefine::AirportModule::TicketModule;
}

UIPartLoadingTime* UIPartLoadingTimeController::FindBar(const AirportPartTime& part) const {
    for (const PartLoadingTime& bar : m_PartLoadingTimeList) {
        if (SameSpot(bar.PartTimeData, part)) {
            return bar.PartTime;
        }
    }
    return nullptr;
}

// Returns null when the spot has no target point or the template lacks its component. Neither
// failure is remembered, so the next Show for that spot tries again.
UIPartLoadingTime* UIPartLoadingTimeController::CreateBar(const AirportPartTime& part) {
    engine::GameObject* target =
        m_PartTimePointController ? m_PartTimePointController->FindTargetPoint(part) : nullptr;
    if (target == nullptr) {
        return nullptr;
    }
    auto prefab = construction::DisplayTemplate(m_PartLoadingTimeTemplate, BuiltInBar, Context);
    engine::GameObject* object =
        engine::Prefab::Instantiate(*prefab, &construction::DisplayParent(*Owner(), m_CanvasPath, Context));
    auto* bar = object->GetComponent<UIPartLoadingTime>();
    if (bar == nullptr) {
        engine::LogError(engine::Concat(Context, ": the bar template \"", m_PartLoadingTimeTemplate,
                                        "\" has no UIPartLoadingTime; services cannot end"));
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    // The running number keeps the bars' names apart: the first gets 0 appended, the second 1. It
    // rises only for bars that are kept.
    object->SetName(object->Name() + std::to_string(m_Index++));
    bar->Init(construction::FindSceneCamera(*Owner(), m_MainCameraPath, Context), target);
    // Added only after Init, so every listed bar has its target. Callers get the component pointer
    // and not a reference into the list, which would dangle when the vector grows.
    m_PartLoadingTimeList.push_back({part, bar});
    return bar;
}

void UIPartLoadingTimeController::Show(const AirportPartTime& part, PeoplePlayer* player, int index,
                                       DoneCall callback) {
    UIPartLoadingTime* bar = FindBar(part);
    if (bar == nullptr) {
        bar = CreateBar(part);
    }
    if (bar == nullptr) {
        return;
    }
    // The wait comes from the caller's record, not from the one stored with the bar, so it may
    // differ from one service to the next. The speed-up replaces it only for the two modules
    // IsSpeedUpModule accepts.
    const float wait = m_IsAddSpeed && IsSpeedUpModule(part.Module) ? SpeedUpWaitTime : part.WaitTime;
    bar->Show(wait, player, index, std::move(callback));
}

void UIPartLoadingTimeController::Hide(GameDefine::AirportModule module) {
    for (const PartLoadingTime& bar : m_PartLoadingTimeList) {
        if (bar.PartTimeData.Module == module) {
            // Hiding drops the pending callbacks without calling them, so whoever hides a module
            // must deal with its waiting passengers.
            bar.PartTime->Hide();
        }
    }
}

void UIPartLoadingTimeController::OnAddSpeedTime(const std::any& arg) {
    const auto* on = std::any_cast<bool>(&arg);
    if (on == nullptr) {
        return;
    }
    m_IsAddSpeed = *on;
    // Switching the speed-up off leaves running bars with their short wait; normal waits return
    // with each spot's next Show.
    if (!m_IsAddSpeed) {
        return;
    }
    for (const PartLoadingTime& bar : m_PartLoadingTimeList) {
        if (IsSpeedUpModule(bar.PartTimeData.Module)) {
            // Restarts the countdown with the short wait, whatever was left: a bar with 4 seconds
            // to go now has 0.35. On an idle bar this has no lasting effect, because Show sets the
            // wait again.
            bar.PartTime->SetWaitTime(SpeedUpWaitTime);
        }
    }
}
