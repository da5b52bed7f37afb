/*
 * Computes the taxi interval: 7.6 seconds per visitor and 2 passengers give 16, plus the random
 * extra.
 */
#include "passengers/PeopleTaxiController.h"

#include <cmath>

float PeopleTaxiController::ComputeCreateTime(float visitors) const {
    return std::ceil(SecondsPerVisitor(visitors) * static_cast<float>(PeopleCount())) +
           engine::Random::Range(0.0f, MostExtraSeconds);
}
