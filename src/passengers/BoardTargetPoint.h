#pragma once

#include "passengers/TargetPointBase.h"

#include <vector>

// The boarding gates. A boarding passenger walks to the gate of its line and is gone on board; a
// passenger off a landed plane walks to an arrival point and is handed to the hall to walk out.
// Configured: "m_TargetPointList" (the gate of line L is entry L - 1), "m_LeavePointList".
class BoardTargetPoint : public TargetPointBase {
public:
    BoardTargetPoint();

    std::vector<engine::GameObject*> m_TargetPointList;
    std::vector<engine::GameObject*> m_LeavePointList;

protected:
    void SetUpLayout() override;
    void OnPeopleTargetChange(const std::any& arg) override;

private:
    void OnPathEndCallFunc(PeoplePlayer* passenger);
    void Board(PeoplePlayer* passenger);
    void WalkIn(PeoplePlayer* passenger);
};
