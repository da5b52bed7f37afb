/*
 * Moves passengers through the hall: a standing passenger waits in `m_InitPoint.PlayerList`, and
 * `Update` offers its front one option per frame. A taken service hands the passenger on by event;
 * a taken seat leads to `m_ReadyBoardList` once the walk there ends. From there either the `Stay`
 * sequence sends it back to standing or a landing plane boards it. `OnPathEndCallFunc` continues
 * each walk according to the passenger's path state, so that state has to be set before the walk
 * starts. Whoever leaves by another way must be taken out of these lists and have its stay
 * stopped.
 */
#include "passengers/WaitingTargetPoint.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "engine/GameObject.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

#include <algorithm>
#include <string>

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

namespace {

// The hall's five seat groups and the parts they belong to.
const AirportPartData SeatGroupParts[] = {{AirportModule::WaitingModule, 1, 0},
                                          {AirportModule::WaitingModule, 1, 1},
                                          {AirportModule::WaitingModule, 1, 2},
                                          {AirportModule::WaitingModule, 6, 0},
                                          {AirportModule::WaitingModule, 7, 0}};
// Five services and the seat: the counter runs 1, 2, 3, 4, 5, 0, and 0 is the seat's turn.
constexpr int RotationLength = 6;
constexpr float FacingSeatOffset = 1.5f;

std::int32_t LineOf(const std::any& arg) {
    if (const auto* line = std::any_cast<std::int32_t>(&arg)) {
        return *line;
    }
    if (const auto* line = std::any_cast<GameDefine::PlaneLines>(&arg)) {
        return ToInt(*line);
    }
    return 0;
}

} // namespace

WaitingTargetPoint::WaitingTargetPoint() {
    TargetState = PeopleTargetState::StateWaiting;
}

void WaitingTargetPoint::OnEnable() {
    TargetPointBase::OnEnable();
    EventManager::Add(GameDefine::PlaneLandsEvent, this, &WaitingTargetPoint::OnPlaneLands);
}

// The event, object and method must match those given in `OnEnable`, so that no landing is
// delivered to a destroyed hall.
void WaitingTargetPoint::OnDestroy() {
    TargetPointBase::OnDestroy();
    EventManager::Remove(GameDefine::PlaneLandsEvent, this, &WaitingTargetPoint::OnPlaneLands);
}

// With `IsCollect` set, the configured stand points and seats are replaced by ones built from the
// scene: 7 rows of 30 make 210 places, the last at x = 29 * 1.25 = 36.25 and z = -7.5. The
// walk-out steps stay as configured.
void WaitingTargetPoint::SetUpLayout() {
    m_InitPoint = ReadInitPoint("m_InitPoint");
    m_ChairPointList = ReadChairPointList("m_ChairPointList");
    m_LeavePoint = ReadLeavePointList("m_LeavePoint");
    if (IsCollect) {
        engine::GameObject* parent = Owner()->FindChild("InitPoint");
        std::vector<glm::vec3> positions;
        for (int row = 0; row < StandRows; ++row) {
            for (int column = 0; column < StandColumns; ++column) {
                positions.push_back({static_cast<float>(column) * StandSpacing, 0.0f,
                                     -static_cast<float>(row) * StandSpacing});
            }
        }
        m_InitPoint.InitPointList = CreateStandPoints(parent, positions, true);
        ToolHelper::GetRandomList(m_InitPoint.InitPointList);
        CollectChairGroups();
    }
}

// Child `RankPoint/Point<g>` belongs to entry g of `SeatGroupParts`, so the order of the table and
// the numbering of the children must stay in step.
void WaitingTargetPoint::CollectChairGroups() {
    m_ChairPointList.clear();
    for (std::size_t g = 0; g < std::size(SeatGroupParts); ++g) {
        ChairPoint group = ReadChairGroup(Owner()->FindChild("RankPoint/Point" + std::to_string(g)),
                                          SeatGroupParts[g], true);
        for (std::size_t k = 0; k < group.Chair.size(); ++k) {
            // A seat without a pose object stays in the group; it is merely not turned or shifted.
            engine::GameObject* pose = group.Chair[k].PointB;
            if (pose == nullptr) {
                continue;
            }
            // Neighbouring seats face each other.
            if (k % 2 == 1) {
                pose->SetLocalPosition({0.0f, 0.0f, -FacingSeatOffset});
            } else {
                pose->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
                pose->SetLocalPosition({0.0f, 0.0f, FacingSeatOffset});
            }
        }
        // Comes after the posing, because the facing above depends on whether k is odd or even in
        // the collected order.
        ToolHelper::GetRandomList(group.Chair);
        m_ChairPointList.push_back(std::move(group));
    }
}

