/*
 * Lets the player pick a line and an hour for one plane and compares the present figures with
 * those of the choice. Start collects the open lines, chooses the starting rows and fills both
 * wheels; each later choice passes through Settled, which updates the confirm button and the hour
 * flags and triggers the figures by event. Nothing is assigned until confirm applies the action.
 * Closing runs once, guarded by a flag, and goes through the pop-out animation.
 */
#include "fleet/UIAssignPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "fleet/FleetActions.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UIAssignItem.h"
#include "fleet/UIPlaneFigures.h"
#include "ui/UIListView.h"

#include <algorithm>

namespace {

constexpr std::string_view Context = "assign panel";

RecordSaveData& Save() {
    return GlobalData::Instance().RecordSave;
}

} // namespace

void UIAssignPanel::Awake() {
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_FiguresA = ComponentAt<UIPlaneFigures>(root, m_FiguresAPath, Context);
    m_FiguresB = ComponentAt<UIPlaneFigures>(root, m_FiguresBPath, Context);
    m_AssignListView = ComponentAt<corvel::ui::UIListView>(root, m_AssignListPath, Context);
    m_AssignTimeListView = ComponentAt<corvel::ui::UIListView>(root, m_AssignTimeListPath, Context);
    m_OKBtn = ComponentAt<engine::ui::Button>(root, m_OKBtnPath, Context);
    fleetui::Listen(
        m_OKBtn, [this] { OnClickedOKBtn(); }, Life());
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context), [this] { OnClickedCloseBtn(); },
        Life());
    // The panel listens to the same event it sends in Settled, and that is how its figures get
    // redrawn.
    EventManager::Add(GameDefine::PlaneLineChangeEvent, this, &UIAssignPanel::OnPlaneLineChange);
}

void UIAssignPanel::OnDestroy() {
    EventManager::Remove(GameDefine::PlaneLineChangeEvent, this, &UIAssignPanel::OnPlaneLineChange);
}

void UIAssignPanel::Start() {
    // The plane comes as the panel's opening data; without it the id keeps its initial value.
    if (const auto* id = PanelAttr() ? PanelAttr()->DataAs<std::int32_t>() : nullptr) {
        m_PlaneId = *id;
    }
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        if (Save().GetLineLockState(line)) {
            m_UnlockLineList.push_back(line);
        }
    }
    const RecordSaveData::PlaneData& plane = Save().GetPlaneData(m_PlaneId);
    // The wheels start where the plane flies, or on the next hour of the first line.
    const auto flown = std::find(m_UnlockLineList.begin(), m_UnlockLineList.end(), plane.LineValue);
    // A plane without a line, or on a line that is not open, starts at the first open one.
    const int lineIndex =
        flown != m_UnlockLineList.end() ? static_cast<int>(flown - m_UnlockLineList.begin()) : 0;
    // At minute 870 this gives hour 15; during hour 23 it wraps to 0.
    const std::int32_t nextHour = (GlobalData::Instance().AirportTime / 60 + 1) % PlaneFleet::HoursPerDay;
    // In spite of its name this holds a line number, not a wheel position. With no open line it is
    // 0, which is not a valid slot, so the confirm button stays disabled.
    m_LineSelectIndex = m_UnlockLineList.empty() ? 0 : m_UnlockLineList[static_cast<std::size_t>(lineIndex)];
    // The line decides whether the plane is assigned, since hour 0 is a real hour and cannot mark
    // an unassigned plane.
    m_TimeSelectIndex = plane.LineValue != 0 ? plane.TimeValue : nextHour;
    // A wheel chooses the row it settles on, or the row tapped (which then glides to the centre).
    const auto chooseLine = [this](corvel::ui::UIBaseListViewItem* item) {
        if (auto* row = dynamic_cast<UIAssignItem*>(item)) {
            OnLineSettled(row->Line());
        }
    };
    // The hour wheel has a row for every hour, so the row's index is the hour itself.
    const auto chooseHour = [this](corvel::ui::UIBaseListViewItem* item) { OnHourSettled(item->Index()); };
    if (m_AssignListView != nullptr) {
        // While a wheel moves, the choice is undecided, so confirm is off until Settled judges the
        // slot where it stops.
        m_AssignListView->SetStartDragCall([this] { DisableConfirm(); });
        m_AssignListView->Init(
            static_cast<int>(m_UnlockLineList.size()), lineIndex,
            [this](corvel::ui::UIBaseListViewItem* item) {
                const auto index = static_cast<std::size_t>(item->Index());
                if (auto* row = dynamic_cast<UIAssignItem*>(item);
                    row != nullptr && index < m_UnlockLineList.size()) {
                    row->Init(m_UnlockLineList[index]);
                }
            },
            chooseLine, chooseLine);
    }
    if (m_AssignTimeListView != nullptr) {
        m_AssignTimeListView->SetStartDragCall([this] { DisableConfirm(); });
        m_AssignTimeListView->Init(
            PlaneFleet::HoursPerDay, m_TimeSelectIndex,
            [this](corvel::ui::UIBaseListViewItem* item) {
                if (auto* row = dynamic_cast<UIAssignTimeItem*>(item)) {
                    // Reads the chosen line each time the row is filled, so the same hour can
                    // change its flag after the line changes. Any plane on the slot counts,
                    // including the one being assigned.
                    row->Init(item->Index(), Save().GetTimeTablePlane(m_LineSelectIndex, item->Index()) != 0);
                }
            },
            chooseHour, chooseHour);
    }
    // Set only after both wheels are filled; the call that follows then judges the starting choice
    // and draws the first figures in a single pass.
    m_IsInit = true;
    Settled();
    fleetui::PopIn(m_Parent);
}

