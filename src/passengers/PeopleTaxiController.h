#pragma once

#include "passengers/CarArrivalController.h"
#include "passengers/PeopleTaxi.h"

// The taxi stand: a taxi of 2 passengers every ceiling(30 / (a + b) × 2) seconds plus a random 0 to
// 2 seconds, drawn once for each visitor rate (so taxis keep a steady beat until the next upgrade).
class PeopleTaxiController : public CarArrivalController<PeopleTaxi> {
public:
    using Taxi = PooledCar;
    static constexpr std::int32_t DefaultTaxiCount = 2;
    static constexpr std::int32_t DefaultPeopleCount = 2;
    static constexpr float MostExtraSeconds = 2.0f;

    PeopleTaxiController() : CarArrivalController(DefaultTaxiCount, DefaultPeopleCount) {}

protected:
    float ComputeCreateTime(float visitors) const override;
    std::string_view Context() const override { return "PeopleTaxiController"; }
};
