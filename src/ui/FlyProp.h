#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// A burst of prop icons for a reward: they scatter around the burst's spot, then fly one after
// another to the HUD counter of the prop; each arrival plays the coin sound, and after the last one
// the caller's callback runs and the burst removes itself. At most 20 icons fly, whatever the amount.
// Everything runs in real time, so the burst looks the same at any game speed.
class FlyProp : public engine::Component {
public:
    using OverCall = std::function<void()>;

    static constexpr std::int64_t MostIcons = 20;
    static constexpr float ScatterSeconds = 0.5f;
    static constexpr float FlyAfterSeconds = 0.25f;
    static constexpr float LongestFlightSeconds = 0.75f;
    static constexpr float IconInterval = 0.025f;
    static constexpr std::string_view IconAtlas = "SpriteAtlas/CommonAtlas";

    // Prefab fields: "m_Icon" (object path of the icon template, a child image), "m_Radius"
    // (scatter radius, UI units), "m_Speed" (flight speed, UI units per second).
    void Configure(const engine::Json& fields);
    void Awake() override;

    // Flies up to `count` icons of prop `id` to the world (screen) position `pos`, then calls `call`.
    void Show(const glm::vec3& pos, std::int32_t id, std::int64_t count, OverCall call);

    // Where icon i of n scatters to, as a fraction of the radius: a random point of the unit disc,
    // turned into quadrant i mod 4 and scaled by min(n × 0.01, 2).
    static glm::vec2 ScatterOffset(std::int64_t i, std::int64_t n);

    const std::vector<engine::GameObject*>& IconList() const { return m_IconList; }

private:
    struct FlyingIcon {
        engine::GameObject* Icon = nullptr;
        engine::Tween ScatterScale;
        engine::Tween ScatterMove;
    };
    engine::GameObject* MakeIcon(std::int64_t index);
    engine::Sequence Fly();
    void Arrive(engine::GameObject* icon);
    void Finish();

    std::string m_IconPath = "Icon";
    engine::GameObject* m_Icon = nullptr;
    float m_Radius = 50.0f;
    float m_Speed = 10.0f;
    glm::vec3 m_TargetPos{0.0f};
    std::vector<engine::GameObject*> m_IconList;
    std::vector<FlyingIcon> m_Flying;
    OverCall m_OverCall;
};
