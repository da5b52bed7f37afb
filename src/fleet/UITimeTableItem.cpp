/*
 * Draws the timetable's rows and cells and passes taps on to the panel. A row hands its hour and
 * the two callbacks to its cells, and each cell combines that hour with its configured line to
 * find its slot in the save. Refresh follows the save and ShowState follows the clock, so either
 * can be redrawn without the other. Init must come before both, since it sets the hour they depend
 * on.
 */
#include "fleet/UITimeTableItem.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/ClearSlotAction.h"
#include "fleet/FleetText.h"
#include "fleet/FleetUi.h"
#include "ui/PlaneDisplay.h"

namespace {

constexpr std::string_view Context = "timetable cell";
constexpr float HighlightAlpha = 0.5f;
constexpr float HighlightSeconds = 0.5f;

} // namespace

// With nowHour 10, hour 9 is Departed, 10 is Boarding and 11 is Future.
FlightState FlightStateAt(std::int32_t hour, std::int32_t nowHour) {
    return hour < nowHour    ? FlightState::Departed
           : hour == nowHour ? FlightState::Boarding
                             : FlightState::Future;
}

void UITimeTablePlaneItem::Awake() {
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    m_BarImg = ComponentAt<engine::ui::Image>(root, m_BarPath, Context);
    // The image and the button sit on the same object, so one path serves both.
    m_BarBtn = ComponentAt<engine::ui::Button>(root, m_BarPath, Context);
    m_StateImg = ComponentAt<engine::ui::Image>(root, m_StatePath, Context);
    m_AddSprite = engine::ObjectAt(root, m_AddSpritePath, Context);
    m_Content = engine::ObjectAt(root, m_ContentPath, Context);
    m_IconImg = ComponentAt<engine::ui::Image>(root, m_IconPath, Context);
    m_GradeImg = ComponentAt<engine::ui::Image>(root, m_GradePath, Context);
    m_PlaneStateText = ComponentAt<engine::ui::Text>(root, m_StateTextPath, Context);
    m_FadeImg = ComponentAt<engine::ui::Image>(root, m_FadePath, Context);
    m_ClearBtn = ComponentAt<engine::ui::Button>(root, m_ClearBtnPath, Context);
    fleetui::Listen(
        m_BarBtn, [this] { OnClickedBarBtn(); }, Life());
    fleetui::Listen(
        m_ClearBtn, [this] { OnClickedClearBtn(); }, Life());
    // Hides the highlight at the start, whatever the layout left it at.
    SetSelected(false);
}

void UITimeTablePlaneItem::OnDestroy() {
    // The pulse has no end of its own and its lambdas use this cell, so it must stop before the
    // cell goes.
    engine::Tween::KillAll(this);
}

void UITimeTablePlaneItem::Init(std::int32_t hour, TimeTableCellClick onClicked,
                                std::function<void()> onCleared) {
    m_SelectTime = hour;
    m_OnClicked = std::move(onClicked);
    m_OnCleared = std::move(onCleared);
    Refresh();
}

void UITimeTablePlaneItem::Refresh() {
    GlobalData& data = GlobalData::Instance();
    const bool open = data.RecordSave.GetLineLockState(m_LineValue);
    // A locked line reads as plane 0. That leaves three looks: locked is gray with neither add
    // mark nor plane, open and empty shows the add mark, and open and filled shows the plane with
    // its clear button.
    const std::int32_t plane = open ? data.RecordSave.GetTimeTablePlane(m_LineValue, m_SelectTime) : 0;
    if (m_BarImg != nullptr) {
        m_BarImg->SetGray(!open);
    }
    if (m_StateImg != nullptr) {
        m_StateImg->SetGray(!open);
    }
    if (m_BarBtn != nullptr) {
        m_BarBtn->SetInteractable(open);
    }
    fleetui::SetShown(m_AddSprite, open && plane == 0);
    fleetui::SetShown(m_Content, plane != 0);
    fleetui::SetShown(m_ClearBtn != nullptr ? m_ClearBtn->Owner() : nullptr, plane != 0);
    // Sprites are set only for a real plane; otherwise the old ones stay in the hidden content.
    if (plane != 0) {
        planedisplay::SetPlaneSprite(m_IconImg, std::to_string(plane));
        planedisplay::SetPlaneSprite(m_GradeImg,
                                     "Grade" + std::to_string(data.PlaneConfig.GetPlaneGrade(plane)) + "_0");
    }
}

void UITimeTablePlaneItem::ShowState(FlightState state) {
    static constexpr const char* Keys[] = {"PlaneState_0", "PlaneState_1", "PlaneState_2"};
    const auto index = static_cast<std::size_t>(state);
    // Both arrays follow the order of FlightState: Departed is 0 and red, Boarding 1 and green,
    // Future 2 and white. A change to the enum has to be made in both.
    const engine::ui::Color colors[] = {fleetui::Red, fleetui::Green, fleetui::White};
    fleetui::SetText(m_PlaneStateText, fleet::UpperCase(GlobalData::GetLanguage(Keys[index])), colors[index]);
}

