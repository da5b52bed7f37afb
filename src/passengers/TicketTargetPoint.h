#pragma once

#include "passengers/DeskTargetPoint.h"

#include <vector>

// The ticket desk, first stop of every departing passenger. A newcomer walks to the nearest entry
// point of the ticket hall and waits there; every 0.2 s the first waiting passenger joins the
// shortest open ticket queue. Configured: "m_RankPointList" (one queue per counter),
// "m_InitPoint", "m_StartPoint" (the entry points).
class TicketTargetPoint : public DeskTargetPoint {
public:
    TicketTargetPoint();

    std::vector<engine::GameObject*> m_StartPoint;
    float UpdateTiemCount = 0.0f;
    float UpdateTimeDelay = 0.2f;

    void Update() override;

protected:
    void SetUpLayout() override;
    void FindInitPoint(PeoplePlayer* passenger) override;
    void OnReachedInitPoint(PeoplePlayer* passenger) override;
    void CountServed() override;
    void CountGaveUp() override;
};
