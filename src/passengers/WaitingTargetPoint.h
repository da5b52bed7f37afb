#pragma once

#include "passengers/TargetPointBase.h"

#include <cstdint>
#include <vector>

// The waiting hall, hub of the passenger route. Each frame the first passenger standing in the
// hall is offered the next option of one rotation shared by everybody: smoking room, restaurant,
// supermarket, VIP lounge, toilets or a seat. Seated passengers stand up after 40 s; a plane
// landing boards up to 40 of them. Passengers that give up, and passengers off a plane, walk out
// through the walk-out steps to the exit.
// Configured: "m_InitPoint", "m_ChairPointList", "m_LeavePoint" (the walk-out steps).
class WaitingTargetPoint : public TargetPointBase {
public:
    static constexpr int StandRows = 7;
    static constexpr int StandColumns = 30;
    static constexpr float StandSpacing = 1.25f;
    static constexpr double StaySeconds = 40.0;
    static constexpr float BoardingSpeed = 7.5f;

    WaitingTargetPoint();

    InitPoint m_InitPoint;
    std::vector<ChairPoint> m_ChairPointList;
    std::vector<LeavePoint> m_LeavePoint;
    std::vector<PeoplePlayer*> m_ReadyBoardList;
    std::int32_t m_BoardCount = 0;
    std::int32_t m_TempCount = 0;

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

protected:
    void SetUpLayout() override;
    void OnPeopleTargetChange(const std::any& arg) override;

private:
    void CollectChairGroups();
    void FindInitPoint(PeoplePlayer* passenger);
    bool FindChairPoint(PeoplePlayer* passenger);
    void FindLeavePoint(PeoplePlayer* passenger);
    void OnPathEndCallFunc(PeoplePlayer* passenger);
    void OnLeaveCallFunc(PeoplePlayer* passenger);
    void OfferNextOption();
    void OnPlaneLands(const std::any& arg);
    // Lets go of everything the hall holds for a passenger that leaves: its seat, its place among
    // the seated and its stay.
    void ReleaseSeat(PeoplePlayer* passenger);
    engine::Sequence Stay(PeoplePlayer* passenger);
    PathEndCall PathEnd() {
        return [this](PeoplePlayer* passenger) { OnPathEndCallFunc(passenger); };
    }
};