void UITimeTablePlaneItem::SetSelected(bool selected) {
    if (m_FadeImg == nullptr) {
        return;
    }
    // Stops a running pulse first, so choosing a cell twice does not leave two tweens writing the
    // same alpha.
    engine::Tween::KillAll(this);
    fleetui::SetShown(m_FadeImg->Owner(), selected);
    engine::ui::Color color = m_FadeImg->GetColor();
    // Starts from clear, because the pulse takes its lower end from the current alpha.
    color.a = 0.0f;
    m_FadeImg->SetColor(color);
    if (!selected) {
        return;
    }
    // Runs from 0 to 0.5 in half a second and back again, so one pulse takes a second. It repeats
    // until SetSelected or OnDestroy kills it.
    engine::Tween::To<float>([this] { return m_FadeImg->GetColor().a; },
                             [this](float alpha) {
                                 engine::ui::Color shade = m_FadeImg->GetColor();
                                 shade.a = alpha;
                                 m_FadeImg->SetColor(shade);
                             },
                             HighlightAlpha, HighlightSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetOwner(this);
}

void UITimeTablePlaneItem::OnClickedBarBtn() {
    AudioManager::PlaySound("click_button");
    if (m_OnClicked) {
        // Passes the cell itself along, so the receiver can switch its highlight on and later off.
        m_OnClicked(m_LineValue, m_SelectTime, this);
    }
}

void UITimeTablePlaneItem::OnClickedClearBtn() {
    AudioManager::PlaySound("close_ui");
    // The slot is cleared before the redraw and the callback, since both depend on the changed
    // save. Refresh shows what the save holds afterwards, not an assumed empty slot.
    ClearSlotAction(m_LineValue, m_SelectTime).Apply();
    Refresh();
    if (m_OnCleared) {
        m_OnCleared();
    }
}

void UITimeTablePlaneItem::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "lineValue", m_LineValue);
    fields::Read(json, "barImg", m_BarPath);
    fields::Read(json, "stateImg", m_StatePath);
    fields::Read(json, "addSprite", m_AddSpritePath);
    fields::Read(json, "content", m_ContentPath);
    fields::Read(json, "iconImg", m_IconPath);
    fields::Read(json, "gradeImg", m_GradePath);
    fields::Read(json, "stateText", m_StateTextPath);
    fields::Read(json, "fadeImg", m_FadePath);
    fields::Read(json, "clearBtn", m_ClearBtnPath);
}

void UITimeTableItem::Awake() {
    UIBaseListViewItem::Awake();
    engine::GameObject& root = *Owner();
    m_TimeText = engine::ComponentAt<engine::ui::Text>(root, m_TimeTextPath, "timetable row");
    // Stops at the shorter of the array and the configured paths. Places left over stay null,
    // which is why the loops below test each cell.
    for (std::size_t at = 0; at < Lines && at < m_CellPaths.size(); ++at) {
        m_PlaneList[at] = engine::ComponentAt<UITimeTablePlaneItem>(root, m_CellPaths[at], "timetable row");
    }
}

void UITimeTableItem::Init(std::int32_t hour, std::int32_t nowHour, const TimeTableCellClick& onClicked,
                           const std::function<void()>& onCleared) {
    // Stored for ShowStates, which runs at the end of this method and again when the hour changes.
    m_Hour = hour;
    Owner()->SetName("Hour" + std::to_string(hour));
    fleetui::SetText(m_TimeText, fleetui::HourText(hour));
    for (UITimeTablePlaneItem* cell : m_PlaneList) {
        if (cell != nullptr) {
            cell->Init(hour, onClicked, onCleared);
        }
    }
    ShowStates(nowHour);
}

// Only the state texts change here; the planes shown are left as they are.
void UITimeTableItem::ShowStates(std::int32_t nowHour) {
    for (UITimeTablePlaneItem* cell : m_PlaneList) {
        if (cell != nullptr) {
            cell->ShowState(FlightStateAt(m_Hour, nowHour));
        }
    }
}

UITimeTablePlaneItem* UITimeTableItem::Cell(std::int32_t line) const {
    return line >= 1 && line <= static_cast<std::int32_t>(Lines)
               ? m_PlaneList[static_cast<std::size_t>(line - 1)]
               : nullptr;
}

void UITimeTableItem::Configure(const engine::Json& json) {
    ConfigureItem(json);
    namespace fields = engine::ui::fields;
    fields::Read(json, "timeText", m_TimeTextPath);
    m_CellPaths = fleetui::ReadPaths(json, "planeList");
}
