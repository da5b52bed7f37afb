/*
 * Runs passengers through queue, stall and exit, with index s linking a queue, its stall and its
 * door. Each walk ends in OnPathEndCallFunc, which picks the next step from the passenger's path
 * state, so that state is set before the walk begins. A stall is taken either by a head that
 * arrives and finds it free or by CallInNext after the previous occupant has left; both go through
 * TakeStall. m_TempPeopleList follows passengers from joining a queue until they return to the
 * hall, so construction can clear them wherever they are.
 */
#include "passengers/ToiletTargetPoint.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

#include <algorithm>
#include <string>

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

namespace {
constexpr float DoorOpen = 1.0f;
constexpr float DoorClose = -1.0f;
} // namespace

ToiletTargetPoint::ToiletTargetPoint() {
    TargetState = PeopleTargetState::StateToilet;
}

void ToiletTargetPoint::SetUpLayout() {
    m_InitPoint = ReadInitPoint("m_InitPoint");
    m_RankPointList = ReadTargetPointList("m_RankPointList");
    m_ChairPointList = ReadChairPointList("m_ChairPointList");
    m_LeavePoint = ReadInitPoint("m_LeavePoint");
    if (IsCollect) {
        CollectLayout();
    }
    if (m_RankPointList.size() != m_ChairPointList.size()) {
        engine::LogWarning(engine::Concat(Owner()->Name(), ": ", m_RankPointList.size(), " queues but ",
                                          m_ChairPointList.size(),
                                          " stalls; a queue without a stall never moves"));
    }
    m_TempCountlist.reserve(m_RankPointList.size());
}

// Builds places for the configured queues but replaces the stall list entirely. Integer division
// assigns three neighbours to one part: queues and stalls 6, 7 and 8 all get part index 2.
void ToiletTargetPoint::CollectLayout() {
    CollectStandPoints(m_InitPoint, StandPoints, {StandSpacing, 0.0f, 0.0f});
    for (std::size_t s = 0; s < m_RankPointList.size(); ++s) {
        TargetPoint& rank = m_RankPointList[s];
        rank.Part = {AirportModule::ToiletModule, 1, static_cast<std::int32_t>(s) / StallsPerPart};
        engine::GameObject* parent = Owner()->FindChild("RankPoint/Point" + std::to_string(s));
        if (parent != nullptr) {
            // A copy of the child list is walked, so destroying children cannot disturb the loop.
            // InitTarget is spared because the new places are measured from it.
            const std::vector<engine::GameObject*> existing = parent->Children();
            for (engine::GameObject* child : existing) {
                if (child != rank.InitTarget) {
                    engine::GameObject::Destroy(child);
                }
            }
        }
        CreateRankPlaces(rank, parent, false);
    }
    m_ChairPointList.clear();
    for (int s = 0; s < StallCount; ++s) {
        const AirportPartData part{AirportModule::ToiletModule, 1, s / StallsPerPart};
        ChairPoint stall{part, {}};
        if (engine::GameObject* point = Owner()->FindChild("ChairPoint/Point" + std::to_string(s))) {
            stall.Chair.push_back({point, nullptr, nullptr});
        }
        // Added even when no point was found, so that later stalls keep their index. Stall() then
        // returns null for the empty entry.
        m_ChairPointList.push_back(std::move(stall));
    }
}

// Returns null for an index out of range, including -1, or for a stall with no seat. The pointer
// leads into m_ChairPointList and passengers hold on to it, so that list must not be resized while
// stalls are in use.
TargetPointBase::ChairTarget* ToiletTargetPoint::Stall(std::int32_t s) {
    if (s < 0 || static_cast<std::size_t>(s) >= m_ChairPointList.size() ||
        m_ChairPointList[static_cast<std::size_t>(s)].Chair.empty()) {
        return nullptr;
    }
    return &m_ChairPointList[static_cast<std::size_t>(s)].Chair.front();
}

void ToiletTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = NewArrival(arg);
    if (passenger == nullptr) {
        return;
    }
    WalkToOneOf(passenger, m_InitPoint.InitPointList, PathEnd());
}

void ToiletTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    switch (path) {
    case PeoplePathState::StateInit:
        OnArrivedFromHall(passenger);
        break;
    case PeoplePathState::StateRank:
        UpdateRankPoint(passenger);
        break;
    case PeoplePathState::StateChair:
        ShowLoadingTime(passenger);
        break;
    case PeoplePathState::StateLeave:
        std::erase(m_TempPeopleList, passenger);
        BackToHall(passenger);
        break;
    default:
        break;
    }
}

void ToiletTargetPoint::OnArrivedFromHall(PeoplePlayer* passenger) {
    // The queue search is skipped when the module is not in use. A passenger that finds no room
    // goes back the same way.
    if (!IsModuleInUse(AirportModule::ToiletModule) || !FindRankPoint(passenger)) {
        BackToHall(passenger);
    }
}

bool ToiletTargetPoint::FindRankPoint(PeoplePlayer* passenger) {
    m_TempCountlist.clear();
    for (std::size_t s = 0; s < m_RankPointList.size(); ++s) {
        const TargetPoint& rank = m_RankPointList[s];
        // A closed queue counts as full, so it cannot be chosen. With MaxCount 3, an open queue
        // with one waiting and its stall occupied counts 2; one with three waiting stays at 3,
        // because the extra one is added only below the maximum.
        std::int32_t count =
            IsRankOpen(rank) ? static_cast<std::int32_t>(rank.PlayerList.size()) : rank.MaxCount;
        const ChairTarget* stall = Stall(static_cast<std::int32_t>(s));
        if (stall != nullptr && stall->Player != nullptr && count < rank.MaxCount) {
            ++count;
        }
        m_TempCountlist.push_back(count);
    }
    const std::int32_t s = ChooseRank(m_TempCountlist, m_RankPointList);
    if (s < 0) {
        return false;
    }
    TargetPoint& rank = m_RankPointList[static_cast<std::size_t>(s)];
    passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateRank);
    // Read before joining, the queue's size is the newcomer's own place: 0 in an empty queue, 2
    // behind two others.
    passenger->SetRankIndex(static_cast<std::int32_t>(rank.PlayerList.size()));
    passenger->SetRankId(s);
    JoinRank(rank, passenger, PathEnd());
    m_TempPeopleList.push_back(passenger);
    return true;
}

// Only the passenger at place 0 may try the stall. If it is occupied, nothing happens here and the
// head stands until CallInNext fetches it.
void ToiletTargetPoint::UpdateRankPoint(PeoplePlayer* passenger) {
    if (passenger->GetRankindex() > 0) {
        return;
    }
    const std::int32_t s = HeadRankOf(m_RankPointList, passenger);
    const ChairTarget* stall = Stall(s);
    if (stall != nullptr && stall->Player == nullptr) {
        TakeStall(passenger, s);
    }
}

// The caller must have checked that stall s exists and is free, as the pointer is used without a
// test. The stall is reserved before the walk starts, so nobody else can take it while this
// passenger is on the way.
void ToiletTargetPoint::TakeStall(PeoplePlayer* passenger, std::int32_t s) {
    ChairTarget* stall = Stall(s);
    stall->Player = passenger;
    passenger->SetChairTarget(stall);
    passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateChair);
    passenger->SetRankId(s);
    passenger->StartMove(stall->PointA, PathEnd());
    ChangeDoor(s, DoorOpen);
    TargetPoint& rank = m_RankPointList[static_cast<std::size_t>(s)];
    std::erase(rank.PlayerList, passenger);
    // Everyone left moves up one place: after the head goes, the passengers at 1 and 2 become 0
    // and 1. The new head may then try the stall when its walk ends.
    for (std::size_t j = 0; j < rank.PlayerList.size(); ++j) {
        rank.PlayerList[j]->StartMove(RankPlace(rank, j), PathEnd());
        rank.PlayerList[j]->SetRankIndex(static_cast<std::int32_t>(j));
    }
}

