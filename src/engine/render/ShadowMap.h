#pragma once

#include "engine/render/Gl.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace engine::render {

// World → light clip space for the sun's shadows: an orthographic box along `lightTravel`
// around the ground the camera shows, deep enough for `casterHeight` tall objects and for
// casters a little outside the view. Snapped to whole texels of a `mapSize` map so shadow
// edges do not crawl while the camera pans.
glm::mat4 FitShadowViewProjection(const Camera& camera, const glm::vec3& lightTravel, float casterHeight,
                                  int mapSize);

// The depth texture the sun's view is drawn into.
class ShadowMap {
public:
    static constexpr int Size = 2048;

    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    bool Init();
    // Forgets the GL objects without deleting them: their context is already gone.
    void Abandon();

    // Binds and clears the map for drawing depth.
    void Begin() const;
    GLuint Texture() const { return m_Texture; }

private:
    GLuint m_Framebuffer = 0;
    GLuint m_Texture = 0;
};

} // namespace engine::render
