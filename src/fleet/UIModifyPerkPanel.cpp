/*
 * Lets the player try another mastery on a plane and compare the figures before confirming. Start
 * takes the plane id from the panel's attribute, then ShowCurrent fills column A, sets the choice
 * back to the saved mastery and hands over to ShowNew for column B. A tap on an item changes
 * m_SelectMastery, marks the items and redraws column B. Confirming goes through ChangePerkAction,
 * and a mastery event for this plane runs ShowCurrent again. Configure has to come before Awake,
 * which looks the children up by the stored paths.
 */
#include "fleet/UIModifyPerkPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "fleet/ChangePerkAction.h"
#include "fleet/FleetUi.h"
#include "fleet/UIPlaneFigures.h"

namespace {

constexpr std::string_view Context = "perk panel";

} // namespace

// An empty "itemBtn" path means the button sits on the item's own object.
void UIModifyPerkItem::Awake() {
    m_SelectFlag = engine::ObjectAt(*Owner(), m_SelectFlagPath, "perk item");
    m_NotSelectFlag = engine::ObjectAt(*Owner(), m_NotSelectFlagPath, "perk item");
    m_ItemBtn = m_ItemBtnPath.empty()
                    ? Owner()->GetComponent<engine::ui::Button>()
                    : engine::ComponentAt<engine::ui::Button>(*Owner(), m_ItemBtnPath, "perk item");
}

// The two flags are opposites, so one shows while the other hides. The chosen item's button is
// locked, so a second tap cannot choose the same mastery again.
void UIModifyPerkItem::SetState(bool selected) {
    fleetui::SetShown(m_SelectFlag, selected);
    fleetui::SetShown(m_NotSelectFlag, !selected);
    if (m_ItemBtn != nullptr) {
        m_ItemBtn->SetInteractable(!selected);
    }
}

void UIModifyPerkItem::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "selectValue", m_SelectValue);
    fields::Read(json, "selectFlag", m_SelectFlagPath);
    fields::Read(json, "notSelectFlag", m_NotSelectFlagPath);
    fields::Read(json, "itemBtn", m_ItemBtnPath);
}

void UIModifyPerkPanel::Awake() {
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_FiguresA = ComponentAt<UIPlaneFigures>(root, m_FiguresAPath, Context);
    m_FiguresB = ComponentAt<UIPlaneFigures>(root, m_FiguresBPath, Context);
    m_OkBtn = ComponentAt<engine::ui::Button>(root, m_OkBtnPath, Context);
    for (const std::string& path : m_MasteryPaths) {
        // Items that were not found are left out, so later loops over m_MasteryList can use the
        // pointers without a null check.
        if (auto* item = ComponentAt<UIModifyPerkItem>(root, path, Context)) {
            m_MasteryList.push_back(item);
            fleetui::Listen(
                item->ItemBtn(), [this, item] { OnClickedMastery(item->SelectValue()); }, Life());
        }
    }
    fleetui::Listen(
        m_OkBtn, [this] { OnClickedOkBtn(); }, Life());
    fleetui::Listen(
        ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context), [this] { OnClickedCloseBtn(); },
        Life());
    EventManager::Add(GameDefine::PlaneMasteryChangeEvent, this, &UIModifyPerkPanel::OnPlaneMasteryChange);
}

void UIModifyPerkPanel::OnDestroy() {
    // Has to name the same event, object and method as the Add in Awake, or the event would keep
    // pointing at a destroyed panel.
    EventManager::Remove(GameDefine::PlaneMasteryChangeEvent, this, &UIModifyPerkPanel::OnPlaneMasteryChange);
}

void UIModifyPerkPanel::Start() {
    if (const auto* id = PanelAttr() ? PanelAttr()->DataAs<std::int32_t>() : nullptr) {
        m_PlaneId = *id;
    }
    // The items find their buttons as they wake, after this panel.
    for (UIModifyPerkItem* item : m_MasteryList) {
        fleetui::Listen(
            item->ItemBtn(), [this, item] { OnClickedMastery(item->SelectValue()); }, Life());
    }
    ShowCurrent();
    fleetui::PopIn(m_Parent);
}

void UIModifyPerkPanel::OnPlaneMasteryChange(const std::any& arg) {
    // The pointer form of any_cast gives null when the payload is not an int32, where the value
    // form would throw. Events for other planes are ignored.
    if (const auto* id = std::any_cast<std::int32_t>(&arg); id != nullptr && *id == m_PlaneId) {
        ShowCurrent();
    }
}

// Drops an unconfirmed choice: m_SelectMastery returns to the saved value before the items and
// ShowNew read it. An id without a config row draws nothing.
void UIModifyPerkPanel::ShowCurrent() {
    if (GlobalData::Instance().PlaneConfig.GetData(m_PlaneId) == nullptr) {
        return;
    }
    if (m_FiguresA != nullptr) {
        m_FiguresA->Show(PlaneFigures::Current(m_PlaneId));
    }
    m_SelectMastery = GlobalData::Instance().RecordSave.GetPlaneData(m_PlaneId).MasteryValue;
    for (UIModifyPerkItem* item : m_MasteryList) {
        item->SetState(item->SelectValue() == m_SelectMastery);
    }
    ShowNew();
}

void UIModifyPerkPanel::ShowNew() {
    const RecordSaveData::PlaneData& plane = GlobalData::Instance().RecordSave.GetPlaneData(m_PlaneId);
    const PlaneFigures now = PlaneFigures::Current(m_PlaneId);
    if (m_FiguresB != nullptr) {
        // Line and hour stay the saved ones, so mastery is the input being tried out. The current
        // figures go along as the comparison that picks the colours.
        m_FiguresB->Show(PlaneFigures::At(m_PlaneId, plane.LineValue, plane.TimeValue, m_SelectMastery),
                         &now);
    }
    // Confirm shows only for a real change: with mastery 2 saved, choosing 3 shows the button and
    // going back to 2 hides it.
    fleetui::SetShown(m_OkBtn != nullptr ? m_OkBtn->Owner() : nullptr, m_SelectMastery != plane.MasteryValue);
}

void UIModifyPerkPanel::OnClickedMastery(std::int32_t mastery) {
    AudioManager::PlaySound("ui_collider_click");
    m_SelectMastery = mastery;
    for (UIModifyPerkItem* item : m_MasteryList) {
        item->SetState(item->SelectValue() == mastery);
    }
    ShowNew();
}

void UIModifyPerkPanel::OnClickedOkBtn() {
    AudioManager::PlaySound("click_button");
    // Short of gems the button does nothing.
    ChangePerkAction(m_PlaneId, m_SelectMastery).Apply();
}

void UIModifyPerkPanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    // Set before the pop-out and not cleared again, so further taps cannot run CloseStacked a
    // second time.
    m_IsClosing = true;
    fleetui::PopOut(m_Parent, [] { fleetui::CloseStacked(); });
}

void UIModifyPerkPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "figuresA", m_FiguresAPath);
    fields::Read(json, "figuresB", m_FiguresBPath);
    fields::Read(json, "okBtn", m_OkBtnPath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
    m_MasteryPaths = fleetui::ReadPaths(json, "masteryList");
}
