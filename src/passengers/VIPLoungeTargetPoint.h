#pragma once

#include "passengers/LoungeTargetPoint.h"

// The VIP lounge: reception counter, then a lounge seat for 120 s; each served passenger pays the
// lounge's deal income.
class VIPLoungeTargetPoint : public LoungeTargetPoint {
public:
    static constexpr double StaySeconds = 120.0;

    VIPLoungeTargetPoint();

protected:
    void CountServed() override;
};
