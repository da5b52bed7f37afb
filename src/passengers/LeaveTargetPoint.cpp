#include "passengers/LeaveTargetPoint.h"

#include "passengers/PeoplePlayer.h"

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

LeaveTargetPoint::LeaveTargetPoint() {
    TargetState = PeopleTargetState::StateLeave;
}

void LeaveTargetPoint::SetUpLayout() {
    m_LeavePointList = ReadObjectList(Field("m_LeavePointList"));
}

void LeaveTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = PassengerOf(arg);
    if (passenger == nullptr || passenger->GetPeopleTargetState().TargetState != TargetState) {
        return;
    }
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    if (path != PeoplePathState::StateInit) {
        return;
    }
    if (engine::GameObject* point = RandomPoint(m_LeavePointList)) {
        passenger->StartMove(point, [](PeoplePlayer* leaving) { SendClearPeople(leaving); });
    } else {
        SendClearPeople(passenger);
    }
}