// Passengers heading for another target are ignored. One that asks for a seat when none is free is
// sent to stand instead, so it still gets offers from the rotation.
void WaitingTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = PassengerOf(arg);
    if (passenger == nullptr || passenger->GetPeopleTargetState().TargetState != TargetState) {
        return;
    }
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    switch (path) {
    case PeoplePathState::StateInit:
        FindInitPoint(passenger);
        break;
    case PeoplePathState::StateChair:
        if (!FindChairPoint(passenger)) {
            FindInitPoint(passenger);
        }
        break;
    case PeoplePathState::StateLeave:
        passenger->SetRankId(0);
        FindLeavePoint(passenger);
        break;
    default:
        break;
    }
}

void WaitingTargetPoint::FindInitPoint(PeoplePlayer* passenger) {
    // Set again even for a passenger that came here for a seat: otherwise the end of this walk
    // would be handled as an arrival at a chair.
    passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateInit);
    if (engine::GameObject* point = RandomPoint(m_InitPoint.InitPointList)) {
        passenger->StartMove(point, PathEnd());
    } else {
        // Without a stand point there is no walk whose end could add the passenger, so it joins
        // the waiting list at once.
        m_InitPoint.PlayerList.push_back(passenger);
    }
}

bool WaitingTargetPoint::FindChairPoint(PeoplePlayer* passenger) {
    ChairTarget* chair = FindFreeChair(m_ChairPointList, true);
    if (chair == nullptr) {
        return false;
    }
    // The seat is taken when it is chosen, not on arrival, so it is already assigned during the
    // walk.
    chair->Player = passenger;
    passenger->SetChairTarget(chair);
    passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateChair);
    passenger->StartMove(chair->PointA, PathEnd());
    return true;
}

// Starts at the passenger's rank and walks to the first step that has a point. Past the last step,
// or with no steps at all, the passenger is handed over to the exit.
void WaitingTargetPoint::FindLeavePoint(PeoplePlayer* passenger) {
    // A step without points is passed over.
    for (std::int32_t step = passenger->GetRankId();
         step >= 0 && step < static_cast<std::int32_t>(m_LeavePoint.size()); ++step) {
        if (engine::GameObject* point =
                RandomPoint(m_LeavePoint[static_cast<std::size_t>(step)].TargetPoint)) {
            // Stores the step really used. With step 1 empty, a passenger arriving from step 0 has
            // rank 1 but walks to step 2; were the rank left at 1, the next arrival would choose
            // step 2 again.
            passenger->SetRankId(step);
            passenger->StartMove(point, PathEnd());
            return;
        }
    }
    std::erase(m_InitPoint.PlayerList, passenger);
    SendTargetChange(passenger, PeopleTargetState::StateLeave, PeoplePathState::StateInit);
}

void WaitingTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    switch (path) {
    case PeoplePathState::StateInit:
        m_InitPoint.PlayerList.push_back(passenger);
        break;
    case PeoplePathState::StateChair:
        if (const ChairTarget* chair = passenger->GetChairTarget()) {
            SitDown(passenger, *chair);
        }
        // Only now does the passenger count as ready to board; one still walking to its seat is
        // passed over by a landing plane.
        passenger->SetPeopleLeaveChair(StartSequence(Stay(passenger)));
        m_ReadyBoardList.push_back(passenger);
        break;
    case PeoplePathState::StateLeave:
        passenger->SetRankId(passenger->GetRankId() + 1);
        FindLeavePoint(passenger);
        break;
    default:
        break;
    }
}

// Runs from the moment of sitting down. If no plane takes the passenger within the wait, it gives
// up the seat and goes back among the standing through the hall's own target change.
engine::Sequence WaitingTargetPoint::Stay(PeoplePlayer* passenger) {
    co_await engine::Wait(StaySeconds);
    // The sequence is about to end by itself, so its handle is dropped before anything below could
    // try to stop it.
    passenger->SetPeopleLeaveChair({});
    std::erase(m_ReadyBoardList, passenger);
    if (ChairTarget* chair = passenger->GetChairTarget()) {
        StandUp(passenger, *chair);
    }
    SendTargetChange(passenger, TargetState, PeoplePathState::StateInit);
}

void WaitingTargetPoint::Update() {
    if (!m_InitPoint.PlayerList.empty()) {
        OfferNextOption();
    }
}

