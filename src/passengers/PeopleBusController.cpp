/*
 * Adds the tutorial's bus request to the timed arrivals and sets their interval.
 */
#include "passengers/PeopleBusController.h"

#include "core/EventManager.h"

void PeopleBusController::Awake() {
    CarArrivalController::Awake();
    EventManager::Add(GameDefine::GuideCreateBusEvent, this, &PeopleBusController::OnGuideCreateBus);
}

void PeopleBusController::OnDestroy() {
    EventManager::Remove(GameDefine::GuideCreateBusEvent, this, &PeopleBusController::OnGuideCreateBus);
    CarArrivalController::OnDestroy();
}

void PeopleBusController::OnGuideCreateBus(const std::any& /*arg*/) {
    CreateCar();
}

// A bus replaces several single visitors, so the wait grows with its load: 6 seconds per visitor
// and 10 people make 60.
float PeopleBusController::ComputeCreateTime(float visitors) const {
    return SecondsPerVisitor(visitors) * static_cast<float>(PeopleCount());
}
