#pragma once

#include "passengers/TargetPointBase.h"

#include <cstdint>
#include <vector>

// What the ticket desk and the check share: a waiting area, one queue per counter, a placing tick
// that puts the first waiting passenger into the shortest open queue, a service countdown per
// counter, and patience for passengers left waiting too long.
class DeskTargetPoint : public TargetPointBase {
public:
    std::vector<TargetPoint> m_RankPointList;
    InitPoint m_InitPoint;

    struct DeskRules {
        GameDefine::PeopleTargetState Own;
        GameDefine::PeopleTargetState Next;
        // Tutorial steps reported when a service starts and ends.
        std::int32_t GuideOnServiceStart;
        std::int32_t GuideOnServiceEnd;
        bool GuideEndPointsAtPassenger;
    };

protected:
    explicit DeskTargetPoint(const DeskRules& rules) : m_Rules(rules) {}

    void OnPeopleTargetChange(const std::any& arg) override;
    virtual void FindInitPoint(PeoplePlayer* passenger) = 0;
    // The passenger reached its place in the waiting area.
    virtual void OnReachedInitPoint(PeoplePlayer* passenger) = 0;
    virtual void CountServed() = 0;
    virtual void CountGaveUp() = 0;

    // Builds the places of every queue.
    void SetUpRanks();
    // One placing tick: the first waiting passenger into the shortest open queue, if any.
    void PlaceFirstWaiting();
    bool FindRankPoint(PeoplePlayer* passenger);
    void OnPathEndCallFunc(PeoplePlayer* passenger);
    void OnLeaveCallFunc(PeoplePlayer* passenger);
    PathEndCall PathEnd() {
        return [this](PeoplePlayer* passenger) { OnPathEndCallFunc(passenger); };
    }

private:
    void UpdateRankPoint(PeoplePlayer* passenger);
    void ShowLoadingTime(PeoplePlayer* passenger, std::int32_t q);
    void OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t q);

    DeskRules m_Rules;
};
