#pragma once

#include "passengers/TargetPointBase.h"

#include <vector>

// The exit: a leaving passenger walks to a random exit point and is gone.
// Configured: "m_LeavePointList".
class LeaveTargetPoint : public TargetPointBase {
public:
    LeaveTargetPoint();

    std::vector<engine::GameObject*> m_LeavePointList;

protected:
    void SetUpLayout() override;
    void OnPeopleTargetChange(const std::any& arg) override;
};
