/*
 * Takes a passenger from a stand point to a seat, lets it smoke for a fixed time and sends it back
 * to the hall. StateInit at the end of a walk means a stand point was reached; StateRank means the
 * seat was reached, as there is no queue here. The seat is claimed before the walk, so nobody else
 * can take it meanwhile, and OnStayOver frees it.
 */
#include "passengers/SmokingTargetPoint.h"

#include "data/ToolHelper.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;

namespace {

// Stand points run from z = 0 to z = -1.2 in steps of 0.2; the fourth group, "RankPoint/Point3",
// belongs to {module, 2, 0}.
ServiceTargetPoint::ServiceRules SmokingRules() {
    constexpr AirportModule module = AirportModule::SmokingModule;
    return {module,
            7,
            {0.0f, 0.0f, -0.2f},
            "RankPoint/Point",
            {{module, 1, 0}, {module, 1, 1}, {module, 1, 2}, {module, 2, 0}, {module, 2, 1}, {module, 2, 2}},
            true,
            false};
}

} // namespace

SmokingTargetPoint::SmokingTargetPoint()
    : ServiceTargetPoint(GameDefine::PeopleTargetState::StateSmoking, SmokingRules()) {}

void SmokingTargetPoint::ArrangeCollectedChairs() {
    for (ChairPoint& group : m_ChairPointList) {
        // Seats are shuffled once here, within their group; FindFreeChair then takes the first
        // free one.
        ToolHelper::GetRandomList(group.Chair);
    }
}

void SmokingTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    switch (path) {
    case PeoplePathState::StateInit:
        if (ChairTarget* seat = IsModuleInUse(AirportModule::SmokingModule)
                                    ? FindFreeChair(m_ChairPointList, false)
                                    : nullptr) {
            ClaimChair(passenger, *seat, PeoplePathState::StateRank);
        } else {
            // With no free seat, or the room not in use, the passenger leaves without being
            // counted as served.
            BackToHall(passenger);
        }
        break;
    case PeoplePathState::StateRank:
        if (const ChairTarget* seat = passenger->GetChairTarget()) {
            SitDown(passenger, *seat);
        }
        passenger->ShowSmoking(true);
        StartStay(passenger, SmokingSeconds);
        break;
    default:
        break;
    }
}

void SmokingTargetPoint::OnStayOver(PeoplePlayer* passenger) {
    if (ChairTarget* seat = passenger->GetChairTarget()) {
        // StandUp puts the passenger back at PointA and frees the seat, which must happen before
        // the hall takes over.
        StandUp(passenger, *seat);
    }
    passenger->ShowSmoking(false);
    ++PassengerStats::Get().Served.Smoking;
    BackToHall(passenger);
}
