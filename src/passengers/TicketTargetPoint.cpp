/*
 * Steers new passengers to the closest entry point and parks them in m_InitPoint.PlayerList until
 * a timer lets the first of them move on. FindInitPoint starts the walk, OnReachedInitPoint adds
 * the passenger to the list, and Update calls PlaceFirstWaiting at intervals. The queues are set
 * up by SetUpRanks in the base class, and the two count methods feed the shared PassengerStats.
 */
#include "passengers/TicketTargetPoint.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

#include <glm/geometric.hpp>

using GameDefine::PeopleTargetState;

namespace {
// Entry points farther than this are not considered.
constexpr float FarthestEntry = 1000000.0f;
constexpr std::int32_t GuideReachedEntry = 11;
} // namespace

TicketTargetPoint::TicketTargetPoint()
    : DeskTargetPoint({PeopleTargetState::StateTicket, PeopleTargetState::StateCheck, 12, 14, true}) {
    TargetState = PeopleTargetState::StateTicket;
}

void TicketTargetPoint::SetUpLayout() {
    SetUpRanks();
    m_InitPoint = ReadInitPoint("m_InitPoint");
    m_StartPoint = ReadObjectList(Field("m_StartPoint"));
}

void TicketTargetPoint::FindInitPoint(PeoplePlayer* passenger) {
    if (m_StartPoint.empty()) {
        // Nowhere to walk to: it waits where it stands.
        OnReachedInitPoint(passenger);
        return;
    }
    const glm::vec3 from = passenger->Owner()->Position();
    engine::GameObject* nearest = nullptr;
    float best = FarthestEntry;
    for (engine::GameObject* entry : m_StartPoint) {
        const float distance = glm::distance(from, entry->Position());
        // A later entry point wins a tie.
        if (distance <= best) {
            best = distance;
            nearest = entry;
        }
    }
    // The front entry is used when no distance passed the test, so the passenger still gets a
    // destination.
    passenger->StartMove(nearest != nullptr ? nearest : m_StartPoint.front(), PathEnd());
}

void TicketTargetPoint::OnReachedInitPoint(PeoplePlayer* passenger) {
    m_InitPoint.PlayerList.push_back(passenger);
    passenger->SetLeave([this](PeoplePlayer* waiting) { OnLeaveCallFunc(waiting); });
    GuideNext(GuideReachedEntry, passenger->Owner());
}

void TicketTargetPoint::CountServed() {
    ++PassengerStats::Get().Served.Ticket;
}

void TicketTargetPoint::CountGaveUp() {
    ++PassengerStats::Get().GaveUpAt.Ticket;
}

void TicketTargetPoint::Update() {
    UpdateTiemCount += engine::Time::DeltaTime();
    if (UpdateTiemCount >= UpdateTimeDelay) {
        // Starting again from zero drops any excess, so a 0.5 s frame with a 0.2 s delay places
        // one passenger, not two.
        UpdateTiemCount = 0.0f;
        PlaceFirstWaiting();
    }
}