void ToiletTargetPoint::ShowLoadingTime(PeoplePlayer* passenger) {
    const std::int32_t s = passenger->GetRankId();
    if (s < 0 || static_cast<std::size_t>(s) >= m_RankPointList.size()) {
        return;
    }
    // The stall number is also passed as the callback's index, so the end of the bar knows which
    // stall to free.
    TargetPointBase::ShowLoadingTime(
        m_RankPointList[static_cast<std::size_t>(s)].Part, s, StallSeconds, passenger, s,
        [this](PeoplePlayer* inside, std::int32_t stall) { OnHidePartLoadingTimeCallFunc(inside, stall); });
    ChangeDoor(s, DoorClose);
}

void ToiletTargetPoint::OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t s) {
    ChangeDoor(s, DoorOpen);
    // Freed only if this passenger still holds it, so another occupant is not thrown out.
    if (ChairTarget* stall = Stall(s); stall != nullptr && stall->Player == passenger) {
        stall->Player = nullptr;
    }
    passenger->SetChairTarget(nullptr);
    ++PassengerStats::Get().Served.Toilet;
    passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateLeave);
    if (engine::GameObject* point = RandomPoint(m_LeavePoint.InitPointList)) {
        passenger->StartMove(point, PathEnd());
    } else {
        // Without an exit point there is no StateLeave arrival to take the passenger off the list,
        // so it is done here.
        std::erase(m_TempPeopleList, passenger);
        BackToHall(passenger);
    }
    // The sequence stops at its wait before StartSequence returns, so the entry is there in time.
    m_CallIns.push_back({s, StartSequence(CallInNext(s))});
}

// Waits, then either calls in the head or shuts the door on an empty stall. The head is called
// even if it is still walking to its place. An occupied stall is left alone, since its door closes
// when the occupant arrives inside.
engine::Sequence ToiletTargetPoint::CallInNext(std::int32_t s) {
    co_await engine::Wait(CallInSeconds);
    const auto mine = std::find_if(m_CallIns.begin(), m_CallIns.end(),
                                   [s](const CallIn& callIn) { return callIn.Stall == s; });
    if (mine != m_CallIns.end()) {
        // Removed before the stall is handed on, so StopCallIns deals only with sequences that are
        // still waiting.
        m_CallIns.erase(mine);
    }
    const TargetPoint& rank = m_RankPointList[static_cast<std::size_t>(s)];
    PeoplePlayer* head = rank.PlayerList.empty() ? nullptr : rank.PlayerList.front();
    const ChairTarget* stall = Stall(s);
    if (head == nullptr || head->GetRankindex() > 0) {
        if (stall != nullptr && stall->Player == nullptr) {
            ChangeDoor(s, DoorClose);
        }
    } else if (stall != nullptr && stall->Player == nullptr) {
        // The head may have taken the stall itself by arriving meanwhile.
        TakeStall(head, s);
    }
}

void ToiletTargetPoint::BackToHall(PeoplePlayer* passenger) {
    SendTargetChange(passenger, PeopleTargetState::StateWaiting, PeoplePathState::StateInit);
}

void ToiletTargetPoint::ChangeDoor(std::int32_t s, float value) {
    EventManager::Send(GameDefine::ToiletDoorChangeEvent, ToiletDoorData{s, value});
}

void ToiletTargetPoint::StopCallIns() {
    for (const CallIn& callIn : m_CallIns) {
        StopSequence(callIn.Handle);
    }
    m_CallIns.clear();
}

// Empties stalls and queues and stops bars and call-ins before the passengers are cleared, so no
// later callback or call-in acts on one of them. The queues alone would miss those in stalls or
// walking out; m_TempPeopleList holds them all.
void ToiletTargetPoint::OnModuleStateBuildingStart() {
    FreeAllChairs(m_ChairPointList);
    for (TargetPoint& rank : m_RankPointList) {
        rank.PlayerList.clear();
    }
    HideLoadingTime(AirportModule::ToiletModule);
    StopCallIns();
    ClearPassengers(m_TempPeopleList);
}

// Forgets the passengers without sending "ClearPeople", unlike the start of construction.
void ToiletTargetPoint::OnModuleStateBuildingDestroy() {
    for (TargetPoint& rank : m_RankPointList) {
        rank.PlayerList.clear();
    }
    m_TempPeopleList.clear();
    m_LeavePoint.PlayerList.clear();
    StopCallIns();
    FreeAllChairs(m_ChairPointList);
}
