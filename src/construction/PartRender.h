#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/LifeToken.h"
#include "engine/Tween.h"
#include "engine/render/Material.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

// The look of a facility module or part model while the player has it selected: its renderers
// switch to a glowing blink material that pulses, and the objects that would hide the selection
// are put away. Prefab fields:
//   "m_IsShow": false makes the renderers visible only while blinking (a selection outline);
//   "m_RendererTextureList": [{"PartRenderer": object path, "BlinkMaterial": material,
//                              "NormalMaterial": material}, ...];
//   "m_InitShowList": object paths hidden while blinking.
class PartRender : public engine::Component {
public:
    // Glow at the two ends of the pulse (red, green, blue, alpha).
    static constexpr glm::vec4 m_BlickColorA{0.196f, 0.196f, 0.196f, 0.0f};
    static constexpr glm::vec4 m_BlickColorB{0.6f, 0.6f, 0.6f, 0.0f};
    static constexpr float BlinkSeconds = 0.5f;

    void Configure(const engine::Json& fields);
    void Awake() override;

    void ShowBlink();
    void ClearBlink();

    bool IsBlinking() const { return m_BlinkAnimater.IsActive(); }
    const glm::vec4& BlickColor() const { return m_BlickColor; }

private:
    struct RendererTexture {
        std::string PartRenderer;
        std::shared_ptr<const engine::Material> BlinkMaterial;
        std::shared_ptr<const engine::Material> NormalMaterial;
    };
    struct LiveRenderer {
        engine::MeshRenderer* Renderer;
        engine::LifeToken Life;
        const RendererTexture* Texture;
    };
    // Looks the configured objects up once (also when a hidden model blinks before it woke up).
    void Prepare();
    void ApplyBlock();
    void SetRenderersEnabled(bool enabled);

    bool m_IsShow = true;
    std::vector<RendererTexture> m_RendererTextureList;
    std::vector<std::string> m_InitShowPaths;

    bool m_Prepared = false;
    std::vector<LiveRenderer> m_Renderers;
    std::vector<engine::GameObject*> m_InitShowList;
    engine::Tween m_BlinkAnimater;
    glm::vec4 m_BlickColor = m_BlickColorA;
    engine::MaterialPropertyBlock m_Block;
};

// The module and part models use PartRender as it is.
using AirportPart = PartRender;
