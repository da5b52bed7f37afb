#pragma once

#include "passengers/DeskTargetPoint.h"

// The security check. A passenger from the ticket desk walks to a random one of the 80 stand
// points (4 rows of 20, built under the area's "StartPoint") and is listed at once; every 0.2 s
// the first listed passenger joins the shortest open check queue, even while still walking.
// Configured: "m_RankPointList", "m_InitPoint" ({"StartPoint"}).
class CheckTargetPoint : public DeskTargetPoint {
public:
    static constexpr int StandRows = 4;
    static constexpr int StandColumns = 20;
    static constexpr float StandSpacing = 1.25f;
    static constexpr double PlacingSeconds = 0.2;

    CheckTargetPoint();

    void Start() override;

protected:
    void SetUpLayout() override;
    void FindInitPoint(PeoplePlayer* passenger) override;
    void OnReachedInitPoint(PeoplePlayer* passenger) override;
    void CountServed() override;
    void CountGaveUp() override;

private:
    engine::Sequence PlacingTick();
};
