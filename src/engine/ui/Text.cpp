/*
 * Turns a string into placed glyphs and then into textured quads. CurrentLayout parses the tags,
 * lays the characters out in pixels and caches the result; the size queries and PopulateMesh share
 * that cache. Layout runs at the real pixel size, and results are divided by the canvas scale to
 * return to UI units. Alignment, colour and the count of visible characters are applied only while
 * building the mesh.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

namespace {
int PixelSizeFor(int fontSize, float pixelsPerUnit) {
    // Size 24 at 1.5 pixels per unit gives 36. The minimum of 1 keeps tiny scales from asking for
    // an empty font size.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
}
} // namespace

float Text::CanvasScale() const {
    Canvas* canvas = Canvas::Of(*Owner());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

TextLayoutSettings Text::SettingsFor(int fontSize, glm::vec2 rectSize, float pixelsPerUnit) const {
    TextLayoutSettings settings;
    settings.PixelSize = PixelSizeFor(fontSize, pixelsPerUnit);
    settings.Style = m_Style;
    settings.LineSpacing = m_LineSpacing;
    settings.Wrap = m_Wrap;
    // Wrapping compares against pixel widths, so the rectangle's width is converted too.
    settings.WrapWidth = rectSize.x * pixelsPerUnit;
    return settings;
}

const Text::Layout& Text::CurrentLayout(glm::vec2 rectSize, float pixelsPerUnit) const {
    // Lists the settings and measurements the layout depends on. A new setting that affects layout
    // has to join the key, or changing it would keep returning the old result.
    LayoutKey key{m_Text,       m_FontSize,   m_Style,       m_Wrap,   m_RichText,   m_BestFit,
                  m_BestFitMin, m_BestFitMax, m_LineSpacing, rectSize, pixelsPerUnit};
    if (m_CachedKey && *m_CachedKey == key) {
        // The reference points into the cache and its contents change with the next call that has
        // another key, so it should not be kept.
        return m_Cached;
    }
    m_CachedKey = key;
    m_Cached.Chars = ParseRichText(m_Text, m_RichText);
    if (!m_BestFit) {
        m_Cached.FontSize = m_FontSize;
        m_Cached.Placement = LayoutText(m_Cached.Chars, SettingsFor(m_FontSize, rectSize, pixelsPerUnit));
        return m_Cached;
    }
    // The largest size that fits: search the range (fitting only gets easier as sizes shrink).
    glm::vec2 limit = rectSize * pixelsPerUnit;
    auto fits = [&](const TextLayoutResult& placed) {
        // Half a pixel of tolerance absorbs rounding. Wrapped text is judged by height alone, as
        // its width is already bounded by the wrapping.
        return placed.Size.y <= limit.y + 0.5f && (m_Wrap || placed.Size.x <= limit.x + 0.5f);
    };
    // A minimum above the maximum is lowered to it: 40 and 20 search only size 20.
    int low = std::max(1, std::min(m_BestFitMin, m_BestFitMax));
    int high = std::max(low, m_BestFitMax);
    // The smallest size is laid out first and stays as the answer if nothing larger fits, even
    // when it does not fit itself.
    m_Cached.FontSize = low;
    m_Cached.Placement = LayoutText(m_Cached.Chars, SettingsFor(low, rectSize, pixelsPerUnit));
    while (low < high) {
        // Rounds up so the range always shrinks: for 10 and 11 it tries 11, whereas rounding down
        // would try 10 and leave low unchanged for ever. For 10..40 it tries 25, then 33 if that
        // fits.
        int middle = (low + high + 1) / 2;
        TextLayoutResult placed = LayoutText(m_Cached.Chars, SettingsFor(middle, rectSize, pixelsPerUnit));
        if (fits(placed)) {
            low = middle;
            m_Cached.FontSize = middle;
            // Keeps the stored placement in step with low, so no further layout is needed when the
            // search ends.
            m_Cached.Placement = std::move(placed);
        } else {
            high = middle - 1;
        }
    }
    return m_Cached;
}

int Text::CharacterCount() const {
    return static_cast<int>(CurrentLayout(Rect().Size(), CanvasScale()).Chars.size());
}

int Text::ResolvedFontSize() const {
    return CurrentLayout(Rect().Size(), CanvasScale()).FontSize;
}

glm::vec2 Text::TextSize() const {
    float scale = CanvasScale();
    return CurrentLayout(Rect().Size(), scale).Placement.Size / scale;
}

glm::vec2 Text::PreferredSize() const {
    float scale = CanvasScale();
    // Laid out apart from the cache, so asking for the preferred size does not push out the layout
    // used for drawing. It uses the set font size, not the best-fit one.
    auto chars = ParseRichText(m_Text, m_RichText);
    TextLayoutSettings settings = SettingsFor(m_FontSize, Rect().Size(), scale);
    settings.Wrap = false;
    glm::vec2 unwrapped = LayoutText(chars, settings).Size / scale;
    if (!m_Wrap) {
        return unwrapped;
    }
    settings.Wrap = true;
    // The width is that of the unwrapped text, while the height is that of the text wrapped at the
    // rectangle's present width.
    return {unwrapped.x, LayoutText(chars, settings).Size.y / scale};
}

void Text::PopulateMesh(UIMesh& mesh, const ui::Rect& rect, float pixelsPerUnit) const {
    FontLibrary& fonts = FontLibrary::Instance();
    const Layout& layout = CurrentLayout(rect.Size, pixelsPerUnit);
    mesh.SourceTexture = &fonts.Atlas();
    mesh.PixelSnap = true;
    int pixelSize = PixelSizeFor(layout.FontSize, pixelsPerUnit);
    float unitsPerPixel = 1.0f / pixelsPerUnit;
    glm::vec2 blockSize = layout.Placement.Size * unitsPerPixel;

    // Alignments count through a grid of three columns: value 5 is column 2 (right) in row 1
    // (middle).
    int column = static_cast<int>(m_Alignment) % 3;
    int row = static_cast<int>(m_Alignment) / 3;
    // The upper edge of the text block, with y pointing up. Text taller than the rectangle sticks
    // out below, on both sides or above, according to the row.
    float top = row == 0   ? rect.Max().y
                : row == 1 ? rect.Center().y + blockSize.y * 0.5f
                           : rect.Min.y + blockSize.y;
    Color baseColor = GetColor();
    // A negative count shows everything. Hidden characters still take part in the layout, so text
    // revealed step by step does not shift or wrap anew.
    std::size_t visible =
        m_VisibleCharacters < 0 ? layout.Chars.size() : static_cast<std::size_t>(m_VisibleCharacters);

    for (const PlacedChar& placed : layout.Placement.Chars) {
        if (placed.Index >= visible) {
            continue;
        }
        const StyledChar& styled = layout.Chars[placed.Index];
        const Glyph& glyph = fonts.Rasterised(styled.Code, pixelSize, m_Style);
        // Characters without a bitmap, such as spaces, take up room in the layout but need no
        // quad.
        if (glyph.BitmapSize.x == 0 || glyph.BitmapSize.y == 0) {
            continue;
        }
        float lineWidth = layout.Placement.LineWidths[static_cast<std::size_t>(placed.Line)] * unitsPerPixel;
        // Measured per line, so each line is aligned by its own width. It is negative for a line
        // wider than the rectangle, which then sticks out evenly when centred.
        float slack = rect.Size.x - lineWidth;
        float indent = column == 0 ? 0.0f : column == 1 ? slack * 0.5f : slack;
        // Whole pixels from the rectangle's edge, so every line lands on the pixel grid with the first.
        float left = rect.Min.x + std::round(indent * pixelsPerUnit) * unitsPerPixel;
        // Bitmap corners in pixels relative to the block's top-left, then in UI units.
        glm::vec2 topLeftPixels = placed.Pen + glm::vec2(glyph.BitmapTopLeft);
        // The bitmap hangs down from its top-left corner, so its height is subtracted to get the
        // lower corner AddQuad starts from.
        glm::vec2 min = glm::vec2(left, top) +
                        glm::vec2(topLeftPixels.x, topLeftPixels.y - static_cast<float>(glyph.BitmapSize.y)) *
                            unitsPerPixel;
        glm::vec2 max = min + glm::vec2(glyph.BitmapSize) * unitsPerPixel;
        // A tag replaces the colour but its alpha is multiplied by the text's: 0.5 and 0.5 give
        // 0.25. Fading the whole text thus fades tagged characters as well.
        Color color = styled.TagColor ? Color(glm::vec3(*styled.TagColor), styled.TagColor->a * baseColor.a)
                                      : baseColor;
        // The quad starts at its lower-left corner, hence the left u is paired with the bottom v.
        mesh.AddQuad(min, max, {glyph.UvTopLeft.x, glyph.UvBottomRight.y},
                     {glyph.UvBottomRight.x, glyph.UvTopLeft.y}, ToColor32(color));
    }
}

void Text::Configure(const Json& json) {
    // The cached layout needs no reset here: the next CurrentLayout call compares the new values
    // with its key.
    ConfigureGraphic(json);
    fields::Read(json, "text", m_Text);
    fields::Read(json, "fontSize", m_FontSize);
    fields::ReadEnum(json, "fontStyle", m_Style, {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});
    fields::ReadEnum(json, "alignment", m_Alignment,
                     {{"UpperLeft", Alignment::UpperLeft},
                      {"UpperCenter", Alignment::UpperCenter},
                      {"UpperRight", Alignment::UpperRight},
                      {"MiddleLeft", Alignment::MiddleLeft},
                      {"MiddleCenter", Alignment::MiddleCenter},
                      {"MiddleRight", Alignment::MiddleRight},
                      {"LowerLeft", Alignment::LowerLeft},
                      {"LowerCenter", Alignment::LowerCenter},
                      {"LowerRight", Alignment::LowerRight}});
    fields::Read(json, "wrap", m_Wrap);
    fields::Read(json, "lineSpacing", m_LineSpacing);
    fields::Read(json, "richText", m_RichText);
    fields::Read(json, "bestFit", m_BestFit);
    fields::Read(json, "bestFitMinSize", m_BestFitMin);
    fields::Read(json, "bestFitMaxSize", m_BestFitMax);
    fields::Read(json, "visibleCharacters", m_VisibleCharacters);
}

} // namespace engine::ui
