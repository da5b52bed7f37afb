/*
 * Draws a sprite or a plain coloured rectangle, and decides whether a pointer hits it.
 * PopulateMesh cuts the rectangle into one quad, or up to nine when the sprite has borders, and
 * sends each through the fill step into the mesh. For hit tests, SpritePixelAt goes the other way,
 * from a point to a texture pixel whose alpha is compared with the threshold. Both share IsSliced
 * and SliceBorders, so a change to the border layout reaches drawing and hit testing together.
 */
#include "engine/ui/Image.h"

#include "engine/ui/ImageFill.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The quad from (x0, y0) to (x1, y1) with texture coordinates, as a polygon (counter-clockwise
// from the bottom-left corner).
Polygon QuadPolygon(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color32 color,
                    glm::vec2 centre) {
    // The last member is the offset from the centre of the whole rectangle, not of this quad, so
    // all pieces of a sliced image measure from one origin.
    auto corner = [&](glm::vec2 p, glm::vec2 uv) { return UIVertex{{p, 0.0f}, color, uv, p - centre}; };
    return {corner(min, uvMin), corner({max.x, min.y}, {uvMax.x, uvMin.y}), corner(max, uvMax),
            corner({min.x, max.y}, {uvMin.x, uvMax.y})};
}

} // namespace

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// A 200 pixel wide sprite with a multiplier of 2 becomes 100 units wide.
void Image::SetNativeSize() {
    if (m_Sprite) {
        Rect().SetSizeDelta(glm::vec2(m_Sprite->Size) / m_PixelsPerUnitMultiplier);
    }
}

glm::vec2 Image::PreferredSize() const {
    return m_Sprite ? glm::vec2(m_Sprite->Size) / m_PixelsPerUnitMultiplier : glm::vec2(-1.0f);
}

// A filled image with borders is sliced too. True also guarantees a sprite, which SliceBorders
// needs.
bool Image::IsSliced() const {
    return m_Sprite && m_Sprite->HasBorder() && (m_Type == Type::Sliced || m_Type == Type::Filled);
}

// Border widths in UI units, ordered left, bottom, right, top, so an axis and axis + 2 are
// opposite sides. Borders of 30 and 30 in a width of 40 add up to 60, shrink by 2/3 and become 20
// each. The lower limit on the multiplier prevents a division by zero.
glm::vec4 Image::SliceBorders(glm::vec2 size) const {
    glm::vec4 border = m_Sprite->Border / std::max(m_PixelsPerUnitMultiplier, 1e-3f);
    // Borders wider than the rectangle shrink together so the corners still meet.
    for (int axis = 0; axis < 2; ++axis) {
        float sum = border[axis] + border[axis + 2];
        if (sum > size[axis] && sum > 0.0f) {
            float shrink = size[axis] / sum;
            border[axis] *= shrink;
            border[axis + 2] *= shrink;
        }
    }
    return border;
}