// Needs a non-empty waiting list, which `Update` checks. The counter advances with each offer, not
// per passenger: with A and B waiting and all services closed, A is offered 1, B 2, A 3, and so
// on. A passenger that takes nothing goes to the back.
void WaitingTargetPoint::OfferNextOption() {
    PeoplePlayer* first = m_InitPoint.PlayerList.front();
    m_TempCount = (m_TempCount + 1) % RotationLength;
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    PeopleTargetState service = PeopleTargetState::StateNull;
    bool open = false;
    switch (m_TempCount) {
    case 1:
        service = PeopleTargetState::StateSmoking;
        open = save.GetPeopleToSmoking();
        break;
    case 2:
        service = PeopleTargetState::StateRestaurant;
        open = save.GetPeopleToRestaurabt();
        break;
    case 3:
        service = PeopleTargetState::StateSupermarket;
        open = save.GetPeopleToSupermarket();
        break;
    case 4:
        service = PeopleTargetState::StateVIPLounge;
        open = save.GetPeopleToVipLounge();
        break;
    case 5:
        service = PeopleTargetState::StateToilet;
        open = save.GetPeopleToToilet();
        break;
    default:
        break;
    }
    const auto leaveCall = [this](PeoplePlayer* waiting) { OnLeaveCallFunc(waiting); };
    if (open) {
        // The hall's give-up callback is withdrawn before the handover, since it must not walk the
        // passenger out while another target has it.
        first->ClearLeave();
        m_InitPoint.PlayerList.erase(m_InitPoint.PlayerList.begin());
        SendTargetChange(first, service, PeoplePathState::StateInit);
    } else if (m_TempCount == 0 && FindChairPoint(first)) {
        // The callback stays set on the way to the seat and in it, which is why `OnLeaveCallFunc`
        // also has to release a seat.
        first->SetLeave(leaveCall);
        m_InitPoint.PlayerList.erase(m_InitPoint.PlayerList.begin());
    } else {
        std::rotate(m_InitPoint.PlayerList.begin(), m_InitPoint.PlayerList.begin() + 1,
                    m_InitPoint.PlayerList.end());
        first->SetLeave(leaveCall);
    }
}

void WaitingTargetPoint::OnPlaneLands(const std::any& arg) {
    const std::int32_t line = LineOf(arg);
    // Those seated longest board first. With 55 ready and a limit of 40, the first 40 go and 15
    // stay for the next plane.
    const auto boarding = std::min<std::size_t>(m_ReadyBoardList.size(), GameDefine::PlaneMaxPeople);
    for (std::size_t i = 0; i < boarding; ++i) {
        PeoplePlayer* passenger = m_ReadyBoardList[i];
        if (ChairTarget* chair = passenger->GetChairTarget()) {
            StandUp(passenger, *chair);
        }
        passenger->SetPeopleTargetState(PeopleTargetState::StateBoard, PeoplePathState::StateInit);
        passenger->SetSpeed(BoardingSpeed);
        passenger->SetPlanePlatformIndex(line);
        passenger->ClearLeave();
        // A stay left running would send the passenger back into the hall after it has boarded.
        StopSequence(passenger->GetPeopleLeaveChair());
        passenger->SetPeopleLeaveChair({});
        EventManager::Send(GameDefine::PeopleTargetStateChangeEvent, passenger);
        ++m_BoardCount;
    }
    // Removed in one go after the loop, so the indices above stay valid while it runs.
    m_ReadyBoardList.erase(m_ReadyBoardList.begin(), m_ReadyBoardList.begin() + m_BoardCount);
    m_BoardCount = 0;
}

// The passenger may be standing or tied to a seat, so both lists are cleared before the walk out
// begins. The state is set directly and the walk started here, without a target change event.
void WaitingTargetPoint::OnLeaveCallFunc(PeoplePlayer* passenger) {
    ReleaseSeat(passenger);
    // It walks out now, so the rotation must not offer it anything on the way.
    std::erase(m_InitPoint.PlayerList, passenger);
    ++PassengerStats::Get().GaveUp;
    ++PassengerStats::Get().GaveUpAt.Hall;
    passenger->ShowEmoji(true);
    passenger->SetRankId(0);
    passenger->SetPeopleTargetState(TargetState, PeoplePathState::StateLeave);
    FindLeavePoint(passenger);
}

void WaitingTargetPoint::ReleaseSeat(PeoplePlayer* passenger) {
    std::erase(m_ReadyBoardList, passenger);
    StopSequence(passenger->GetPeopleLeaveChair());
    passenger->SetPeopleLeaveChair({});
    // The seat must still name this passenger; otherwise standing up would free a seat that
    // somebody else has taken.
    if (ChairTarget* chair = passenger->GetChairTarget(); chair != nullptr && chair->Player == passenger) {
        StandUp(passenger, *chair);
    }
}
