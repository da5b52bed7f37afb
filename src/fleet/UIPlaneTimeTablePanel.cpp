/*
 * Shows the day's slots as hourly rows beside a list of planes without a slot, with a marker that
 * follows the game clock. Awake resolves the child objects, Start fills the lists and scales the
 * marker, and Update then moves it and redraws the rows when the hour changes. A tap on a cell
 * comes back through the callback handed to the rows and stores a line and an hour, which a later
 * tap on a plane reads to make the assignment. Three flags keep the frame's slides from
 * overlapping.
 */
#include "fleet/UIPlaneTimeTablePanel.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "fleet/FleetActions.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UINotPlaneItem.h"
#include "fleet/UITimeTableItem.h"
#include "ui/UIListView.h"

#include <algorithm>

namespace {

constexpr std::string_view Context = "timetable panel";
constexpr float MinutesPerDay = 1440.0f;
// AirportTime counts game minutes, so integer division by this gives the hour: 605 / 60 is 10.
constexpr std::int32_t MinutesPerHour = 60;

} // namespace

void UIPlaneTimeTablePanel::Awake() {
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_TimeTableListView = ComponentAt<corvel::ui::UIListView>(root, m_TimeTablePath, Context);
    m_NotPlaneListView = ComponentAt<corvel::ui::UIListView>(root, m_NotPlaneListPath, Context);
    m_TimeLineParent = engine::ObjectAt(root, m_TimeLineParentPath, Context);
    m_TimeLine = engine::ObjectAt(root, m_TimeLinePath, Context);
    for (const std::string& path : m_LineNamePaths) {
        m_LineNames.push_back(ComponentAt<engine::ui::Text>(root, path, Context));
    }
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context), [this] { OnClickedCloseBtn(); },
        Life());
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_HideBtnPath, Context), [this] { OnClickedHideBtn(); },
        Life());
}

void UIPlaneTimeTablePanel::Start() {
    // Both start at the same hour, so the first Update does not redraw rows that were just built.
    m_NowTime = m_OldTime = GlobalData::Instance().AirportTime / MinutesPerHour;
    const LinesConfigData& lines = GlobalData::Instance().LinesConfig;
    for (std::size_t at = 0; at < m_LineNames.size(); ++at) {
        const auto* row = lines.GetData(static_cast<std::int32_t>(at) + 1);
        fleetui::SetText(m_LineNames[at], row != nullptr ? row->LineName : std::string());
    }
    FillRows();
    if (m_TimeTableListView != nullptr && m_TimeLineParent != nullptr) {
        // Read after FillRows, because the marker's scale rests on the height of the filled list.
        const glm::vec2 content = m_TimeTableListView->Content()->Size();
        engine::ui::RectOf(*m_TimeLineParent).SetSizeDelta(content);
        // Distance per game minute. A content height of 2880 gives 2880 / 1440 = 2, which puts
        // noon (minute 720) 1440 below the top.
        m_Rate = content.y / MinutesPerDay;
    }
    // A step of 1 covers the whole gap, so the marker opens at its place instead of gliding there
    // from wherever the layout put it.
    PlaceTimeLine(1.0f);
    FillNotPlanes();
    fleetui::SlideIn(m_Parent, *Owner());
}

void UIPlaneTimeTablePanel::FillRows() {
    if (m_TimeTableListView == nullptr) {
        return;
    }
    // Opens on the hour before the one boarding, so the flights about to leave are in view.
    m_TimeTableListView->Init(
        PlaneFleet::HoursPerDay, std::max(0, m_NowTime - 1), [this](corvel::ui::UIBaseListViewItem* item) {
            if (auto* row = dynamic_cast<UITimeTableItem*>(item)) {
                // The item's index serves as its hour. Clearing a cell frees its plane, so the
                // second callback rebuilds the list of planes without a slot.
                row->Init(
                    item->Index(), m_NowTime,
                    [this](std::int32_t line, std::int32_t hour, UITimeTablePlaneItem* cell) {
                        OnClickedCell(line, hour, cell);
                    },
                    [this] { FillNotPlanes(); });
            }
        });
}

// Redraws the items the list already holds and leaves their callbacks alone; FillRows would set
// the list up again from its start row. Planes are reread from the save and the state texts follow
// m_NowTime, so that must be set first.
void UIPlaneTimeTablePanel::RefreshRows() {
    if (m_TimeTableListView == nullptr) {
        return;
    }
    for (corvel::ui::UIBaseListViewItem* item : m_TimeTableListView->GetItems()) {
        if (auto* row = dynamic_cast<UITimeTableItem*>(item)) {
            for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
                if (UITimeTablePlaneItem* cell = row->Cell(line)) {
                    cell->Refresh();
                }
            }
            row->ShowStates(m_NowTime);
        }
    }
}

void UIPlaneTimeTablePanel::FillNotPlanes() {
    // Taken before the null check, so NotSelectPlaneList() is up to date even without a list view.
    // The items below look up their plane in this copy by index.
    m_NotSelectPlaneList = PlaneFleet::UnassignedPlanes();
    if (m_NotPlaneListView == nullptr) {
        return;
    }
    m_NotPlaneListView->Init(
        static_cast<int>(m_NotSelectPlaneList.size()), 0,
        [this](corvel::ui::UIBaseListViewItem* item) {
            const auto index = static_cast<std::size_t>(item->Index());
            if (auto* plane = dynamic_cast<UINotPlaneItem*>(item);
                plane != nullptr && index < m_NotSelectPlaneList.size()) {
                plane->Init(m_NotSelectPlaneList[index]);
            }
        },
        {},
        [this](corvel::ui::UIBaseListViewItem* item) {
            if (auto* plane = dynamic_cast<UINotPlaneItem*>(item)) {
                // The id comes from the tapped item itself, so the tap gives the plane that item
                // was filled with.
                OnClickedNotPlane(plane->SelectPlaneId());
            }
        });
}

