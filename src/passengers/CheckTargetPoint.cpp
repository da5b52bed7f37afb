/*
 * Supplies the check's own parts of the shared desk flow: the grid of stand points, the placing
 * timer and the counters. SetUpLayout must have built the queues and the grid before passengers
 * come. FindInitPoint then lists each one, and the sequence begun in Start keeps moving the head
 * of that list into a queue.
 */
#include "passengers/CheckTargetPoint.h"

#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

using GameDefine::PeopleTargetState;

// The last three rules are the guide steps for service start and end, and false so that the end
// step points at no object.
CheckTargetPoint::CheckTargetPoint()
    : DeskTargetPoint({PeopleTargetState::StateCheck, PeopleTargetState::StateWaiting, 15, 16, false}) {
    TargetState = PeopleTargetState::StateCheck;
}

void CheckTargetPoint::SetUpLayout() {
    SetUpRanks();
    m_InitPoint = ReadInitPoint("m_InitPoint");
    std::vector<glm::vec3> positions;
    for (int row = 0; row < StandRows; ++row) {
        for (int column = 0; column < StandColumns; ++column) {
            // Columns run along positive x and rows along negative z: the last point, row 3 and
            // column 19, lies at (23.75, 0, -3.75).
            positions.push_back(
                {static_cast<float>(column) * StandSpacing, 0.0f, -static_cast<float>(row) * StandSpacing});
        }
    }
    m_InitPoint.InitPointList = CreateStandPoints(m_InitPoint.StartPoint, positions, false);
}

void CheckTargetPoint::Start() {
    StartSequence(PlacingTick());
}

engine::Sequence CheckTargetPoint::PlacingTick() {
    while (true) {
        co_await engine::Wait(PlacingSeconds);
        PlaceFirstWaiting();
    }
}

void CheckTargetPoint::FindInitPoint(PeoplePlayer* passenger) {
    m_InitPoint.PlayerList.push_back(passenger);
    if (engine::GameObject* point = RandomPoint(m_InitPoint.InitPointList)) {
        passenger->StartMove(point, PathEnd());
    } else {
        // Nowhere to walk to: it waits where it stands.
        OnReachedInitPoint(passenger);
    }
}

void CheckTargetPoint::OnReachedInitPoint(PeoplePlayer* passenger) {
    // Patience is armed on arrival, not when the passenger is listed; PlaceFirstWaiting disarms it
    // once a queue takes the passenger.
    passenger->SetLeave([this](PeoplePlayer* waiting) { OnLeaveCallFunc(waiting); });
}

void CheckTargetPoint::CountServed() {
    ++PassengerStats::Get().Served.Check;
}

void CheckTargetPoint::CountGaveUp() {
    ++PassengerStats::Get().GaveUpAt.Check;
}
