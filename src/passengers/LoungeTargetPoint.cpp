/*
 * Moves a passenger through counter, seat and way out, one path state at a time. OnPathEndCallFunc
 * acts on the state whose walk has ended: it queues the passenger, starts the counter time or
 * seats them. The end of the counter time picks the chair, and the end of the stay frees it.
 */
#include "passengers/LoungeTargetPoint.h"

#include "passengers/PeoplePlayer.h"

#include <algorithm>

using GameDefine::PeoplePathState;

LoungeTargetPoint::LoungeTargetPoint(GameDefine::PeopleTargetState state, ServiceRules rules,
                                     double staySeconds)
    : ServiceTargetPoint(state, std::move(rules)), m_StaySeconds(staySeconds) {}

void LoungeTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    switch (path) {
    case PeoplePathState::StateInit:
        // A closed module or a full queue sends the passenger back to the hall unserved.
        if (IsModuleInUse(Rules().Module) && CanJoinRank()) {
            passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateRank);
            JoinRank(m_RankPoint, passenger, PathEnd());
        } else {
            BackToHall(passenger);
        }
        break;
    case PeoplePathState::StateRank:
        ShowCounterTime(passenger);
        break;
    case PeoplePathState::StateChair:
        if (const ChairTarget* chair = passenger->GetChairTarget()) {
            SitDown(passenger, *chair);
        }
        // Runs even without a chair, so the stay can still end and return the passenger to the
        // hall.
        StartStay(passenger, m_StaySeconds);
        break;
    default:
        break;
    }
}

void LoungeTargetPoint::OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t /*index*/) {
    // The passenger must leave the list before RepackRank, or they would keep a place in the
    // queue.
    std::erase(m_RankPoint.PlayerList, passenger);
    if (ChairTarget* chair = FindFreeChair(m_ChairPointList, true)) {
        ClaimChair(passenger, *chair, PeoplePathState::StateChair);
    } else {
        BackToHall(passenger);
    }
    RepackRank(m_RankPoint, PathEnd());
    CountServed();
    // Paid and counted even when no chair was free.
    PayDealIncome(Rules().Module, passenger);
}

void LoungeTargetPoint::OnStayOver(PeoplePlayer* passenger) {
    if (ChairTarget* chair = passenger->GetChairTarget()) {
        StandUp(passenger, *chair);
    }
    BackToHall(passenger);
}
