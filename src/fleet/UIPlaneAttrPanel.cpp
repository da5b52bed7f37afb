/*
 * Shows one plane's details and keeps them in step with the saved data. Start takes the plane id
 * from the panel's attribute, asks for the 3D model and calls Refresh, which fills the general
 * fields and leaves the star-up block to ShowStarUp and the line block to ShowService. The buttons
 * do not redraw anything themselves: a later redraw comes from a plane event carrying this id.
 * Configure has to come before Awake, which finds the children by the stored paths, and Awake
 * before Start, which draws into them.
 */
#include "fleet/UIPlaneAttrPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UI3DModule.h"
#include "fleet/UIPlaneFigures.h"
#include "ui/PlaneDisplay.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

namespace {

constexpr std::string_view Context = "plane details";

// Does nothing when there is no UI manager, so the button handlers need no check of their own.
void OpenStacked(const corvel::ui::manager::UIAttrPtr& attr) {
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        manager->ShowPanelStack(attr);
    }
}

} // namespace

void UIPlaneAttrPanel::Awake() {
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    using engine::ObjectAt;
    using engine::ui::Image;
    using engine::ui::Text;
    m_Parent = ObjectAt(root, m_ParentPath, Context);
    m_NameText = ComponentAt<Text>(root, m_NamePath, Context);
    m_DescribeText = ComponentAt<Text>(root, m_DescribePath, Context);
    m_Figures = ComponentAt<UIPlaneFigures>(root, m_FiguresPath, Context);
    m_ProfitText = ComponentAt<Text>(root, m_ProfitPath, Context);
    m_InService = ObjectAt(root, m_InServicePath, Context);
    m_NotInService = ObjectAt(root, m_NotInServicePath, Context);
    m_LineMastery = ComponentAt<Image>(root, m_LineMasteryPath, Context);
    m_LineName = ComponentAt<Text>(root, m_LineNamePath, Context);
    m_LineTime = ComponentAt<Text>(root, m_LineTimePath, Context);
    m_PlaneMastery = ComponentAt<Image>(root, m_PlaneMasteryPath, Context);
    m_PlaneMasteryName = ComponentAt<Text>(root, m_PlaneMasteryNamePath, Context);
    m_StarParent = ObjectAt(root, m_StarPath, Context);
    m_Upgrade = ObjectAt(root, m_UpgradePath, Context);
    m_UpgradeBtn = ComponentAt<engine::ui::Button>(root, m_UpgradeBtnPath, Context);
    m_PlaneIcon = ComponentAt<Image>(root, m_PlaneIconPath, Context);
    m_PlaneGrade = ComponentAt<Image>(root, m_PlaneGradePath, Context);
    m_PlameCount = ComponentAt<Text>(root, m_PlameCountPath, Context);
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context), [this] { OnClickedCloseBtn(); },
        Life());
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_AssignBtnPath, Context), [this] { OnClickedAssignBtn(); },
        Life());
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_PerkBtnPath, Context), [this] { OnClickedPerkBtn(); },
        Life());
    fleetui::Listen(
        m_UpgradeBtn, [this] { OnClickedUpgradeBtn(); }, Life());
    // OnDestroy walks the same PlaneEvents list, so an event added to that list is both registered
    // and removed without a change here.
    for (const std::string_view event : fleetui::PlaneEvents) {
        EventManager::Add(event, this, &UIPlaneAttrPanel::OnPlaneChange);
    }
}

void UIPlaneAttrPanel::OnDestroy() {
    // Undoes the registrations made in Awake. One left behind would call into a destroyed panel.
    for (const std::string_view event : fleetui::PlaneEvents) {
        EventManager::Remove(event, this, &UIPlaneAttrPanel::OnPlaneChange);
    }
}

void UIPlaneAttrPanel::Start() {
    // Without an int32 in the attribute, m_PlaneId keeps its initial 0. The id has to be set
    // before the event and Refresh below, which both use it.
    if (const auto* id = PanelAttr() ? PanelAttr()->DataAs<std::int32_t>() : nullptr) {
        m_PlaneId = *id;
    }
    // Paired with UIHide3DPlaneEvent, sent when the panel closes.
    EventManager::Send(GameDefine::UIShow3DPlaneEvent, UI3DPlaneData{m_PlaneId, UI3DPlaneData::DetailsPanel});
    Refresh();
    fleetui::PopIn(m_Parent);
}

void UIPlaneAttrPanel::OnPlaneChange(const std::any& arg) {
    // The payload must be exactly an int32 for the cast to succeed. Anything else gives null and
    // is ignored, as is another plane's id.
    if (const auto* id = std::any_cast<std::int32_t>(&arg); id != nullptr && *id == m_PlaneId) {
        Refresh();
    }
}

// Safe to repeat, since it reads config and save afresh and keeps no figures between calls. An id
// without a config row returns early and leaves what is on screen.
void UIPlaneAttrPanel::Refresh() {
    GlobalData& data = GlobalData::Instance();
    const auto* row = data.PlaneConfig.GetData(m_PlaneId);
    if (row == nullptr) {
        return;
    }
    const RecordSaveData::PlaneData& plane = data.RecordSave.GetPlaneData(m_PlaneId);
    planedisplay::ShowPlaneName(m_NameText, m_PlaneId);
    fleetui::SetText(m_DescribeText, GlobalData::GetLanguage(row->PlaneDescribe));
    // The true asks for the addition with stars included, and the profit below is worked out from
    // these same figures, so the two agree.
    const PlaneFigures figures = PlaneFigures::Current(m_PlaneId, true);
    if (m_Figures != nullptr) {
        m_Figures->Show(figures);
    }
    const std::int32_t profit = figures.Profit();
    // Profit is cut to a whole number, so a result below 1 also counts as none and shows the grey
    // word instead of a 0.
    if (profit > 0) {
        fleetui::SetText(m_ProfitText, fleetui::Thousands(profit), fleetui::Green);
    } else {
        fleetui::SetText(m_ProfitText, GlobalData::GetLanguage("None"), fleetui::Grey);
    }
    // Mastery 3 gives the sprite "3_2" and the text key "Mastery_3". The line's mastery in
    // ShowService uses the "_1" sprites instead.
    planedisplay::SetPlaneSprite(m_PlaneMastery, std::to_string(plane.MasteryValue) + "_2");
    fleetui::SetText(m_PlaneMasteryName,
                     GlobalData::GetLanguage("Mastery_" + std::to_string(plane.MasteryValue)));
    fleetui::ShowStars(m_StarParent, plane.StarCount);
    ShowStarUp();
    ShowService();
}

