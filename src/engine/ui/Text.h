#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>

namespace engine::ui {

// A label. Rich colour tags are applied (see ParseRichText); lines wrap inside the rectangle
// when Wrap is on; with best fit the largest font size between the minimum and maximum that
// fits the rectangle is used. Text that does not fit is still drawn, past the rectangle.
// VisibleCharacters limits how many characters (tags not counted, spaces and line breaks
// counted) are shown, for typing effects; -1 shows all.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    FontStyle Style() const { return m_Style; }
    void SetStyle(FontStyle style) { m_Style = style; }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { m_Alignment = alignment; }
    bool Wrap() const { return m_Wrap; }
    void SetWrap(bool wrap) { m_Wrap = wrap; }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    bool RichText() const { return m_RichText; }
    void SetRichText(bool richText) { m_RichText = richText; }
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit) { m_BestFit = bestFit; }
    int BestFitMinSize() const { return m_BestFitMin; }
    int BestFitMaxSize() const { return m_BestFitMax; }
    void SetBestFitSizes(int minSize, int maxSize) {
        m_BestFitMin = minSize;
        m_BestFitMax = maxSize;
    }
    int VisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(int count) { m_VisibleCharacters = count; }

    // Characters of the text without its tags.
    int CharacterCount() const;
    // The font size actually used (differs from FontSize with best fit).
    int ResolvedFontSize() const;
    // The laid-out text's extent in UI units.
    glm::vec2 TextSize() const;
    // Unwrapped width, and height when wrapped at the current width.
    glm::vec2 PreferredSize() const override;

    void PopulateMesh(UIMesh& mesh, const ui::Rect& rect, float pixelsPerUnit) const override;

    void Configure(const Json& fields);

private:
    struct LayoutKey {
        std::string Text;
        int FontSize = 0;
        FontStyle Style = FontStyle::Normal;
        bool Wrap = false;
        bool RichText = true;
        bool BestFit = false;
        int BestFitMin = 0;
        int BestFitMax = 0;
        float LineSpacing = 1.0f;
        glm::vec2 RectSize{0.0f};
        float PixelsPerUnit = 1.0f;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    struct Layout {
        std::vector<StyledChar> Chars;
        int FontSize = 0;
        TextLayoutResult Placement;
    };

    // The layout for the rectangle at a canvas scale; cached while nothing changes.
    const Layout& CurrentLayout(glm::vec2 rectSize, float pixelsPerUnit) const;
    float CanvasScale() const;
    TextLayoutSettings SettingsFor(int fontSize, glm::vec2 rectSize, float pixelsPerUnit) const;

    std::string m_Text;
    int m_FontSize = 36;
    FontStyle m_Style = FontStyle::Normal;
    Alignment m_Alignment = Alignment::UpperLeft;
    bool m_Wrap = true;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    bool m_BestFit = false;
    int m_BestFitMin = 10;
    int m_BestFitMax = 40;
    int m_VisibleCharacters = -1;

    mutable std::optional<LayoutKey> m_CachedKey;
    mutable Layout m_Cached;
};

} // namespace engine::ui
