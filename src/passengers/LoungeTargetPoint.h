#pragma once

#include "passengers/ServiceTargetPoint.h"

#include <cstdint>

// A paid counter, then a seat for a while: the restaurant and the VIP lounge. A passenger joins
// the counter queue, is served and pays, takes a random free seat of the built groups (or goes
// straight back to the hall when none is free), stays, and returns to the hall.
class LoungeTargetPoint : public ServiceTargetPoint {
protected:
    LoungeTargetPoint(GameDefine::PeopleTargetState state, ServiceRules rules, double staySeconds);

    void OnPathEndCallFunc(PeoplePlayer* passenger) override;
    void OnStayOver(PeoplePlayer* passenger) override;
    void OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t index) override;
    virtual void CountServed() = 0;

private:
    double m_StaySeconds;
};
