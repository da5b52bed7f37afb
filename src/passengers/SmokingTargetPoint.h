#pragma once

#include "passengers/ServiceTargetPoint.h"

// The smoking room: no counter and no charge. A passenger takes the first free seat in fixed
// order, smokes for 30 s and returns to the hall.
class SmokingTargetPoint : public ServiceTargetPoint {
public:
    static constexpr double SmokingSeconds = 30.0;

    SmokingTargetPoint();

protected:
    void OnPathEndCallFunc(PeoplePlayer* passenger) override;
    void OnStayOver(PeoplePlayer* passenger) override;
    void ArrangeCollectedChairs() override;
};
