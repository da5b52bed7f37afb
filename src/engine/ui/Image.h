#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine::ui {

// A rectangle filled with a colour or a sprite: plain, with rounded corners (CornerRadius, in UI
// units), nine-sliced (a sprite with borders keeps its corners unstretched) or partly filled
// (progress bars and radial timers). Without a sprite it draws its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where filling starts: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    // Radial360 Bottom 0 / Right 1 / Top 2 / Left 3.
    using FillOrigin = int;

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_Sprite = std::move(sprite); }
    Type ImageType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    FillOrigin GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    // 0..1 (clamped).
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    float CornerRadius() const { return m_CornerRadius; }
    void SetCornerRadius(float radius) { m_CornerRadius = radius; }
    // Sprite pixels per UI unit for slice borders (2 draws the corners at half size).
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { m_PixelsPerUnitMultiplier = multiplier; }
    // With a value above 0, a pointer hits only where the sprite's alpha (0..1) reaches it.
    float AlphaHitTestMinimumThreshold() const { return m_AlphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { m_AlphaHitThreshold = threshold; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh, const ui::Rect& rect, float pixelsPerUnit) const override;
    bool IsRaycastLocationValid(glm::vec2 localPoint) const override;
    glm::vec2 PreferredSize() const override;

    // The sprite pixel (from the texture's top-left) under a point of the rectangle, following
    // the image's type; nullopt without a sprite.
    std::optional<glm::ivec2> SpritePixelAt(glm::vec2 localPoint) const;

    void Configure(const Json& fields);

private:
    // The nine-slice borders in UI units (left, bottom, right, top), shrunk to fit `size`.
    glm::vec4 SliceBorders(glm::vec2 size) const;
    bool IsSliced() const;

    std::shared_ptr<const Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    FillOrigin m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
    float m_CornerRadius = 0.0f;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_AlphaHitThreshold = 0.0f;
};

} // namespace engine::ui
