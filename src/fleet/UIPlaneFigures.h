#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// A plane's four figures on a line: addition, occupancy, ticket price and perk bonus.
struct PlaneFigures {
    std::int32_t Addition = 0;
    std::int32_t Occupancy = 0;
    std::int32_t Ticket = 0;
    std::int32_t PerkBonus = 1;
    std::int32_t Mastery = 0;

    // Where the plane flies now (its table addition; stars only when asked, as the details panel).
    static PlaneFigures Current(std::int32_t planeId, bool withStars = false);
    // On a chosen line and hour with a chosen mastery.
    static PlaneFigures At(std::int32_t planeId, std::int32_t line, std::int32_t hour, std::int32_t mastery);
    // The details panel's estimate of one flight: occupancy x addition x seats x ticket x perk.
    std::int32_t Profit() const;
};

// One column of figures. Alone, a figure above 0 is drawn in the column's own colour; next to
// another column it is green when higher, red when lower and white when equal. A figure of 0 or
// less reads "None" in grey, and a perk bonus of "None" greys the images beside it.
class UIPlaneFigures : public engine::Component {
public:
    void Awake() override;
    void Show(const PlaneFigures& figures, const PlaneFigures* compared = nullptr);
    // Child paths "additionText", "occupancyText", "ticketPriceText", "perkBonusText", "masteryImg",
    // the list "perkImages" and the colour "valueColor".
    void Configure(const engine::Json& fields);

private:
    std::string m_AdditionPath, m_OccupancyPath, m_TicketPricePath, m_PerkBonusPath, m_MasteryPath;
    std::vector<std::string> m_PerkImagePaths;
    engine::ui::Color m_ValueColor{1.0f};
    engine::ui::Text* m_AdditionText = nullptr;
    engine::ui::Text* m_OccupancyText = nullptr;
    engine::ui::Text* m_TicketPriceText = nullptr;
    engine::ui::Text* m_PerkBonusText = nullptr;
    engine::ui::Image* m_PlaneMastery = nullptr;
    std::vector<engine::ui::Image*> m_PerkImages;
};
