/*
 * Draws one fleet cell from the save. Init stores the plane id and calls Refresh, which picks the
 * filled or empty face and, for an owned plane, sets name, sprites, flags and stars. Between Awake
 * and OnDestroy the cell listens to the fleet's plane events and runs the same Refresh when one
 * carries its id. Configure must come before Awake, which reads the paths and resolves the
 * pointers that Refresh draws through.
 */
#include "fleet/UIPlaneListItem.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "ui/PlaneDisplay.h"

namespace {

constexpr std::string_view Context = "fleet cell";

} // namespace

void UIPlaneListItem::Awake() {
    UIBaseListViewItem::Awake();
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    using engine::ObjectAt;
    m_Content = ObjectAt(root, m_ContentPath, Context);
    m_NotNull = ObjectAt(root, m_NotNullPath, Context);
    m_ItemBtn = m_ItemBtnPath.empty() ? root.GetComponent<engine::ui::Button>()
                                      : ComponentAt<engine::ui::Button>(root, m_ItemBtnPath, Context);
    m_NameText = ComponentAt<engine::ui::Text>(root, m_NamePath, Context);
    m_IconImg = ComponentAt<engine::ui::Image>(root, m_IconPath, Context);
    m_MasteryFlag = ComponentAt<engine::ui::Image>(root, m_MasteryPath, Context);
    m_UpgradeFlag = ObjectAt(root, m_UpgradePath, Context);
    m_GradeImg = ComponentAt<engine::ui::Image>(root, m_GradePath, Context);
    m_OperateFlag = ObjectAt(root, m_OperatePath, Context);
    m_StarParent = ObjectAt(root, m_StarPath, Context);
    for (const std::string_view event : fleetui::PlaneEvents) {
        EventManager::Add(event, this, &UIPlaneListItem::OnPlaneChange);
    }
}

void UIPlaneListItem::OnDestroy() {
    // Must mirror the loop in Awake: a subscription left behind would still refer to this cell
    // after it is destroyed.
    for (const std::string_view event : fleetui::PlaneEvents) {
        EventManager::Remove(event, this, &UIPlaneListItem::OnPlaneChange);
    }
}

void UIPlaneListItem::Init(std::int32_t planeId) {
    m_PlaneId = planeId;
    Owner()->SetName("UIPlaneListItem" + std::to_string(Index()));
    Refresh();
}

void UIPlaneListItem::OnPlaneChange(const std::any& arg) {
    // An event whose payload is not an int32 gives a null pointer and is passed over. The test
    // against 0 keeps an empty cell from answering an event that carries 0.
    if (const auto* id = std::any_cast<std::int32_t>(&arg);
        id != nullptr && *id == m_PlaneId && m_PlaneId != 0) {
        Refresh();
    }
}

void UIPlaneListItem::Refresh() {
    // Ownership is looked up afresh on each call, so a cell whose plane has lost its last copy
    // turns to the empty face at its next refresh. The plane's record is read further down, for
    // owned planes alone.
    const bool filled = m_PlaneId != 0 && PlaneFleet::IsOwned(m_PlaneId);
    fleetui::SetShown(m_Content, filled);
    fleetui::SetShown(m_NotNull, !filled);
    if (m_ItemBtn != nullptr) {
        m_ItemBtn->SetInteractable(filled);
    }
    if (!filled) {
        return;
    }
    GlobalData& data = GlobalData::Instance();
    const RecordSaveData::PlaneData& plane = data.RecordSave.GetPlaneData(m_PlaneId);
    planedisplay::ShowPlaneName(m_NameText, m_PlaneId);
    planedisplay::SetPlaneSprite(m_IconImg, std::to_string(m_PlaneId));
    planedisplay::SetPlaneSprite(m_MasteryFlag, std::to_string(plane.MasteryValue) + "_1");
    if (m_MasteryFlag != nullptr) {
        // The bonus depends on both the plane's mastery and its current line: a PerkBonus of 1
        // greys the flag, 2 leaves it in colour.
        m_MasteryFlag->SetGray(PlaneFleet::PerkBonus(plane.MasteryValue, plane.LineValue) < 2);
    }
    planedisplay::SetPlaneSprite(m_GradeImg, "Grade" + std::to_string(plane.GradeValue) + "_0");
    fleetui::SetShown(m_UpgradeFlag, PlaneFleet::ShowStarUpFlag(m_PlaneId));
    fleetui::SetShown(m_OperateFlag, plane.LineValue != 0);
    fleetui::ShowStars(m_StarParent, plane.StarCount);
}

void UIPlaneListItem::Configure(const engine::Json& json) {
    ConfigureItem(json);
    namespace fields = engine::ui::fields;
    fields::Read(json, "content", m_ContentPath);
    fields::Read(json, "notNull", m_NotNullPath);
    fields::Read(json, "itemBtn", m_ItemBtnPath);
    fields::Read(json, "nameText", m_NamePath);
    fields::Read(json, "iconImg", m_IconPath);
    fields::Read(json, "masteryFlag", m_MasteryPath);
    fields::Read(json, "upgradeFlag", m_UpgradePath);
    fields::Read(json, "gradeImg", m_GradePath);
    fields::Read(json, "operateFlag", m_OperatePath);
    fields::Read(json, "starParent", m_StarPath);
}
