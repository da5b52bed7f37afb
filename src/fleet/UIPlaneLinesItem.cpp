/*
 * Draws one route row and the small plane icons inside it. Refresh takes a line, picks the open or
 * locked face from the save, fills in figures and sprites from the line table, and ends in
 * ShowPlanes, which instantiates an icon for an occupied slot and initialises it with the plane
 * id. A press on the unlock button goes back to the row's owner through the callback stored by
 * Refresh. Configure gives the child paths and must run before Awake, which resolves them to the
 * pointers used afterwards.
 */
#include "fleet/UIPlaneLinesItem.h"

#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "ui/PlaneDisplay.h"

#include <vector>

namespace {

constexpr std::string_view Context = "route row";

} // namespace

void UIPlaneTimeItem::Awake() {
    engine::GameObject& root = *Owner();
    m_IconImg = engine::ComponentAt<engine::ui::Image>(root, m_IconPath, "plane icon");
    m_GradeImg0 = engine::ComponentAt<engine::ui::Image>(root, m_GradeImg0Path, "plane icon");
    m_GradeImg1 = engine::ComponentAt<engine::ui::Image>(root, m_GradeImg1Path, "plane icon");
}

// The frame sprites are named from the plane's grade: grade 3 gives "Grade3_0" and "Grade3_1",
// while the icon's sprite is named by the plane id itself. Awake must have run, since it sets the
// image pointers.
void UIPlaneTimeItem::Init(std::int32_t planeId) {
    const std::string grade =
        "Grade" + std::to_string(GlobalData::Instance().PlaneConfig.GetPlaneGrade(planeId));
    planedisplay::SetPlaneSprite(m_IconImg, std::to_string(planeId));
    planedisplay::SetPlaneSprite(m_GradeImg0, grade + "_0");
    planedisplay::SetPlaneSprite(m_GradeImg1, grade + "_1");
}

void UIPlaneTimeItem::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "iconImg", m_IconPath);
    fields::Read(json, "gradeImg0", m_GradeImg0Path);
    fields::Read(json, "gradeImg1", m_GradeImg1Path);
}

void UIPlaneLinesItem::Awake() {
    UIBaseListViewItem::Awake();
    engine::GameObject& root = *Owner();
    using engine::ComponentAt;
    using engine::ObjectAt;
    m_Unlock = ObjectAt(root, m_UnlockPath, Context);
    m_Lock = ObjectAt(root, m_LockPath, Context);
    m_BgBar0 = ComponentAt<engine::ui::Image>(root, m_BgBar0Path, Context);
    m_BgBar1 = ComponentAt<engine::ui::Image>(root, m_BgBar1Path, Context);
    m_MasteryImg = ComponentAt<engine::ui::Image>(root, m_MasteryImgPath, Context);
    m_NameText = ComponentAt<engine::ui::Text>(root, m_NameTextPath, Context);
    m_TicketText = ComponentAt<engine::ui::Text>(root, m_TicketTextPath, Context);
    m_LockLevelText = ComponentAt<engine::ui::Text>(root, m_LockLevelTextPath, Context);
    m_LockBrn = ComponentAt<engine::ui::Button>(root, m_LockBtnPath, Context);
    m_LockBtnImg = ComponentAt<engine::ui::Image>(root, m_LockBtnImgPath, Context);
    m_ProfitText = ComponentAt<engine::ui::Text>(root, m_ProfitTextPath, Context);
    m_PlaneParent = ObjectAt(root, m_PlaneParentPath, Context);
    m_LockGoldText = ComponentAt<engine::ui::Text>(root, m_LockGoldTextPath, Context);
    m_DisOpen = ObjectAt(root, m_DisOpenPath, Context);
    // With no icon resource configured m_PlaneItem stays null, and ShowPlanes then stops after
    // clearing the old icons.
    if (!m_PlaneItemPath.empty()) {
        m_PlaneItem = engine::Prefab::Load(m_PlaneItemPath);
    }
    fleetui::Listen(
        m_LockBrn, [this] { OnClickedLockBtn(); }, Life());
}

