/*
 * Runs a service area from arrival to departure. SetUpLayout builds stand points, seats and queue
 * places; an arriving passenger walks to a stand point, and from there the subclass decides in
 * OnPathEndCallFunc, using ClaimChair, StartStay and ShowCounterTime. A seat and its passenger
 * point at each other, so both links must be set and cleared together. The two construction
 * handlers empty the queue, side list, seats and running stays.
 */
#include "passengers/ServiceTargetPoint.h"

#include "engine/GameObject.h"
#include "passengers/PeoplePlayer.h"

#include <algorithm>
#include <string>

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

ServiceTargetPoint::ServiceTargetPoint(PeopleTargetState state, ServiceRules rules)
    : m_Rules(std::move(rules)) {
    TargetState = state;
}

void ServiceTargetPoint::SetUpLayout() {
    m_InitPoint = ReadInitPoint("m_InitPoint");
    m_ChairPointList = ReadChairPointList("m_ChairPointList");
    if (const engine::Json* rank = Field("m_RankPoint")) {
        m_RankPoint = ReadTargetPoint(*rank);
    }
    // With IsCollect the configured stand points and seats give way to those in the hierarchy.
    // Passengers later hold pointers into m_ChairPointList, so its vectors must not be resized
    // once seats are handed out.
    if (IsCollect) {
        CollectStandPoints(m_InitPoint, m_Rules.StandPoints, m_Rules.StandStep);
        m_ChairPointList.clear();
        for (std::size_t g = 0; g < m_Rules.GroupParts.size(); ++g) {
            // Group number and part share the index: with the prefix "ChairPoint/Point", g = 2
            // reads "ChairPoint/Point2" and gives it GroupParts[2].
            const std::string path = std::string(m_Rules.ChairGroupPrefix) + std::to_string(g);
            m_ChairPointList.push_back(
                ReadChairGroup(Owner()->FindChild(path), m_Rules.GroupParts[g], m_Rules.SeatsHavePose));
        }
        ArrangeCollectedChairs();
    }
    if (m_Rules.HasCounter && m_RankPoint.TargetPointList.empty()) {
        engine::GameObject* parent = Owner()->FindChild("RankPoint");
        if (IsCollect && parent != nullptr) {
            const std::vector<engine::GameObject*> existing = parent->Children();
            for (engine::GameObject* child : existing) {
                // InitTarget stays because CreateRankPlaces takes the head position and rotation
                // from it.
                if (child != m_RankPoint.InitTarget) {
                    engine::GameObject::Destroy(child);
                }
            }
        }
        CreateRankPlaces(m_RankPoint, parent, false);
    }
}

void ServiceTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = NewArrival(arg);
    if (passenger == nullptr) {
        return;
    }
    WalkToOneOf(passenger, m_InitPoint.InitPointList, PathEnd());
}

void ServiceTargetPoint::StartStay(PeoplePlayer* passenger, double seconds) {
    // The sequence stops at its wait before StartSequence returns, so the entry is there in time.
    m_StaySequences.push_back({passenger, StartSequence(Stay(passenger, seconds))});
}

engine::Sequence ServiceTargetPoint::Stay(PeoplePlayer* passenger, double seconds) {
    co_await engine::Wait(seconds);
    // The entry goes first, so a StopStays reached from OnStayOver finds no handle to the sequence
    // that is still running.
    std::erase_if(m_StaySequences,
                  [passenger](const StaySequence& stay) { return stay.Passenger == passenger; });
    OnStayOver(passenger);
}

void ServiceTargetPoint::StopStays() {
    for (const StaySequence& stay : m_StaySequences) {
        StopSequence(stay.Handle);
    }
    m_StaySequences.clear();
}

void ServiceTargetPoint::ClaimChair(PeoplePlayer* passenger, ChairTarget& chair, PeoplePathState path) {
    chair.Player = passenger;
    passenger->SetChairTarget(&chair);
    // The state is set before the walk because the arrival call reads it to choose the next step.
    passenger->SetPeopleTargetState(TargetState, path);
    passenger->StartMove(chair.PointA, PathEnd());
}

void ServiceTargetPoint::BackToHall(PeoplePlayer* passenger) {
    SendTargetChange(passenger, PeopleTargetState::StateWaiting, PeoplePathState::StateInit);
}

bool ServiceTargetPoint::CanJoinRank() const {
    return IsRankOpen(m_RankPoint) &&
           static_cast<std::int32_t>(m_RankPoint.PlayerList.size()) < m_RankPoint.MaxCount;
}

void ServiceTargetPoint::ShowCounterTime(PeoplePlayer* passenger) {
    // Only the head is served. Others who arrive at their place are ignored here until a repacked
    // queue makes them walk and arrive again.
    if (m_RankPoint.PlayerList.empty() || m_RankPoint.PlayerList.front() != passenger) {
        return;
    }
    ShowLoadingTime(
        m_RankPoint.Part, 0, ConsumeTime(m_RankPoint.Part), passenger, 0,
        [this](PeoplePlayer* served, std::int32_t index) { OnHidePartLoadingTimeCallFunc(served, index); });
}

void ServiceTargetPoint::OnHidePartLoadingTimeCallFunc(PeoplePlayer* /*passenger*/, std::int32_t /*index*/) {}

void ServiceTargetPoint::OnModuleStateBuildingStart() {
    std::vector<PeoplePlayer*> leaving = m_RankPoint.PlayerList;
    m_RankPoint.PlayerList.clear();
    if (std::vector<PeoplePlayer*>* side = SideList()) {
        leaving.insert(leaving.end(), side->begin(), side->end());
        side->clear();
    }
    // A passenger can be in the side list and still hold a seat, so leaving may name it twice;
    // ClearPassengers reports it once.
    TakeSeatedPassengers(m_ChairPointList, leaving);
    FreeAllChairs(m_ChairPointList);
    if (m_Rules.HasCounter) {
        HideLoadingTime(m_Rules.Module);
    }
    // Stays stop before the passengers are cleared, or OnStayOver could later run for one already
    // given up.
    StopStays();
    ClearPassengers(leaving);
}

void ServiceTargetPoint::OnModuleStateBuildingDestroy() {
    // Here passengers are only forgotten: no ClearPeople event goes out.
    m_RankPoint.PlayerList.clear();
    if (std::vector<PeoplePlayer*>* side = SideList()) {
        side->clear();
    }
    StopStays();
    for (ChairPoint& group : m_ChairPointList) {
        for (ChairTarget& chair : group.Chair) {
            if (chair.Player != nullptr) {
                chair.Player->ShowSmoking(false);
            }
        }
    }
    FreeAllChairs(m_ChairPointList);
}
