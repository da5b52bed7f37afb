#pragma once

#include "data/GameDefine.h"
#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

class PeoplePlane;

// The planes of one route line. On "CreatePlane" for a game hour it brings in the plane of that hour's
// timetable slot, when the line is open and its stand is built; the plane's 10 arriving passengers get
// off at the stand and "PlaneLands" lets the waiting passengers of the line board.
//
// Plane objects are pooled per line by plane id: a carrier (`m_ResPath` + "PlaneBase", with the mover
// and the PeoplePlane component) carrying the plane's model (`m_ResPath` + the plane id).
class PeoplePlaneController : public engine::Component {
public:
    static constexpr std::int32_t PeopleCount = 10;

    struct Plane {
        // The plane id.
        std::int32_t Index = 0;
        PeoplePlane* PlaneObject = nullptr;
    };

    void Configure(const engine::Json& fields);

    void Awake() override;
    void OnDestroy() override;
    void OnCreatePlane(const std::any& arg);

    const std::vector<Plane>& ObjectPool() const { return m_ObjectPool; }
    GameDefine::PlaneLines NowLine() const { return m_NowLine; }

private:
    // The plane's passengers get off and the line's waiting passengers may board.
    void OnPlaneStop(std::int32_t line);
    // An idle plane object for the plane id, or a new one; null when its assets are missing.
    PeoplePlane* TakePlane(std::int32_t planeid);
    void ReportMissing(const std::string& asset);

    AirportPartData m_NowPart;
    GameDefine::PlaneLines m_NowLine = GameDefine::PlaneLines::NotNull;
    std::string m_ResPath;
    std::string m_PlanePathPath;
    std::string m_PeopleInitPointPath;
    engine::GameObject* m_PlanePath = nullptr;
    engine::GameObject* m_PeopleInitPoint = nullptr;
    std::vector<Plane> m_ObjectPool;
    bool m_ReportedMissing = false;
};
