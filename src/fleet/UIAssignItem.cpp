/*
 * Fills the rows of the assign panel's two wheels, one kind for lines and one for hours. Awake
 * resolves the child objects from the configured paths, and Init then writes the content, so the
 * paths must be set before Awake and Awake must come before Init. Init can be called repeatedly on
 * the same row, as the hour rows are when their flags change.
 */
#include "fleet/UIAssignItem.h"

#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "ui/PlaneDisplay.h"

void UIAssignItem::Awake() {
    UIBaseListViewItem::Awake();
    engine::GameObject& root = *Owner();
    m_MasteryImg = engine::ComponentAt<engine::ui::Image>(root, m_MasteryPath, "assign line");
    m_NameText = engine::ComponentAt<engine::ui::Text>(root, m_NamePath, "assign line");
    m_TicketText = engine::ComponentAt<engine::ui::Text>(root, m_TicketPath, "assign line");
}

void UIAssignItem::Init(std::int32_t line) {
    // Stored before the table lookup, so Line() answers correctly even for a line the table does
    // not know; such a row keeps its earlier texts and image.
    m_Line = line;
    Owner()->SetName("Line" + std::to_string(line));
    const auto* row = GlobalData::Instance().LinesConfig.GetData(line);
    if (row == nullptr) {
        return;
    }
    // The sprite name is built from the mastery number: mastery 3 asks for "3_1".
    planedisplay::SetPlaneSprite(m_MasteryImg, std::to_string(row->LineMastery) + "_1");
    fleetui::SetText(m_NameText, row->LineName);
    fleetui::SetText(m_TicketText, std::to_string(row->LinesTicket));
}

void UIAssignItem::Configure(const engine::Json& json) {
    ConfigureItem(json);
    namespace fields = engine::ui::fields;
    fields::Read(json, "masteryImg", m_MasteryPath);
    fields::Read(json, "nameText", m_NamePath);
    fields::Read(json, "ticketText", m_TicketPath);
}

void UIAssignTimeItem::Awake() {
    UIBaseListViewItem::Awake();
    m_TimeText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_TimePath, "assign hour");
    m_EquipFlag = engine::ObjectAt(*Owner(), m_EquipFlagPath, "assign hour");
}

void UIAssignTimeItem::Init(std::int32_t hour, bool taken) {
    Owner()->SetName("Hour" + std::to_string(hour));
    // The taken state is shown twice, by the grey text and by the flag, and both are set on every
    // call so that a reused row loses its old look.
    fleetui::SetText(m_TimeText, fleetui::HourText(hour), taken ? fleetui::Grey : fleetui::White);
    fleetui::SetShown(m_EquipFlag, taken);
}

void UIAssignTimeItem::Configure(const engine::Json& json) {
    ConfigureItem(json);
    engine::ui::fields::Read(json, "timeText", m_TimePath);
    engine::ui::fields::Read(json, "equipFlag", m_EquipFlagPath);
}