void UIPlaneTimeTablePanel::Update() {
    PlaceTimeLine(static_cast<float>(engine::Time::DeltaTime()));
    const std::int32_t hour = GlobalData::Instance().AirportTime / MinutesPerHour;
    // Tests for a different hour, not a later one, so the step from 23 to 0 redraws the rows too.
    if (hour != m_OldTime) {
        m_NowTime = m_OldTime = hour;
        RefreshRows();
    }
}

float UIPlaneTimeTablePanel::TimeLineTarget() const {
    // Negative because later hours lie further down: with a rate of 2, minute 600 is at -1200.
    return -m_Rate * static_cast<float>(GlobalData::Instance().AirportTime);
}

// Moves the marker by a share of the remaining gap, equal to deltaTime: at 0.02 a gap of 100
// shrinks by 2. The marker therefore trails the clock slightly and catches up smoothly.
void UIPlaneTimeTablePanel::PlaceTimeLine(float deltaTime) {
    if (m_TimeLineParent == nullptr || m_TimeLine == nullptr || m_TimeTableListView == nullptr) {
        return;
    }
    // The marker lies over the rows: it scrolls with them.
    engine::ui::RectOf(*m_TimeLineParent)
        .SetAnchoredPosition(m_TimeTableListView->Content()->AnchoredPosition());
    auto& marker = engine::ui::RectOf(*m_TimeLine);
    // At minute 0 the marker jumps to the top; easing would drag it back up across the whole day.
    if (GlobalData::Instance().AirportTime == 0) {
        marker.SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    const glm::vec2 at = marker.AnchoredPosition();
    const glm::vec2 target{0.0f, TimeLineTarget()};
    // The cap at 1 keeps a frame longer than a second from carrying the marker past its target.
    marker.SetAnchoredPosition(at + (target - at) * std::min(deltaTime, 1.0f));
}

void UIPlaneTimeTablePanel::OnClickedCell(std::int32_t line, std::int32_t hour, UITimeTablePlaneItem* cell) {
    // The old highlight goes off before the new one comes on, so tapping the chosen cell again
    // leaves it lit.
    if (m_SelectPlaneItem != nullptr) {
        m_SelectPlaneItem->SetSelected(false);
    }
    m_SelectPlaneLine = line;
    m_SelectPlaneTime = hour;
    m_SelectPlaneItem = cell;
    if (cell != nullptr) {
        cell->SetSelected(true);
    }
    FillNotPlanes();
    // The move is relative, so starting it again while the frame is up or on its way down would
    // raise it by another 200.
    if (m_IsShowNotPlane || m_IsHiding || m_Parent == nullptr) {
        return;
    }
    m_IsShowNotPlane = true;
    engine::Tween::LocalMove(m_Parent, {0.0f, RevealRise, 0.0f}, fleetui::SlideSeconds)
        .SetRelative()
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true);
}

void UIPlaneTimeTablePanel::OnClickedNotPlane(std::int32_t planeId) {
    const AssignPlaneAction fill{planeId, m_SelectPlaneLine, m_SelectPlaneTime, true};
    // A refused assignment changes nothing here. After a successful one both the rows and the free
    // planes differ, so both are redrawn.
    if (!fill.Apply().Ok()) {
        return;
    }
    RefreshRows();
    FillNotPlanes();
}

void UIPlaneTimeTablePanel::OnClickedHideBtn() {
    if (!m_IsShowNotPlane || m_IsHiding || m_Parent == nullptr) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    if (m_SelectPlaneItem != nullptr) {
        m_SelectPlaneItem->SetSelected(false);
        m_SelectPlaneItem = nullptr;
    }
    // m_IsShowNotPlane stays true until the slide ends, so neither a second hide nor a new reveal
    // can start halfway and leave the frame off its resting place.
    m_IsHiding = true;
    engine::Tween::LocalMove(m_Parent, {0.0f, -RevealRise, 0.0f}, fleetui::SlideSeconds)
        .SetRelative()
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true)
        .OnComplete([this] {
            m_IsHiding = false;
            m_IsShowNotPlane = false;
        });
}

void UIPlaneTimeTablePanel::OnClickedCloseBtn() {
    // A second tap during the slide out must not start another slide and close the panel twice.
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    m_IsClosing = true;
    fleetui::SlideOut(m_Parent, *Owner(), [this] { fleetui::ClosePlain(*this); });
}

// Has to run before Awake, which looks up the children by the paths read here.
void UIPlaneTimeTablePanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "timeTableListView", m_TimeTablePath);
    fields::Read(json, "notPlaneListView", m_NotPlaneListPath);
    fields::Read(json, "timeLineParent", m_TimeLineParentPath);
    fields::Read(json, "timeLine", m_TimeLinePath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
    fields::Read(json, "hideBtn", m_HideBtnPath);
    m_LineNamePaths = fleetui::ReadPaths(json, "lineNames");
}
