/*
 * Walks passengers in the boarding state to a gate, or to an arrival point when their path state
 * is StateLeave. OnPeopleTargetChange starts the walk, and OnPathEndCallFunc reads the path state
 * again on arrival to choose between Board and WalkIn. When there is no point to walk to, the same
 * finishing step runs at once, so a passenger is not left standing.
 */
#include "passengers/BoardTargetPoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

BoardTargetPoint::BoardTargetPoint() {
    TargetState = PeopleTargetState::StateBoard;
}

void BoardTargetPoint::SetUpLayout() {
    m_TargetPointList = ReadObjectList(Field("m_TargetPointList"));
    m_LeavePointList = ReadObjectList(Field("m_LeavePointList"));
}

void BoardTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = PassengerOf(arg);
    if (passenger == nullptr ||
        passenger->GetPeopleTargetState().TargetState != PeopleTargetState::StateBoard) {
        return;
    }
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    const auto arrived = [this](PeoplePlayer* walker) { OnPathEndCallFunc(walker); };
    if (path == PeoplePathState::StateInit) {
        const std::int32_t line = passenger->GetPlanePlatformIndex();
        if (line >= 1 && line <= static_cast<std::int32_t>(m_TargetPointList.size())) {
            passenger->StartMove(m_TargetPointList[static_cast<std::size_t>(line - 1)], arrived);
        } else {
            engine::LogWarning(
                engine::Concat(Owner()->Name(), ": no gate for line ", line, "; boarding at once"));
            Board(passenger);
        }
    } else if (path == PeoplePathState::StateLeave) {
        if (engine::GameObject* point = RandomPoint(m_LeavePointList)) {
            passenger->StartMove(point, arrived);
        } else {
            WalkIn(passenger);
        }
    }
}

void BoardTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    if (path == PeoplePathState::StateInit) {
        Board(passenger);
    } else if (path == PeoplePathState::StateLeave) {
        WalkIn(passenger);
    }
}

void BoardTargetPoint::Board(PeoplePlayer* passenger) {
    // Passengers whose line has no gate are counted here as well.
    ++PassengerStats::Get().Boarded;
    SendClearPeople(passenger);
}

void BoardTargetPoint::WalkIn(PeoplePlayer* passenger) {
    // The new target state is no longer StateBoard, so the filter in OnPeopleTargetChange skips
    // this passenger from now on.
    SendTargetChange(passenger, PeopleTargetState::StateWaiting, PeoplePathState::StateLeave);
}
