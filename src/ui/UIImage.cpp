/*
 * Tests a pointer hit against the alpha of the sprite pixel under it. IsRaycastLocationValid
 * measures the point from the rectangle's bottom-left corner, SpritePixelFromBottomLeft maps it to
 * a texture pixel, using SlicedPixel per axis for nine-sliced images, and the alpha found there is
 * compared with the threshold.
 */
#include "ui/UIImage.h"

#include "engine/Log.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace corvel::ui {

namespace {

// One axis of a nine-sliced image: the borders keep their pixels, the middle stretches.
float SlicedPixel(float position, float rectSize, float spriteStart, float spriteSize, float lowBorder,
                  float highBorder) {
    // With a rectangle of 100, a sprite of 40 starting at 0 and borders of 10, position 5 gives
    // pixel 5, position 95 gives 35, and position 50 gives 10 + 40 / 80 * 20 = 20.
    if (position < lowBorder) {
        return position + spriteStart;
    }
    if (position > rectSize - highBorder) {
        return spriteStart + spriteSize - (rectSize - position);
    }
    float middle = rectSize - lowBorder - highBorder;
    if (middle <= 0.0f) {
        return spriteStart + lowBorder;
    }
    return lowBorder + spriteStart + (position - lowBorder) / middle * (spriteSize - lowBorder - highBorder);
}

} // namespace

// Needs a sprite with a texture; the caller checks both first.
glm::ivec2 UIImage::SpritePixelFromBottomLeft(glm::vec2 point) const {
    const engine::Sprite& sprite = *GetSprite();
    engine::ui::Rect rect = Rect().LocalRect();
    // Position.y counts from the texture's top: in a texture 256 high, a sprite 64 high at y 16
    // starts 176 above the bottom.
    glm::vec2 spriteStart{
        static_cast<float>(sprite.Position.x),
        static_cast<float>(sprite.SourceTexture->Size().y - sprite.Position.y - sprite.Size.y)};
    glm::vec2 spriteSize{sprite.Size};
    glm::vec2 pixel;
    if (ImageType() == Type::Sliced && sprite.HasBorder()) {
        const glm::vec4& border = sprite.Border; // left, bottom, right, top
        pixel.x = SlicedPixel(point.x, rect.Size.x, spriteStart.x, spriteSize.x, border.x, border.z);
        pixel.y = SlicedPixel(point.y, rect.Size.y, spriteStart.y, spriteSize.y, border.y, border.w);
    } else {
        // The tiny minimum keeps an empty rectangle from dividing by zero.
        pixel = spriteStart + point * spriteSize / glm::max(rect.Size, glm::vec2(1e-6f));
    }
    return {static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y))};
}

bool UIImage::IsRaycastLocationValid(glm::vec2 localPoint) const {
    if (!m_PixelRaycast) {
        return Image::IsRaycastLocationValid(localPoint);
    }
    const auto& sprite = GetSprite();
    const engine::Texture* texture = sprite ? sprite->SourceTexture.get() : nullptr;
    if (texture == nullptr || !texture->HasAlpha()) {
        engine::LogError(
            std::string("Mask texture not readable, set your sprite to Texture Type 'Advanced' and "
                        "check 'Read/Write Enabled'") +
            (texture == nullptr ? " (the image has no sprite texture)" : " (the texture has no pixels)"));
        return false;
    }
    engine::ui::Rect rect = Rect().LocalRect();
    glm::ivec2 pixel = SpritePixelFromBottomLeft(localPoint - rect.Min);
    // Textures keep their top row first.
    int row = texture->Size().y - 1 - pixel.y;
    // The comparison is strict: at a threshold of 0.5, alpha 128 (0.502) is a hit and 127 (0.498)
    // is not.
    return static_cast<float>(texture->AlphaAt(pixel.x, row)) / 255.0f > m_AlpahThreshold;
}

void UIImage::Configure(const engine::Json& json) {
    Image::Configure(json);
    engine::ui::fields::Read(json, "pixelRaycast", m_PixelRaycast);
    engine::ui::fields::Read(json, "alpahThreshold", m_AlpahThreshold);
}

} // namespace corvel::ui
