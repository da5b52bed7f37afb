/*
 * Keeps a framebuffer and a depth buffer for each texture that a camera draws into. Bind first
 * clears out entries whose texture is gone, then reuses the matching entry or builds a new one.
 * Entries hold their texture weakly, so they never prolong its life. Bind and the destructor make
 * GL calls and need the owning context to be current, unless Abandon has emptied the list first.
 */
#include "engine/render/CameraTargets.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace engine::render {

CameraTargets::~CameraTargets() {
    for (Target& target : m_Targets) {
        Release(target);
    }
}

void CameraTargets::Release(Target& target) {
    glDeleteFramebuffers(1, &target.Framebuffer);
    glDeleteRenderbuffers(1, &target.Depth);
    // Zero marks the entry as released, which is what DropExpired looks for when it erases.
    target.Framebuffer = target.Depth = 0;
}

void CameraTargets::DropExpired() {
    for (Target& target : m_Targets) {
        if (target.Colour.expired()) {
            Release(target);
        }
    }
    std::erase_if(m_Targets, [](const Target& target) { return target.Framebuffer == 0; });
}

GLuint CameraTargets::Bind(const std::shared_ptr<Texture>& texture) {
    // This has to come before the search: a new texture may sit at the address of a destroyed one
    // and would match its stale key.
    DropExpired();
    auto found = std::find_if(m_Targets.begin(), m_Targets.end(),
                              [&](const Target& target) { return target.Key == texture.get(); });
    if (found != m_Targets.end()) {
        glBindFramebuffer(GL_FRAMEBUFFER, found->Framebuffer);
        return found->Framebuffer;
    }
    Target target{texture, texture.get(), 0, 0};
    const glm::ivec2 size = texture->Size();
    glGenFramebuffers(1, &target.Framebuffer);
    glGenRenderbuffers(1, &target.Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->GlTexture(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.Depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("renderer: the framebuffer of " + texture->Name() +
                 " is incomplete; that camera draws nothing");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A refused target is not stored, so the next Bind for this texture tries again.
        Release(target);
        return 0;
    }
    m_Targets.push_back(target);
    return target.Framebuffer;
}

} // namespace engine::render
