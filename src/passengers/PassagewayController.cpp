/*
 * Rounds the seconds per visitor up to whole seconds: 7.2 becomes 8.
 */
#include "passengers/PassagewayController.h"

#include <cmath>

float PassagewayController::ComputeCreateTime(float visitors) const {
    return std::ceil(SecondsPerVisitor(visitors));
}