// At MaxStars the whole star-up block is hidden and the rest is skipped, so m_Count and the hidden
// fields keep their last values.
void UIPlaneAttrPanel::ShowStarUp() {
    const RecordSaveData::PlaneData& plane = GlobalData::Instance().RecordSave.GetPlaneData(m_PlaneId);
    fleetui::SetShown(m_Upgrade, plane.StarCount < PlaneFleet::MaxStars);
    if (plane.StarCount >= PlaneFleet::MaxStars) {
        return;
    }
    m_Count = PlaneFleet::StarUpConsume(m_PlaneId);
    // One answer drives both the button and the text colour, so a locked button goes with a red
    // count and an open one with a white count.
    const bool affordable = PlaneFleet::CanStarUp(m_PlaneId);
    if (m_UpgradeBtn != nullptr) {
        m_UpgradeBtn->SetInteractable(affordable);
    }
    planedisplay::SetPlaneSprite(m_PlaneIcon, std::to_string(m_PlaneId));
    planedisplay::SetPlaneSprite(m_PlaneGrade, "Grade" + std::to_string(plane.GradeValue) + "_0");
    // Reads as owned spare copies over the price: 2 spares at a price of 3 show "2/3".
    fleetui::SetText(m_PlameCount,
                     std::to_string(PlaneFleet::SpareCopies(m_PlaneId)) + "/" + std::to_string(m_Count),
                     affordable ? fleetui::White : fleetui::Red);
}

// A plane counts as in service when its saved line has a row in the lines config. With no row, the
// line's fields are left untouched behind the hidden block.
void UIPlaneAttrPanel::ShowService() {
    GlobalData& data = GlobalData::Instance();
    const RecordSaveData::PlaneData& plane = data.RecordSave.GetPlaneData(m_PlaneId);
    const auto* line = data.LinesConfig.GetData(plane.LineValue);
    fleetui::SetShown(m_InService, line != nullptr);
    fleetui::SetShown(m_NotInService, line == nullptr);
    if (line == nullptr) {
        return;
    }
    planedisplay::SetPlaneSprite(m_LineMastery, std::to_string(line->LineMastery) + "_1", true);
    fleetui::SetText(m_LineName, line->LineName);
    fleetui::SetText(m_LineTime, fleetui::HourText(plane.TimeValue));
}

void UIPlaneAttrPanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    // Not cleared again, so a second tap during the pop-out cannot close another panel on the
    // stack.
    m_IsClosing = true;
    // The closing steps are handed to PopOut instead of being run here. The lambda captures
    // nothing, so it can still send the hide event after CloseStacked without needing this panel.
    fleetui::PopOut(m_Parent, [] {
        fleetui::CloseStacked();
        EventManager::Send(GameDefine::UIHide3DPlaneEvent);
    });
}

void UIPlaneAttrPanel::OnClickedAssignBtn() {
    AudioManager::PlaySound("click_button");
    OpenStacked(std::make_shared<UIAssignAttr>(m_PlaneId));
}

void UIPlaneAttrPanel::OnClickedPerkBtn() {
    AudioManager::PlaySound("click_button");
    OpenStacked(std::make_shared<UIModifyPerkAttr>(m_PlaneId));
}

void UIPlaneAttrPanel::OnClickedUpgradeBtn() {
    // No price check here: ShowStarUp has already locked the button when CanStarUp says no.
    PlaneFleet::StarUp(m_PlaneId);
}

void UIPlaneAttrPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    // Pairs each JSON key with the member that stores its path. A new child needs a row here and a
    // lookup in Awake.
    const std::pair<const char*, std::string*> paths[] = {
        {"parent", &m_ParentPath},
        {"nameText", &m_NamePath},
        {"describeText", &m_DescribePath},
        {"figures", &m_FiguresPath},
        {"profitText", &m_ProfitPath},
        {"inService", &m_InServicePath},
        {"notInService", &m_NotInServicePath},
        {"lineMastery", &m_LineMasteryPath},
        {"lineName", &m_LineNamePath},
        {"lineTime", &m_LineTimePath},
        {"planeMastery", &m_PlaneMasteryPath},
        {"planeMasteryName", &m_PlaneMasteryNamePath},
        {"starParent", &m_StarPath},
        {"upgrade", &m_UpgradePath},
        {"upgradeBtn", &m_UpgradeBtnPath},
        {"planeIcon", &m_PlaneIconPath},
        {"planeGrade", &m_PlaneGradePath},
        {"plameCount", &m_PlameCountPath},
        {"closeBtn", &m_CloseBtnPath},
        {"assignBtn", &m_AssignBtnPath},
        {"perkBtn", &m_PerkBtnPath},
    };
    for (const auto& [key, path] : paths) {
        fields::Read(json, key, *path);
    }
}
