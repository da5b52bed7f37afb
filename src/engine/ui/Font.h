#pragma once

#include "engine/Sprite.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::ui {

enum class FontStyle { Normal, Bold };

// One character of the UI font at one pixel size.
struct Glyph {
    int Face = 0;
    int Advance = 0;
    // Left edge of the glyph's box from the pen (negative when it overhangs to the left).
    int MinX = 0;
    // The inked bitmap relative to the pen on the baseline, y up: its top-left corner and size.
    glm::ivec2 BitmapTopLeft{0};
    glm::ivec2 BitmapSize{0};
    // Where the bitmap lies in the glyph atlas (valid once Rasterised).
    glm::vec2 UvTopLeft{0.0f};
    glm::vec2 UvBottomRight{0.0f};
    bool Rasterised = false;
};

struct LineMetrics {
    int Ascent = 0;
    int Descent = 0; // negative: below the baseline
    int LineSkip = 0;
};

// The UI's font: DejaVu Sans for Latin, Greek and Cyrillic, with Droid Sans Fallback for
// Chinese, Japanese and whatever else DejaVu lacks. Glyph bitmaps are packed into one atlas
// texture on demand. The atlas starts low and grows taller as glyphs fill it (a screen of Latin
// text needs a few rows; the driver keeps a copy of the whole texture); at its largest, when it
// is full it is emptied and refilled (Generation() changes).
class FontLibrary {
public:
    static FontLibrary& Instance();
    // Closes the fonts and drops every glyph; the next Instance() starts afresh.
    static void Reset();

    // False when no font file could be opened (texts then measure and draw nothing).
    bool HasFonts() const { return !m_Faces.empty(); }
    // Metrics of a character (a character no face has gets the missing-character box).
    const Glyph& Metrics(char32_t code, int pixelSize, FontStyle style);
    // The same with its bitmap in the atlas.
    const Glyph& Rasterised(char32_t code, int pixelSize, FontStyle style);
    int Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style);
    LineMetrics Lines(int pixelSize, FontStyle style);

    const Texture& Atlas() const { return *m_Atlas; }
    // A spot of the atlas that is fully covered, so plain shapes can share the text's texture
    // (and its draw calls).
    glm::vec2 SolidUv() const;
    std::uint64_t Generation() const { return m_Generation; }
    // Called before a frame's texts are laid out: grows the atlas while it is more than half
    // full, so a frame's new glyphs fit without moving those placed earlier in the frame.
    void KeepRoom();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    struct Face;
    FontLibrary();
    static std::unique_ptr<FontLibrary>& Slot();
    Glyph& Lookup(char32_t code, int pixelSize, FontStyle style);
    Face* FaceFor(char32_t code, FontStyle style);
    Face& Primary(FontStyle style);
    bool Pack(glm::ivec2 size, glm::ivec2& at);
    // Doubles the atlas's height (at most to its largest); false when it is already that tall.
    bool GrowAtlas();
    void ClearAtlas();
    void ReserveSolidSpot();
    void Rasterise(Glyph& glyph, char32_t code, int pixelSize);

    std::vector<std::unique_ptr<Face>> m_Faces;
    bool m_TtfStarted = false;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::unique_ptr<Texture> m_Atlas;
    glm::ivec2 m_ShelfCursor{0};
    int m_ShelfHeight = 0;
    std::uint64_t m_Generation = 0;
};

} // namespace engine::ui
