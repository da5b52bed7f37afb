#pragma once

#include "engine/LifeToken.h"
#include "engine/render/Gl.h"
#include "engine/render/Shader.h"

#include <SDL_ttf.h>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {
class TextMesh3D;
}

namespace engine::render {

// Draws every live TextMesh3D as a camera-facing quad, farthest first, blended over the scene.
// Each text's glyphs are drawn into a texture of its own by SDL2_ttf, again only when it changes.
class TextPass {
public:
    static constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TextPass() = default;
    TextPass(const TextPass&) = delete;
    TextPass& operator=(const TextPass&) = delete;
    ~TextPass();

    bool Init();
    // Forgets every GL object without deleting it: their context is already gone.
    void Abandon();
    // `right`, `up` and `forward` are the camera's axes in the world.
    int Draw(const glm::mat4& viewProjection, const glm::vec3& right, const glm::vec3& up,
             const glm::vec3& forward);

private:
    struct Label {
        LifeToken Life;
        std::uint64_t Revision = 0;
        std::uint64_t LastFrame = 0;
        GLuint Texture = 0;
        glm::ivec2 Size{0};
    };

    TTF_Font* FontOfSize(int size);
    Label* LabelFor(const TextMesh3D& text);
    bool Rasterise(const TextMesh3D& text, Label& label);
    void ForgetUnused();

    ShaderProgram m_Shader;
    GLint m_ViewProjection = -1, m_Centre = -1, m_Right = -1, m_Up = -1, m_Colour = -1;
    GLuint m_VertexArray = 0;
    bool m_TtfStarted = false;
    bool m_FontMissingReported = false;
    std::map<int, TTF_Font*> m_Fonts;
    std::unordered_map<const TextMesh3D*, Label> m_Labels;
    std::vector<std::pair<float, const TextMesh3D*>> m_Order;
    std::uint64_t m_Frame = 0;
};

} // namespace engine::render
