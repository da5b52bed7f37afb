/*
 * Works out the figures behind a plane's profit and draws them, coloured against a second set when
 * one is given. Current reads the saved line, hour and mastery, while At takes them as arguments,
 * so a panel can preview a change without touching the save. Both return a plain PlaneFigures,
 * which Profit multiplies out and UIPlaneFigures::Show puts on screen.
 */
#include "fleet/UIPlaneFigures.h"

#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "ui/PlaneDisplay.h"

namespace {

constexpr std::string_view Context = "plane figures";

// Green for higher, red for lower, white for equal: 120 against 100 is green. With nothing to
// compare, the caller's own colour is used.
engine::ui::Color Compared(std::int32_t value, const std::int32_t* other, engine::ui::Color alone) {
    if (other == nullptr) {
        return alone;
    }
    return value > *other ? fleetui::Green : value < *other ? fleetui::Red : fleetui::White;
}

// Zero or less shows the grey word for none, whatever the comparison would say, so a bonus falling
// from 2 to 0 is grey and not red.
void ShowFigure(engine::ui::Text* text, std::int32_t value, const std::string& shown,
                const std::int32_t* other, engine::ui::Color alone) {
    if (value <= 0) {
        fleetui::SetText(text, GlobalData::GetLanguage("None"), fleetui::Grey);
    } else {
        fleetui::SetText(text, shown, Compared(value, other, alone));
    }
}

} // namespace

PlaneFigures PlaneFigures::Current(std::int32_t planeId, bool withStars) {
    GlobalData& data = GlobalData::Instance();
    const RecordSaveData::PlaneData& plane = data.RecordSave.GetPlaneData(planeId);
    PlaneFigures figures;
    const auto* row = data.PlaneConfig.GetData(planeId);
    // With stars the fleet code supplies the addition; otherwise it is the bare config value, or 0
    // for a plane without a row.
    figures.Addition =
        withStars ? PlaneFleet::ShownAddition(planeId) : (row != nullptr ? row->PlaneAddition : 0);
    figures.Occupancy = static_cast<std::int32_t>(GlobalData::GetPlaneOccupancy(planeId));
    figures.Ticket = data.LinesConfig.GetLineTicket(plane.LineValue);
    figures.Mastery = plane.MasteryValue;
    figures.PerkBonus = PlaneFleet::PerkBonus(plane.MasteryValue, plane.LineValue);
    return figures;
}

// Takes the addition without stars, so set it beside a Current made without stars, or the addition
// would differ for that reason alone. The hour affects occupancy alone; ticket and perk bonus
// depend on the line.
PlaneFigures PlaneFigures::At(std::int32_t planeId, std::int32_t line, std::int32_t hour,
                              std::int32_t mastery) {
    GlobalData& data = GlobalData::Instance();
    PlaneFigures figures;
    const auto* row = data.PlaneConfig.GetData(planeId);
    figures.Addition = row != nullptr ? row->PlaneAddition : 0;
    figures.Occupancy = static_cast<std::int32_t>(GlobalData::GetPlaneOccupancy(planeId, line, hour));
    figures.Ticket = data.LinesConfig.GetLineTicket(line);
    figures.Mastery = mastery;
    figures.PerkBonus = PlaneFleet::PerkBonus(mastery, line);
    return figures;
}

// Occupancy and Addition are percentages, hence the division by 100. With occupancy 80, addition
// 150, ticket 10 and bonus 2 the result is about 0.8 * 1.5 * 10 * 2 = 24 times PlaneMaxPeople. A
// zero in any figure makes the profit zero.
std::int32_t PlaneFigures::Profit() const {
    const float profit = static_cast<float>(Occupancy) / 100.0f * (static_cast<float>(Addition) / 100.0f) *
                         static_cast<float>(GameDefine::PlaneMaxPeople) * static_cast<float>(Ticket) *
                         static_cast<float>(PerkBonus);
    // The cast drops the fraction instead of rounding.
    return static_cast<std::int32_t>(profit);
}

void UIPlaneFigures::Awake() {
    engine::GameObject& root = *Owner();
    m_AdditionText = engine::ComponentAt<engine::ui::Text>(root, m_AdditionPath, Context);
    m_OccupancyText = engine::ComponentAt<engine::ui::Text>(root, m_OccupancyPath, Context);
    m_TicketPriceText = engine::ComponentAt<engine::ui::Text>(root, m_TicketPricePath, Context);
    m_PerkBonusText = engine::ComponentAt<engine::ui::Text>(root, m_PerkBonusPath, Context);
    m_PlaneMastery = engine::ComponentAt<engine::ui::Image>(root, m_MasteryPath, Context);
    for (const std::string& path : m_PerkImagePaths) {
        // Images that were not found are left out, so Show can use the list without null checks.
        if (auto* image = engine::ComponentAt<engine::ui::Image>(root, path, Context)) {
            m_PerkImages.push_back(image);
        }
    }
}

void UIPlaneFigures::Show(const PlaneFigures& figures, const PlaneFigures* compared) {
    // Picks the matching field of the compared set, or null when there is none. The pointers are
    // used within this call and not kept, so the caller may pass a local.
    const auto other = [compared](std::int32_t PlaneFigures::*field) {
        return compared != nullptr ? &(compared->*field) : nullptr;
    };
    ShowFigure(m_AdditionText, figures.Addition, std::to_string(figures.Addition) + "%",
               other(&PlaneFigures::Addition), m_ValueColor);
    ShowFigure(m_OccupancyText, figures.Occupancy, std::to_string(figures.Occupancy) + "%",
               other(&PlaneFigures::Occupancy), m_ValueColor);
    ShowFigure(m_TicketPriceText, figures.Ticket, std::to_string(figures.Ticket),
               other(&PlaneFigures::Ticket), m_ValueColor);
    ShowFigure(m_PerkBonusText, figures.PerkBonus, "x" + std::to_string(figures.PerkBonus),
               other(&PlaneFigures::PerkBonus), m_ValueColor);
    for (engine::ui::Image* image : m_PerkImages) {
        // A bonus of zero or less greys the perk images, matching the grey text above.
        image->SetGray(figures.PerkBonus <= 0);
    }
    planedisplay::SetPlaneSprite(m_PlaneMastery, std::to_string(figures.Mastery) + "_1");
}

void UIPlaneFigures::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "additionText", m_AdditionPath);
    fields::Read(json, "occupancyText", m_OccupancyPath);
    fields::Read(json, "ticketPriceText", m_TicketPricePath);
    fields::Read(json, "perkBonusText", m_PerkBonusPath);
    fields::Read(json, "masteryImg", m_MasteryPath);
    fields::Read(json, "valueColor", m_ValueColor);
    m_PerkImagePaths = fleetui::ReadPaths(json, "perkImages");
}
