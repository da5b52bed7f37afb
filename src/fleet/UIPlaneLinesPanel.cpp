/*
 * Lists the routes and drives their unlocking. Start and the lines event both lead to FillRows,
 * which counts the open lines, sizes the list and has RefreshRow fill rows by index; a row hands a
 * press back to OnClickedUnlock with its line. That method checks the action before applying it
 * and does not redraw the rows itself, leaving this to the event. Both closing buttons meet in
 * Close, whose flag m_IsClosing stops a second close and later refills.
 */
#include "fleet/UIPlaneLinesPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "fleet/FleetActions.h"
#include "fleet/FleetText.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UIPlaneLinesItem.h"
#include "ui/UIListView.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "ui/UITipsPanel.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::string_view Context = "routes panel";
using GameDefine::GameProp;

// The branches run from grade to locked to gold and the first match wins; a refusal that fits none
// of them shows no dialog.
void ShowRefusal(const UnlockLineAction& action, const ActionCheck& check) {
    if (check.MissingProp == GameProp::AirportGrade) {
        UITipsPanel::ShowTips(ToInt(GameProp::AirportGrade), GlobalData::GetLanguage("Tips_Not_10013"));
    } else if (check.Refusal == ActionRefusal::Locked) {
        // The airport's own level comes next: the dialog names the level to reach. No prop is
        // short, so the dialog shows no prop icon.
        UITipsPanel::ShowTips(
            ToInt(GameProp::NullProp),
            fleet::FormatText(GlobalData::GetLanguage("Tips_Not_0"), {std::to_string(action.Line)}));
    } else if (check.MissingProp == GameProp::GoldProp) {
        // The gold dialog offers the loan as well.
        UITipsPanel::ShowTips(ToInt(GameProp::GoldProp), GlobalData::GetLanguage("Tips_Not_10000"));
    }
}

} // namespace

void UIPlaneLinesPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_LinesListView = engine::ComponentAt<corvel::ui::UIListView>(root, m_LinesListViewPath, Context);
    fleetui::Listen(
        engine::ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context),
        [this] { OnClickedCloseBtn(); }, Life());
    fleetui::Listen(
        engine::ComponentAt<engine::ui::Button>(root, m_ApplyBtnPath, Context),
        [this] { OnClickedApplyBtn(); }, Life());
    EventManager::Add(GameDefine::UpdateLinesEvent, this, &UIPlaneLinesPanel::OnUpdateLines);
}

void UIPlaneLinesPanel::OnDestroy() {
    EventManager::Remove(GameDefine::UpdateLinesEvent, this, &UIPlaneLinesPanel::OnUpdateLines);
}

void UIPlaneLinesPanel::Start() {
    FillRows();
    fleetui::SlideIn(m_Parent, *Owner());
}

void UIPlaneLinesPanel::FillRows() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    std::int32_t open = 0;
    // LastLine is one past the highest row index, since rows count from 0 and lines from 1. If no
    // line is locked the value stays there and no row is covered.
    m_FirstLockedRow = PlaneFleet::LastLine;
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        if (save.GetLineLockState(line)) {
            ++open;
        } else {
            m_FirstLockedRow = std::min(m_FirstLockedRow, line - 1);
        }
    }
    m_UnLockCount = std::min(open + 2, PlaneFleet::LastLine);
    if (m_LinesListView != nullptr) {
        m_LinesListView->Init(m_UnLockCount, 0,
                              [this](corvel::ui::UIBaseListViewItem* item) { RefreshRow(item); });
    }
}

void UIPlaneLinesPanel::RefreshRow(corvel::ui::UIBaseListViewItem* item) {
    if (auto* row = dynamic_cast<UIPlaneLinesItem*>(item)) {
        const std::int32_t index = item->Index();
        row->Refresh(index + 1, index > m_FirstLockedRow,
                     [this](std::int32_t line) { OnClickedUnlock(line); });
    }
}

void UIPlaneLinesPanel::OnUpdateLines(const std::any&) {
    if (!m_IsClosing) {
        FillRows();
    }
}

void UIPlaneLinesPanel::OnClickedUnlock(std::int32_t line) {
    AudioManager::PlaySound("click_button");
    const UnlockLineAction action{line};
    // Check runs before Apply, and a refusal returns early, so neither the unlock sound nor the
    // change happens.
    const ActionCheck check = action.Check();
    if (!check.Ok()) {
        ShowRefusal(action, check);
        return;
    }
    AudioManager::PlaySound("unlockLineShow");
    action.Apply();
}

void UIPlaneLinesPanel::OnClickedCloseBtn() {
    AudioManager::PlaySound("close_ui");
    Close(false);
}

void UIPlaneLinesPanel::OnClickedApplyBtn() {
    AudioManager::PlaySound("click_button");
    Close(true);
}

void UIPlaneLinesPanel::Close(bool openTimetable) {
    if (m_IsClosing) {
        return;
    }
    // Set before the slide starts, so a second press during it cannot start another slide or open
    // the timetable twice.
    m_IsClosing = true;
    // The lambda captures the flag by value since it can outlive this call. ClosePlain goes first,
    // and nothing after it touches the panel's members.
    fleetui::SlideOut(m_Parent, *Owner(), [this, openTimetable] {
        fleetui::ClosePlain(*this);
        if (auto* manager = corvel::ui::manager::UIManager::Instance(); manager != nullptr && openTimetable) {
            manager->ShowPanel(std::make_shared<UIPlaneTimeTableAttr>());
        }
    });
}

void UIPlaneLinesPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "linesListView", m_LinesListViewPath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
    fields::Read(json, "applyBtn", m_ApplyBtnPath);
}
