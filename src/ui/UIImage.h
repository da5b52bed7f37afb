#pragma once

#include "engine/Json.h"
#include "engine/ui/Image.h"

namespace corvel::ui {

// The game's image: optionally hit only where its sprite is opaque enough (irregular buttons), and
// drawn grey on request (IsGray/SetGray; the canvas renderer desaturates it).
class UIImage : public engine::ui::Image {
public:
    bool PixelRaycast() const { return m_PixelRaycast; }
    void SetPixelRaycast(bool pixelRaycast) { m_PixelRaycast = pixelRaycast; }
    float AlpahThreshold() const { return m_AlpahThreshold; }
    void SetAlpahThreshold(float threshold) { m_AlpahThreshold = threshold; }

    bool IsRaycastLocationValid(glm::vec2 localPoint) const override;
    void Configure(const engine::Json& fields);

private:
    // The sprite's pixel under a point measured from the rectangle's bottom-left corner, in
    // texture pixels counted from the texture's bottom-left corner.
    glm::ivec2 SpritePixelFromBottomLeft(glm::vec2 point) const;

    bool m_PixelRaycast = false;
    float m_AlpahThreshold = 0.5f;
};

} // namespace corvel::ui