void Image::PopulateMesh(UIMesh& mesh, const ui::Rect& rect, float /*pixelsPerUnit*/) const {
    Color32 color = ToColor32(GetColor());
    mesh.SourceTexture = m_Sprite ? m_Sprite->SourceTexture.get() : nullptr;
    glm::vec2 centre = rect.Center();
    if (m_CornerRadius > 0.0f) {
        mesh.ShapeHalfSize = rect.Size * 0.5f;
        // The radius stops at half the shorter side: 50 on a 120x60 rectangle becomes 30.
        mesh.CornerRadius = std::min({m_CornerRadius, rect.Size.x * 0.5f, rect.Size.y * 0.5f});
    }
    // Texture rows run top-down, UI space bottom-up: the bottom edge takes the larger v.
    glm::vec2 uvTopLeft = m_Sprite ? m_Sprite->UvTopLeft() : glm::vec2(0.0f);
    glm::vec2 uvBottomRight = m_Sprite ? m_Sprite->UvBottomRight() : glm::vec2(1.0f);
    glm::vec2 uvMin{uvTopLeft.x, uvBottomRight.y};
    glm::vec2 uvMax{uvBottomRight.x, uvTopLeft.y};

    std::vector<Polygon> pieces;
    if (IsSliced()) {
        glm::vec4 border = SliceBorders(rect.Size);
        glm::vec2 texel = 1.0f / glm::vec2(m_Sprite->SourceTexture->Size());
        // Left, bottom, right, top border widths in texture coordinates (v grows downwards).
        float xs[] = {rect.Min.x, rect.Min.x + border.x, rect.Max().x - border.z, rect.Max().x};
        float ys[] = {rect.Min.y, rect.Min.y + border.y, rect.Max().y - border.w, rect.Max().y};
        // Uses the sprite's own borders, not the shrunken ones, so a squeezed corner still shows
        // its whole part of the texture.
        float us[] = {uvMin.x, uvMin.x + m_Sprite->Border.x * texel.x, uvMax.x - m_Sprite->Border.z * texel.x,
                      uvMax.x};
        float vs[] = {uvMin.y, uvMin.y - m_Sprite->Border.y * texel.y, uvMax.y + m_Sprite->Border.w * texel.y,
                      uvMax.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Drops strips without area, such as a side with no border or the middle when the
                // borders take up the full size.
                if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) {
                    continue;
                }
                pieces.push_back(QuadPolygon({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                                             {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color,
                                             centre));
            }
        }
    } else {
        ui::Rect drawn = rect;
        if (m_PreserveAspect && m_Sprite && m_Sprite->Size.x > 0 && m_Sprite->Size.y > 0) {
            float spriteAspect = static_cast<float>(m_Sprite->Size.x) / static_cast<float>(m_Sprite->Size.y);
            glm::vec2 size = rect.Size;
            // A 200x100 sprite (aspect 2) in a 300x100 rectangle (aspect 3) is limited by height:
            // the width becomes 200, and centring leaves 50 free on each side.
            if (size.x / std::max(size.y, 1e-6f) > spriteAspect) {
                size.x = size.y * spriteAspect;
            } else {
                size.y = size.x / spriteAspect;
            }
            drawn = {rect.Center() - size * 0.5f, size};
        }
        pieces.push_back(QuadPolygon(drawn.Min, drawn.Max(), uvMin, uvMax, color, centre));
    }

    bool filled = m_Type == Type::Filled;
    // Each piece gets the whole rectangle as the fill's frame, so a partial fill is measured over
    // the image and not per piece. Types other than Filled pass the full amount.
    for (const Polygon& piece : pieces) {
        AddFilledPolygon(piece, rect, static_cast<int>(m_FillMethod), m_FillOrigin, m_FillClockwise,
                         filled ? m_FillAmount : 1.0f, mesh.Vertices);
    }
}

