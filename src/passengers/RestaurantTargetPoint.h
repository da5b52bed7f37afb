#pragma once

#include "passengers/LoungeTargetPoint.h"

// The restaurant: counter, then one of the tables of the built table groups for 90 s; each
// served passenger pays the restaurant's deal income.
class RestaurantTargetPoint : public LoungeTargetPoint {
public:
    static constexpr double StaySeconds = 90.0;

    RestaurantTargetPoint();

protected:
    void ArrangeCollectedChairs() override;
    void CountServed() override;
};