void UIPlaneLinesItem::Refresh(std::int32_t line, bool covered, std::function<void(std::int32_t)> onUnlock) {
    // The button handler reads the line and callback at press time, so a row refilled for another
    // line reports the new one.
    m_LineIndex = line;
    m_OnUnlock = std::move(onUnlock);
    Owner()->SetName("item" + std::to_string(line));
    GlobalData& data = GlobalData::Instance();
    const auto* row = data.LinesConfig.GetData(line);
    // Both faces and the cover are hidden first, so a line missing from the table does not keep
    // the face of the previous fill.
    fleetui::SetShown(m_Unlock, false);
    fleetui::SetShown(m_Lock, false);
    fleetui::SetShown(m_DisOpen, false);
    if (row == nullptr) {
        return;
    }
    const bool open = data.RecordSave.GetLineLockState(line);
    fleetui::SetShown(m_Unlock, open);
    fleetui::SetShown(m_Lock, !open);
    fleetui::SetShown(m_DisOpen, covered);
    if (open) {
        fleetui::SetText(m_ProfitText, fleetui::Thousands(GlobalData::GetLineProfit(line)));
    } else {
        // The button is live on grade alone: for a LockLevel of 5, airport grade 4 gives a red
        // level and a grey, dead button, and grade 5 gives ink and a live one. The gold price is
        // not tested here; a shortage comes up when the panel checks the press.
        const bool gradeMet =
            data.RecordSave.GetGamePropCount(GameDefine::GameProp::AirportGrade) >= Decimal(row->LockLevel);
        fleetui::SetText(m_LockGoldText, fleetui::Thousands(row->LockGold));
        fleetui::SetText(m_LockLevelText, std::to_string(row->LockLevel),
                         gradeMet ? fleetui::Ink : fleetui::ShortRed);
        if (m_LockBrn != nullptr) {
            m_LockBrn->SetInteractable(gradeMet);
        }
        if (m_LockBtnImg != nullptr) {
            m_LockBtnImg->SetGray(!gradeMet);
        }
    }
    // Line mastery picks the sprites by suffix, for open and locked rows alike: mastery 2 gives
    // "2_4" and "2_5" for the bars and "2_1" for the mastery image.
    const std::string mastery = std::to_string(row->LineMastery);
    planedisplay::SetPlaneSprite(m_BgBar0, mastery + "_4");
    planedisplay::SetPlaneSprite(m_BgBar1, mastery + "_5");
    planedisplay::SetPlaneSprite(m_MasteryImg, mastery + "_1", true);
    fleetui::SetText(m_NameText, row->LineName);
    fleetui::SetText(m_TicketText, std::to_string(row->LinesTicket));
    ShowPlanes(line);
}

void UIPlaneLinesItem::ShowPlanes(std::int32_t line) {
    if (m_PlaneParent == nullptr) {
        return;
    }
    // The loop walks a copy, so it holds even if Destroy changes the parent's own child list.
    // Clearing comes before the new icons are made, so a refill does not stack them on the old.
    for (engine::GameObject* icon : std::vector(m_PlaneParent->Children())) {
        engine::GameObject::Destroy(icon);
    }
    if (m_PlaneItem == nullptr) {
        return;
    }
    float x = 0.0f;
    for (const RecordSaveData::PlaneTimeTableData& slot :
         GlobalData::Instance().RecordSave.GetPlaneLineTableData(line).PlaneTime) {
        // Plane id 0 marks an empty slot. x moves on just for placed icons, so they close up:
        // slots 7, 0, 9 put icons at 0 and 20.
        if (slot.PlaneId == 0) {
            continue;
        }
        engine::GameObject* icon = engine::Prefab::Instantiate(*m_PlaneItem, m_PlaneParent);
        if (icon == nullptr) {
            return;
        }
        icon->SetLocalPosition({x, 0.0f, 0.0f});
        x += PlaneIconSpacing;
        if (auto* item = icon->GetComponent<UIPlaneTimeItem>()) {
            item->Init(slot.PlaneId);
        }
    }
}

void UIPlaneLinesItem::OnClickedLockBtn() {
    // The callback is empty until the first Refresh, and calling an empty std::function throws.
    if (m_OnUnlock) {
        m_OnUnlock(m_LineIndex);
    }
}

void UIPlaneLinesItem::Configure(const engine::Json& json) {
    ConfigureItem(json);
    namespace fields = engine::ui::fields;
    fields::Read(json, "unlock", m_UnlockPath);
    fields::Read(json, "lock", m_LockPath);
    fields::Read(json, "bgBar0", m_BgBar0Path);
    fields::Read(json, "bgBar1", m_BgBar1Path);
    fields::Read(json, "masteryImg", m_MasteryImgPath);
    fields::Read(json, "nameText", m_NameTextPath);
    fields::Read(json, "ticketText", m_TicketTextPath);
    fields::Read(json, "lockLevelText", m_LockLevelTextPath);
    fields::Read(json, "lockBtn", m_LockBtnPath);
    fields::Read(json, "lockBtnImg", m_LockBtnImgPath);
    fields::Read(json, "profitText", m_ProfitTextPath);
    fields::Read(json, "planeParent", m_PlaneParentPath);
    fields::Read(json, "lockGoldText", m_LockGoldTextPath);
    fields::Read(json, "disOpen", m_DisOpenPath);
    fields::Read(json, "planeItem", m_PlaneItemPath);
}