void UIAssignPanel::DisableConfirm() {
    if (m_OKBtn != nullptr) {
        m_OKBtn->SetInteractable(false);
    }
}

void UIAssignPanel::OnLineSettled(std::int32_t line) {
    m_LineSelectIndex = line;
    Settled();
}

void UIAssignPanel::OnHourSettled(std::int32_t hour) {
    m_TimeSelectIndex = hour;
    Settled();
}

void UIAssignPanel::Settled() {
    // The first fill settles both wheels before the panel is ready: no sound for that.
    if (!m_IsInit) {
        return;
    }
    AudioManager::PlaySound("scroll");
    // The slot check comes first, so the timetable is not asked about an invalid line. The plane's
    // own present slot counts as occupied, so confirm is disabled there.
    const bool free = PlaneFleet::IsSlot(m_LineSelectIndex, m_TimeSelectIndex) &&
                      Save().GetTimeTablePlane(m_LineSelectIndex, m_TimeSelectIndex) == 0;
    if (m_OKBtn != nullptr) {
        m_OKBtn->SetInteractable(free);
    }
    if (m_AssignTimeListView != nullptr) {
        // The flags belong to the chosen line, so every hour row has to be filled again after a
        // change of line.
        m_AssignTimeListView->Refresh();
    }
    // Nothing has been saved at this point: the event only announces a new preview, and listeners
    // that read the save still find the old assignment.
    EventManager::Send(GameDefine::PlaneLineChangeEvent, m_PlaneId);
}

void UIAssignPanel::OnPlaneLineChange(const std::any& arg) {
    // Changes to other planes do not concern this panel.
    if (const auto* id = std::any_cast<std::int32_t>(&arg); id != nullptr && *id == m_PlaneId) {
        ShowFigures();
    }
}

void UIAssignPanel::ShowFigures() {
    const PlaneFigures now = PlaneFigures::Current(m_PlaneId);
    // Only line and hour differ from the present state; the mastery is taken from the save, so the
    // comparison shows the effect of the slot alone.
    const PlaneFigures chosen = PlaneFigures::At(m_PlaneId, m_LineSelectIndex, m_TimeSelectIndex,
                                                 Save().GetPlaneData(m_PlaneId).MasteryValue);
    if (m_FiguresA != nullptr) {
        m_FiguresA->Show(now);
    }
    if (m_FiguresB != nullptr) {
        m_FiguresB->Show(chosen, &now);
    }
}

void UIAssignPanel::OnClickedOKBtn() {
    AudioManager::PlaySound("click_button");
    // A second tap during the pop-out must not apply the assignment again.
    if (m_IsClosing) {
        return;
    }
    const AssignPlaneAction assign{m_PlaneId, m_LineSelectIndex, m_TimeSelectIndex};
    // A refused assignment leaves the panel open, so another slot can be chosen.
    if (assign.Apply().Ok()) {
        Close();
    }
}

void UIAssignPanel::OnClickedCloseBtn() {
    AudioManager::PlaySound("close_ui");
    Close();
}

void UIAssignPanel::Close() {
    if (m_IsClosing) {
        return;
    }
    // Set before the animation starts, so further taps on either button are ignored while it runs.
    m_IsClosing = true;
    fleetui::PopOut(m_Parent, [] { fleetui::CloseStacked(); });
}

// Only stores the child paths; Awake resolves them, so this has to run first.
void UIAssignPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "figuresA", m_FiguresAPath);
    fields::Read(json, "figuresB", m_FiguresBPath);
    fields::Read(json, "assignListView", m_AssignListPath);
    fields::Read(json, "assignTimeListView", m_AssignTimeListPath);
    fields::Read(json, "okBtn", m_OKBtnPath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
}
