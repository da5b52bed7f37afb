#include "engine/render/ShadowMap.h"

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace engine::render {

namespace {

// How far a view ray may run when it never meets the ground (a camera looking at the horizon).
constexpr float FarthestGround = 150.0f;
// Casters this far beyond the view towards the sun still throw their shadows into it.
constexpr float CasterReach = 60.0f;

glm::vec3 GroundUnder(const Ray& ray) {
    if (ray.Direction.y < -1e-3f) {
        const float distance = -ray.Origin.y / ray.Direction.y;
        if (distance >= 0.0f) {
            return ray.GetPoint(std::min(distance, FarthestGround));
        }
    }
    return ray.GetPoint(FarthestGround);
}

} // namespace

glm::mat4 FitShadowViewProjection(const Camera& camera, const glm::vec3& lightTravel, float casterHeight,
                                  int mapSize) {
    const glm::vec2 screen(ui::Screen::Size());
    std::array<glm::vec3, 8> corners;
    const glm::vec2 screenCorners[] = {{0, 0}, {screen.x, 0}, {0, screen.y}, screen};
    for (int i = 0; i < 4; ++i) {
        corners[i] = GroundUnder(camera.ScreenPointToRay(screenCorners[i]));
        corners[i + 4] = corners[i] + glm::vec3(0, casterHeight, 0);
    }
    // The sun's view depends on its direction only, so the texel grid below stays fixed in the world.
    const glm::vec3 travel = glm::normalize(lightTravel);
    const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(-travel, glm::vec3(0.0f), up);

    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : corners) {
        const glm::vec3 inLight = glm::vec3(view * glm::vec4(corner, 1.0f));
        low = glm::min(low, inLight);
        high = glm::max(high, inLight);
    }
    // Whole texels (with one to spare on each side for the rounding), so the map does not
    // shimmer while the box follows the camera.
    const float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(mapSize - 2);
    if (texel > 0.0f) {
        low.x = (std::floor(low.x / texel) - 1.0f) * texel;
        low.y = (std::floor(low.y / texel) - 1.0f) * texel;
        high.x = low.x + texel * static_cast<float>(mapSize);
        high.y = low.y + texel * static_cast<float>(mapSize);
    }
    // View space looks down -Z: the nearest point to the sun has the largest z.
    return glm::ortho(low.x, high.x, low.y, high.y, -high.z - CasterReach, -low.z + 1.0f) * view;
}

ShadowMap::~ShadowMap() {
    if (m_Framebuffer != 0) {
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteTextures(1, &m_Texture);
    }
}

void ShadowMap::Abandon() {
    m_Framebuffer = 0;
    m_Texture = 0;
}

int ShadowMap::SizeFor(glm::ivec2 pixels) {
    constexpr int Smallest = 1024;
    constexpr int Largest = 2048;
    const int longer = std::max(pixels.x, pixels.y);
    int size = Smallest;
    while (size < longer && size < Largest) {
        size *= 2;
    }
    return size;
}

bool ShadowMap::Init(int size) {
    m_Size = size;
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_Size, m_Size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        LogWarning("renderer: no depth framebuffer for shadows; the scene is drawn without them");
    }
    return complete;
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size, m_Size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::render
