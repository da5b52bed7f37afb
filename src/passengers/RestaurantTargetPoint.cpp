/*
 * Gives the lounge base class the restaurant's rules and stay time, and adds the turning of the
 * far-side seats and the restaurant's own served count.
 */
#include "passengers/RestaurantTargetPoint.h"

#include "engine/GameObject.h"
#include "passengers/PassengerStats.h"

using GameDefine::AirportModule;

namespace {

ServiceTargetPoint::ServiceRules RestaurantRules() {
    constexpr AirportModule module = AirportModule::RestaurantModule;
    return {module,
            7,
            {0.5f, 0.0f, 0.0f},
            "ChairPoint/Point",
            {{module, 2, 0}, {module, 2, 1}, {module, 2, 2}, {module, 2, 3}, {module, 2, 4}},
            true,
            true};
}

// Seats from this number on sit on the far side of their table.
constexpr std::size_t FirstTurnedSeat = 6;

} // namespace

RestaurantTargetPoint::RestaurantTargetPoint()
    : LoungeTargetPoint(GameDefine::PeopleTargetState::StateRestaurant, RestaurantRules(), StaySeconds) {}

void RestaurantTargetPoint::ArrangeCollectedChairs() {
    for (ChairPoint& group : m_ChairPointList) {
        // Seats count from zero: in a group of 8, seats 6 and 7 are turned, while a group of 6 or
        // fewer is left as it is. A seat without a pose object is skipped.
        for (std::size_t k = FirstTurnedSeat; k < group.Chair.size(); ++k) {
            if (engine::GameObject* pose = group.Chair[k].PointB) {
                pose->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            }
        }
    }
}

void RestaurantTargetPoint::CountServed() {
    ++PassengerStats::Get().Served.Restaurant;
}
