/*
 * Carries a passenger from the waiting list through a counter queue to the next area. The path
 * state tells the stages apart: StateInit while heading for the waiting area, StateRank once a
 * queue is chosen, and the one path-end callback branches on it. The head of a queue starts a
 * countdown, whose end frees the front place, sends the passenger on and closes up the queue.
 * Subclasses choose the waiting place and decide when PlaceFirstWaiting runs.
 */
#include "passengers/DeskTargetPoint.h"

#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

#include <algorithm>

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

void DeskTargetPoint::SetUpRanks() {
    m_RankPointList = ReadTargetPointList("m_RankPointList");
    for (TargetPoint& rank : m_RankPointList) {
        CreateRankPlaces(rank, nullptr, true);
    }
    m_TempCountlist.reserve(m_RankPointList.size());
}

void DeskTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = PassengerOf(arg);
    if (passenger == nullptr || passenger->GetPeopleTargetState().TargetState != m_Rules.Own) {
        return;
    }
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    if (path == PeoplePathState::StateInit) {
        FindInitPoint(passenger);
    }
}

void DeskTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    if (path == PeoplePathState::StateInit) {
        OnReachedInitPoint(passenger);
    } else if (path == PeoplePathState::StateRank) {
        UpdateRankPoint(passenger);
    }
}

void DeskTargetPoint::PlaceFirstWaiting() {
    if (m_InitPoint.PlayerList.empty()) {
        return;
    }
    PeoplePlayer* first = m_InitPoint.PlayerList.front();
    // The passenger leaves the waiting list only after a queue has taken it. If none can, it stays
    // first and nobody behind it is tried in this tick.
    if (FindRankPoint(first)) {
        first->ClearLeave();
        m_InitPoint.PlayerList.erase(m_InitPoint.PlayerList.begin());
    }
}

bool DeskTargetPoint::FindRankPoint(PeoplePlayer* passenger) {
    m_TempCountlist.clear();
    for (const TargetPoint& rank : m_RankPointList) {
        // A closed queue is entered as full instead of being left out, so positions in this list
        // keep matching m_RankPointList. With a maximum of 6, an open queue of two gives 2 and a
        // closed one gives 6.
        m_TempCountlist.push_back(IsRankOpen(rank) ? static_cast<std::int32_t>(rank.PlayerList.size())
                                                   : rank.MaxCount);
    }
    const std::int32_t chosen = ChooseRank(m_TempCountlist, m_RankPointList);
    if (chosen < 0) {
        return false;
    }
    // The state must change before the walk begins, because the path-end callback reads it: with
    // StateInit still set, arrival would be handled as reaching the waiting area.
    passenger->SetPeopleTargetState(m_Rules.Own, PeoplePathState::StateRank);
    JoinRank(m_RankPointList[static_cast<std::size_t>(chosen)], passenger, PathEnd());
    return true;
}

void DeskTargetPoint::UpdateRankPoint(PeoplePlayer* passenger) {
    const std::int32_t q = HeadRankOf(m_RankPointList, passenger);
    // A negative index means the passenger is not at the head of a queue, so no service starts for
    // it yet.
    if (q >= 0) {
        ShowLoadingTime(passenger, q);
    }
}

void DeskTargetPoint::ShowLoadingTime(PeoplePlayer* passenger, std::int32_t q) {
    const AirportPartData& counter = m_RankPointList[static_cast<std::size_t>(q)].Part;
    TargetPointBase::ShowLoadingTime(
        counter, 0, ConsumeTime(counter), passenger, q,
        [this](PeoplePlayer* served, std::int32_t index) { OnHidePartLoadingTimeCallFunc(served, index); });
    GuideNext(m_Rules.GuideOnServiceStart, nullptr);
}

void DeskTargetPoint::OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t q) {
    if (q < 0 || static_cast<std::size_t>(q) >= m_RankPointList.size()) {
        return;
    }
    TargetPoint& rank = m_RankPointList[static_cast<std::size_t>(q)];
    // The countdown may end after the front has changed, so the passenger is compared again before
    // it is counted and sent on.
    if (!rank.PlayerList.empty() && rank.PlayerList.front() == passenger) {
        // The place is emptied before the change is sent, so the queue no longer points at a
        // passenger that now belongs to the next area.
        rank.PlayerList.front() = nullptr;
        CountServed();
        SendTargetChange(passenger, m_Rules.Next, PeoplePathState::StateInit);
        GuideNext(m_Rules.GuideOnServiceEnd,
                  m_Rules.GuideEndPointsAtPassenger ? passenger->Owner() : nullptr);
    }
    // Repacking also runs when the front did not match, so the queue closes up either way.
    RepackRank(rank, PathEnd());
}

void DeskTargetPoint::OnLeaveCallFunc(PeoplePlayer* passenger) {
    // Unlisting comes first, or a later placing tick could put a departing passenger into a queue.
    std::erase(m_InitPoint.PlayerList, passenger);
    ++PassengerStats::Get().GaveUp;
    CountGaveUp();
    passenger->ShowEmoji(true);
    SendTargetChange(passenger, PeopleTargetState::StateLeave, PeoplePathState::StateInit);
}
