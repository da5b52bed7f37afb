#pragma once

#include "passengers/VisitorArrivalController.h"

// The walk-in passage: one passenger on foot every ceiling(30 / (a + b)) seconds.
class PassagewayController : public VisitorArrivalController {
protected:
    float ComputeCreateTime(float visitors) const override;
    void Arrive() override { SendCreatePeople(1); }
    std::string_view Context() const override { return "PassagewayController"; }
};
