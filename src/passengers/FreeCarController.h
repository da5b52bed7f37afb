#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

class FreeCar;

// The decorative traffic: every 1 to 3 seconds of game time a car drives the next road in rotation.
// At its first frame it makes one car per model (carrier `m_ResPath` + "BarCar" with the model
// `m_ResPath` + number as its child); when every car is on the road it makes another, repeating the
// models, so the traffic never stalls.
class FreeCarController : public engine::Component {
public:
    static constexpr std::int32_t DefaultCarCount = 25;

    struct CarPath {
        // Object path of the waypoint path in the scene, and its waypoints.
        std::string FreeCarPath;
        bool IsReverse = false;
        std::string InitPoint;
        std::vector<glm::vec3> Waypoints;
        glm::vec3 StartPosition{0.0f};
    };

    // Prefab fields: "m_CarPath" (list of {"FreeCarPath", "IsReverse", "InitPoint"}), "m_CarCount",
    // "m_ResPath", "m_Speed" (driving speed; the mover's default when absent).
    void Configure(const engine::Json& fields);

    void Awake() override;
    void Start() override;
    void Update() override;

    const std::vector<FreeCar*>& ObjectPool() const { return m_ObjectPool; }

private:
    // A new car of the model number; null (and it is skipped) when its assets are missing.
    FreeCar* CreateCar(std::int32_t number);
    void StartCar();
    FreeCar* FindIdleCar() const;

    std::vector<CarPath> m_CarPath;
    std::int32_t m_CarCount = DefaultCarCount;
    std::string m_ResPath;
    float m_Speed = 0.0f;
    std::vector<FreeCar*> m_ObjectPool;
    float m_Time = 0.0f;
    float m_TimeCount = 0.0f;
    std::size_t m_PathCount = 0;
    bool m_ReportedMissing = false;
};
