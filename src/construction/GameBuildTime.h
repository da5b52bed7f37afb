#pragma once

#include "construction/ScreenPlacement.h"
#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Camera;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

// The countdown floating over a module under construction: the time left and a progress bar,
// following the module's construction timer. Destroys itself when the construction is over.
// Prefab fields: "m_TimeText" and "m_TimeProgress" (object paths of a text and a filled image),
// "m_Offset" (world offset from the point it floats over).
class GameBuildTime : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Follows the module's construction timer and floats over `target` as `camera` sees it.
    void Init(engine::Camera* camera, engine::GameObject* target, GameDefine::AirportModule module);
    // Seconds left: the text and the fill.
    void UpdateBuildTime(float time);

    GameDefine::AirportModule Module() const { return m_Module; }
    std::int64_t MaxTime() const { return m_MaxTime; }

    void OnModuleBuildDestroy(const std::any& arg);

private:
    void InitBuildTime();

    std::string m_TimeTextPath;
    std::string m_TimeProgressPath;
    engine::ui::Text* m_TimeText = nullptr;
    engine::ui::Image* m_TimeProgress = nullptr;
    glm::vec3 m_Offset{0.0f};
    construction::ScreenAnchor m_Anchor;
    std::int64_t m_MaxTime = 0;
    GameDefine::AirportModule m_Module = GameDefine::AirportModule::NullModule;
};
