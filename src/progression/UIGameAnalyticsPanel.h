#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

struct CapacityBar;
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// The statistics sheet: the day's subsidies, sales, tickets and their sum, and four capacity bars
// (visitors, ticket desks, security, plane seats) that turn red below half their reference.
// Prefab fields (object paths unless said): "m_Parent" (the moving body), "m_CloseBtn",
// "m_SubsidiesText", "m_DealGoldText", "m_PlaneTicket", "m_DayProfitText", the bars' text and fill
// pairs "m_PeopleCountText"/"m_PeopleCountFill", "m_TicketCountText"/"m_TicketCountFill",
// "m_CheckCountText"/"m_CheckCountFill", "m_PlanePeopleCountText"/"m_PlanePeopleCountFill", and
// "m_LoadingSprite" (two bar sprite names of the UI atlas: [0] short, [1] otherwise).
class UIGameAnalyticsPanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedCloseBtn();

private:
    struct Bar {
        engine::ui::Text* Text = nullptr;
        engine::ui::Image* Fill = nullptr;
    };
    void ShowBar(const Bar& bar, const CapacityBar& figure) const;

    engine::GameObject* m_Parent = nullptr;
    engine::ui::Text* m_SubsidiesText = nullptr;
    engine::ui::Text* m_DealGoldText = nullptr;
    engine::ui::Text* m_PlaneTicket = nullptr;
    engine::ui::Text* m_DayProfitText = nullptr;
    Bar m_People, m_Ticket, m_Check, m_PlanePeople;
    std::string m_LoadingSprite[2] = {"bar_fill_red", "bar_fill_green"};
    bool m_IsClosing = false;

    engine::Json m_Paths;
};
