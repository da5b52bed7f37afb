#pragma once

#include "engine/render/Gl.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::render {

// The framebuffers of the cameras that draw into textures: one per target texture, with a depth
// buffer of its own, made in the current GL context on first use and dropped with the texture.
class CameraTargets {
public:
    CameraTargets() = default;
    CameraTargets(const CameraTargets&) = delete;
    CameraTargets& operator=(const CameraTargets&) = delete;
    ~CameraTargets();

    // The framebuffer drawing into `texture`, bound; 0 (the window's, bound) when GL refuses it.
    GLuint Bind(const std::shared_ptr<Texture>& texture);
    // Forgets every GL object without deleting it: their context is already gone.
    void Abandon() { m_Targets.clear(); }

private:
    struct Target {
        std::weak_ptr<Texture> Colour;
        const Texture* Key = nullptr;
        GLuint Framebuffer = 0;
        GLuint Depth = 0;
    };
    static void Release(Target& target);
    void DropExpired();

    std::vector<Target> m_Targets;
};

} // namespace engine::render
