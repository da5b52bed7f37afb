/*
 * Configures the shared lounge behaviour for the VIP module and counts its served passengers.
 */
#include "passengers/VIPLoungeTargetPoint.h"

#include "passengers/PassengerStats.h"

using GameDefine::AirportModule;

namespace {

// The values are matched by position, so their order must follow ServiceRules. The four listed
// parts share id 2 and differ by index.
ServiceTargetPoint::ServiceRules LoungeRules() {
    constexpr AirportModule module = AirportModule::VipLoungeModule;
    return {module,
            3,
            {-0.5f, 0.0f, 0.0f},
            "ChairPoint/Point",
            {{module, 2, 0}, {module, 2, 1}, {module, 2, 2}, {module, 2, 3}},
            true,
            true};
}

} // namespace

VIPLoungeTargetPoint::VIPLoungeTargetPoint()
    : LoungeTargetPoint(GameDefine::PeopleTargetState::StateVIPLounge, LoungeRules(), StaySeconds) {}

void VIPLoungeTargetPoint::CountServed() {
    ++PassengerStats::Get().Served.Vip;
}