// Gives the pixel in texture coordinates, with y counted from the top row, or nothing when there
// is no sprite or texture.
std::optional<glm::ivec2> Image::SpritePixelAt(glm::vec2 localPoint) const {
    if (!m_Sprite || !m_Sprite->SourceTexture) {
        return std::nullopt;
    }
    ui::Rect rect = Rect().LocalRect();
    glm::vec2 point = localPoint - rect.Min;
    glm::vec2 spriteSize = glm::vec2(m_Sprite->Size);
    // Position inside the sprite in pixels, measured from its bottom-left corner.
    glm::vec2 pixel;
    if (IsSliced()) {
        glm::vec4 border = SliceBorders(rect.Size);
        glm::vec4 borderPixels = m_Sprite->Border;
        for (int axis = 0; axis < 2; ++axis) {
            float low = border[axis];
            float high = border[axis + 2];
            float p = point[axis];
            float lowPixels = borderPixels[axis];
            float highPixels = borderPixels[axis + 2];
            // Each axis falls in the low border, the high border or the middle, and each is scaled
            // on its own. With borders of 10 units showing 20 pixels, a width of 100 and a 60
            // pixel sprite, p = 5 gives pixel 10, and p = 50 gives 20 + 40 / 80 * 20 = 30.
            if (p < low) {
                pixel[axis] = low > 0.0f ? p / low * lowPixels : 0.0f;
            } else if (p > rect.Size[axis] - high) {
                float fromEnd = rect.Size[axis] - p;
                pixel[axis] = spriteSize[axis] - (high > 0.0f ? fromEnd / high * highPixels : 0.0f);
            } else {
                float middle = std::max(rect.Size[axis] - low - high, 1e-6f);
                pixel[axis] = lowPixels + (p - low) / middle * (spriteSize[axis] - lowPixels - highPixels);
            }
        }
    } else {
        pixel = point / glm::max(rect.Size, glm::vec2(1e-6f)) * spriteSize;
    }
    int x = m_Sprite->Position.x + static_cast<int>(std::floor(pixel.x));
    int rowFromBottom = static_cast<int>(std::floor(pixel.y));
    // Turns a row counted from the bottom into one counted from the top: with Position.y 64 and
    // height 32, row 0 becomes 95 and row 31 becomes 64.
    int y = m_Sprite->Position.y + m_Sprite->Size.y - 1 - rowFromBottom;
    // A point exactly on the right or top edge maps one pixel past the sprite; clamping keeps it
    // from reading a neighbour in the atlas.
    return glm::ivec2{std::clamp(x, m_Sprite->Position.x, m_Sprite->Position.x + m_Sprite->Size.x - 1),
                      std::clamp(y, m_Sprite->Position.y, m_Sprite->Position.y + m_Sprite->Size.y - 1)};
}

// Accepts the whole rectangle when no threshold is set or there is no pixel to test. With a
// threshold of 0.5, alpha 127 (0.498) misses and 128 (0.502) hits.
bool Image::IsRaycastLocationValid(glm::vec2 localPoint) const {
    if (m_AlphaHitThreshold <= 0.0f) {
        return true;
    }
    auto pixel = SpritePixelAt(localPoint);
    if (!pixel) {
        return true;
    }
    float alpha = static_cast<float>(m_Sprite->SourceTexture->AlphaAt(pixel->x, pixel->y)) / 255.0f;
    return alpha >= m_AlphaHitThreshold;
}

void Image::Configure(const Json& json) {
    ConfigureGraphic(json);
    std::string atlas;
    std::string sprite;
    fields::Read(json, "atlas", atlas);
    fields::Read(json, "sprite", sprite);
    // Without a sprite name the current sprite stays, and it also stays when the named atlas
    // cannot be loaded.
    if (!sprite.empty()) {
        if (atlas.empty()) {
            m_Sprite = Sprite::Load(sprite);
        } else if (auto loaded = SpriteAtlas::Load(atlas)) {
            m_Sprite = loaded->GetSprite(sprite);
        }
    }
    fields::ReadEnum(json, "imageType", m_Type,
                     {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
    fields::ReadEnum(json, "fillMethod", m_FillMethod,
                     {{"Horizontal", FillMethod::Horizontal},
                      {"Vertical", FillMethod::Vertical},
                      {"Radial360", FillMethod::Radial360}});
    fields::Read(json, "fillOrigin", m_FillOrigin);
    fields::Read(json, "fillClockwise", m_FillClockwise);
    // Read into a local that starts at the current amount, so the value passes through
    // SetFillAmount and its clamp: 1.5 ends up as 1.
    float amount = m_FillAmount;
    fields::Read(json, "fillAmount", amount);
    SetFillAmount(amount);
    fields::Read(json, "preserveAspect", m_PreserveAspect);
    fields::Read(json, "cornerRadius", m_CornerRadius);
    fields::Read(json, "pixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    fields::Read(json, "alphaHitTestMinimumThreshold", m_AlphaHitThreshold);
}

} // namespace engine::ui
