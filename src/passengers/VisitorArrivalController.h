#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>
#include <limits>
#include <string>

// What the buses, the taxis and the walk-in passage share: their arrivals start once the facility
// part they belong to (`m_NowPart`) is built, and come at an interval that follows the visitor
// attribute of that part and of its module's main part, counted in scaled game time.
class VisitorArrivalController : public engine::Component {
public:
    // The visitor attribute counts visitors per this many seconds of game time.
    static constexpr float VisitorSeconds = 30.0f;
    static constexpr float Never = std::numeric_limits<float>::infinity();

    // a + b: the visitor attribute of the module's main part (M, 0, 0) at its saved level plus that
    // of `part` at its own level.
    static float VisitorsOf(const AirportPartData& part);
    // Seconds per passenger at that rate; Never when the tables give the part no visitors.
    static float SecondsPerVisitor(float visitors);

    void Configure(const engine::Json& fields);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAirportPartUpgrade(const std::any& arg);

    const AirportPartData& NowPart() const { return m_NowPart; }
    bool IsStarted() const { return m_IsInit; }
    // Seconds between two arrivals (Never before the start or without visitors).
    float CreateTime() const { return m_CreateTime; }

protected:
    // The interval for the current visitor rate (recomputed on each relevant upgrade).
    virtual float ComputeCreateTime(float visitors) const = 0;
    // One interval has passed: bring a vehicle or a passenger.
    virtual void Arrive() = 0;
    // The component's name in log lines.
    virtual std::string_view Context() const = 0;

    // "CreatePeople" for `count` departing passengers at the spawn point.
    void SendCreatePeople(std::int32_t count) const;

private:
    void StartArrivals();

    AirportPartData m_NowPart;
    engine::GameObject* m_PeopleInitPoint = nullptr;
    std::string m_PeopleInitPointPath;
    bool m_IsInit = false;
    float m_CreateTime = Never;
    float m_TimeCount = 0.0f;
};
