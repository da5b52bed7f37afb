/*
 * Sends each new arrival to one of the exit points and gives SendClearPeople as the walk's
 * callback, so the passenger is cleared after the walk, not when the event comes.
 */
#include "passengers/LeaveTargetPoint.h"

#include "passengers/PeoplePlayer.h"

using GameDefine::PeopleTargetState;

LeaveTargetPoint::LeaveTargetPoint() {
    TargetState = PeopleTargetState::StateLeave;
}

void LeaveTargetPoint::SetUpLayout() {
    m_LeavePointList = ReadObjectList(Field("m_LeavePointList"));
}

void LeaveTargetPoint::OnPeopleTargetChange(const std::any& arg) {
    PeoplePlayer* passenger = NewArrival(arg);
    if (passenger == nullptr) {
        return;
    }
    WalkToOneOf(passenger, m_LeavePointList, [](PeoplePlayer* leaving) { SendClearPeople(leaving); });
}
