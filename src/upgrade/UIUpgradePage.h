#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"

// One page of the upgrade panel: the build page, the construction page or the upgrade page,
// filled for the part the panel was opened for.
class UIUpgradePage : public engine::Component {
public:
    virtual void Init(const AirportPartData& part) = 0;

protected:
    UIUpgradePage() = default;
};
