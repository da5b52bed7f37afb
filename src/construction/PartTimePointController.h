#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>
#include <vector>

// Where the service bar of each service spot floats. Prefab field "m_PartTimePointList":
//   [{"PartTimeData": {"Module": 9, "Id": 1, "Index": 0, "SubIndex": 0}, "TargetPoint": object path}, ...]
class PartTimePointController : public engine::Component {
public:
    struct PartTimePoint {
        AirportPartTime PartTimeData;
        std::string TargetPointPath;
        engine::GameObject* TargetPoint = nullptr;
    };

    void Configure(const engine::Json& fields);
    void Awake() override;

    // The target point of the first spot with the same module, id, index and sub-index; null when
    // there is none.
    engine::GameObject* FindTargetPoint(const AirportPartTime& data) const;

private:
    std::vector<PartTimePoint> m_PartTimePointList;
};
