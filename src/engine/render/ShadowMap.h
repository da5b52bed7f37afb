#pragma once

#include "engine/render/Gl.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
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
    // About one shadow texel per pixel of the longer side of a window of `pixels`, as a power of
    // two within 1024..2048: finer only costs memory, coarser shows blocky shadow edges.
    static int SizeFor(glm::ivec2 pixels);

    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Makes a `size` x `size` map.
    bool Init(int size);
    // Forgets the GL objects without deleting them: their context is already gone.
    void Abandon();

    // Binds and clears the map for drawing depth.
    void Begin() const;
    GLuint Texture() const { return m_Texture; }
    int Size() const { return m_Size; }

private:
    GLuint m_Framebuffer = 0;
    GLuint m_Texture = 0;
    int m_Size = 0;
};

} // namespace engine::render
