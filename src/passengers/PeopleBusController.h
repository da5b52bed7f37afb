#pragma once

#include "passengers/CarArrivalController.h"
#include "passengers/PeopleBus.h"

#include <any>

// The bus stop: a bus of 10 passengers every 30 / (a + b) × 10 seconds, where a + b is the visitor
// rate of the stop's part and its module's main part. The tutorial can ask for a bus at once.
class PeopleBusController : public CarArrivalController<PeopleBus> {
public:
    using Bus = PooledCar;
    static constexpr std::int32_t DefaultBusCount = 4;
    static constexpr std::int32_t DefaultPeopleCount = 10;

    PeopleBusController() : CarArrivalController(DefaultBusCount, DefaultPeopleCount) {}

    void Awake() override;
    void OnDestroy() override;
    void OnGuideCreateBus(const std::any& arg);

protected:
    float ComputeCreateTime(float visitors) const override;
    std::string_view Context() const override { return "PeopleBusController"; }
};
