/*
 * Opens the UI fonts through SDL_ttf and turns characters into metrics and atlas bitmaps on
 * demand. A request goes through Lookup, which caches one Glyph per character, size and style;
 * Rasterised then has it drawn, cropped to its ink and packed into shelves of the shared atlas.
 * When a shelf would pass the bottom, the atlas doubles in height and stored v coordinates are
 * rescaled; at its largest it is cleared and bitmaps are made anew. One open face serves all pixel
 * sizes, so its size must be set before it measures or draws.
 */
#include "engine/ui/Font.h"

#include "engine/Log.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <glm/common.hpp>

namespace engine::ui {

namespace {

constexpr int AtlasWidth = 2048;
constexpr int FirstAtlasHeight = 256;
constexpr int LargestAtlasHeight = 2048;
constexpr int Padding = 1;
constexpr int SolidSpotSize = 4;
constexpr const char* FallbackFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

struct FaceFile {
    const char* Path;
    FontStyle Style;
    bool Fallback;
};
constexpr std::array<FaceFile, 4> FaceFiles{{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", FontStyle::Normal, false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", FontStyle::Bold, false},
    {FallbackFile, FontStyle::Normal, true},
    {FallbackFile, FontStyle::Bold, true},
}};

// Keeps the parts in separate bits: style in bit 0, size in bits 1 to 16, code from bit 24 up. For
// 'A' (65) at size 32 in bold, the low bits are 64 + 1 and the code adds 65 << 24. Lookup clamps
// sizes to 2000 first, so the 16-bit mask cuts nothing off.
std::uint64_t GlyphKey(char32_t code, int pixelSize, FontStyle style) {
    return (static_cast<std::uint64_t>(code) << 24) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 1) |
           (style == FontStyle::Bold ? 1u : 0u);
}

} // namespace

// Remembers the size last set, because changing it makes SDL_ttf drop the glyphs it has cached.
struct FontLibrary::Face {
    TTF_Font* Font = nullptr;
    FontStyle Style = FontStyle::Normal;
    bool Fallback = false;
    int Size = 0;

    void SetSize(int size) {
        if (size != Size) {
            TTF_SetFontSize(Font, size);
            Size = size;
        }
    }
};

std::unique_ptr<FontLibrary>& FontLibrary::Slot() {
    static std::unique_ptr<FontLibrary> library;
    return library;
}

FontLibrary& FontLibrary::Instance() {
    auto& library = Slot();
    if (!library) {
        // The constructor is private, so std::make_unique cannot reach it.
        library.reset(new FontLibrary());
    }
    return *library;
}

// References obtained from an earlier Instance(), its glyphs and its atlas dangle after this.
void FontLibrary::Reset() {
    Slot().reset();
}

FontLibrary::FontLibrary()
    : m_Atlas(std::make_unique<Texture>(
          glm::ivec2(AtlasWidth, FirstAtlasHeight), Texture::Format::Alpha8,
          std::vector<std::uint8_t>(static_cast<std::size_t>(AtlasWidth) * FirstAtlasHeight, 0),
          "GlyphAtlas")) {
    // Comes before SDL_ttf starts, so the solid spot exists even when no font opens.
    ReserveSolidSpot();
    // SDL_ttf counts its starts: the fonts hold a start of their own for as long as they live, so
    // another user's TTF_Quit (the 3D text pass of an earlier window) cannot free them under us.
    if (TTF_Init() != 0) {
        LogError(Concat("fonts: SDL_ttf cannot start (", TTF_GetError(), "); texts stay empty"));
        return;
    }
    m_TtfStarted = true;
    constexpr int InitialSize = 32;
    for (const FaceFile& file : FaceFiles) {
        TTF_Font* font = TTF_OpenFont(file.Path, InitialSize);
        if (font == nullptr) {
            LogError(Concat("fonts: cannot open ", file.Path, " (", TTF_GetError(), ")"));
            // A file that does not open costs only its own face; the others keep the table's
            // order, which FaceFor searches in.
            continue;
        }
        // Both fallback rows open the same file, so the bold look has to come from SDL_ttf's own
        // emboldening.
        if (file.Fallback && file.Style == FontStyle::Bold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        auto face = std::make_unique<Face>();
        face->Font = font;
        face->Style = file.Style;
        face->Fallback = file.Fallback;
        face->Size = InitialSize;
        m_Faces.push_back(std::move(face));
    }
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& face : m_Faces) {
        TTF_CloseFont(face->Font);
    }
    if (m_TtfStarted) {
        TTF_Quit();
    }
}

// Tries a regular face of the style, then a fallback of that style, then whichever face opened
// first. Needs at least one face, so callers check HasFonts() beforehand.
FontLibrary::Face& FontLibrary::Primary(FontStyle style) {
    for (auto& face : m_Faces) {
        if (face->Style == style && !face->Fallback) {
            return *face;
        }
    }
    for (auto& face : m_Faces) {
        if (face->Style == style) {
            return *face;
        }
    }
    return *m_Faces.front();
}

FontLibrary::Face* FontLibrary::FaceFor(char32_t code, FontStyle style) {
    for (auto& face : m_Faces) {
        if (face->Style == style && TTF_GlyphIsProvided32(face->Font, code) != 0) {
            return face.get();
        }
    }
    return nullptr;
}

const Glyph& FontLibrary::Metrics(char32_t code, int pixelSize, FontStyle style) {
    return Lookup(code, pixelSize, style);
}

Glyph& FontLibrary::Lookup(char32_t code, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 2000);
    auto [it, inserted] = m_Glyphs.try_emplace(GlyphKey(code, pixelSize, style));
    Glyph& glyph = it->second;
    // Without fonts a new entry keeps its zeros, so the character takes no space.
    if (!inserted || !HasFonts()) {
        return glyph;
    }
    Face* face = FaceFor(code, style);
    if (face == nullptr) {
        face = &Primary(style);
    }
    // An index into m_Faces, which is filled only in the constructor, so Rasterise and Kerning can
    // find the same face later.
    glyph.Face = static_cast<int>(
        std::find_if(m_Faces.begin(), m_Faces.end(), [face](const auto& f) { return f.get() == face; }) -
        m_Faces.begin());
    face->SetSize(pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->Font, code, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph.Advance = advance;
        glyph.MinX = minX;
        // A provisional box from the font's metrics; Rasterise replaces it with the inked area.
        glyph.BitmapTopLeft = {minX, maxY};
        glyph.BitmapSize = {std::max(0, maxX - minX), std::max(0, maxY - minY)};
    }
    return glyph;
}

const Glyph& FontLibrary::Rasterised(char32_t code, int pixelSize, FontStyle style) {
    Glyph& glyph = Lookup(code, pixelSize, style);
    if (!glyph.Rasterised && HasFonts()) {
        Rasterise(glyph, code, std::clamp(pixelSize, 1, 2000));
    }
    return glyph;
}

void FontLibrary::Rasterise(Glyph& glyph, char32_t code, int pixelSize) {
    // Set before any step that can fail, so a glyph that cannot be drawn is not tried again on
    // every request.
    glyph.Rasterised = true;
    Face& face = *m_Faces[static_cast<std::size_t>(glyph.Face)];
    face.SetSize(pixelSize);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.Font, code, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        glyph.BitmapSize = {0, 0};
        return;
    }
    // RGBA32 puts the bytes in the order R, G, B, A on any platform, which is why alphaAt reads
    // offset 3.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        glyph.BitmapSize = {0, 0};
        return;
    }
    SDL_LockSurface(surface);
    auto alphaAt = [surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    // Crop to the ink: SDL_ttf draws the glyph into a cell whose top is the face's ascent line
    // and whose left edge is the pen, moved left by any overhang.
    glm::ivec2 inkMin{surface->w, surface->h};
    glm::ivec2 inkMax{-1, -1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                inkMin = glm::min(inkMin, glm::ivec2(x, y));
                inkMax = glm::max(inkMax, glm::ivec2(x, y));
            }
        }
    }
    // No pixel had ink, as with a space: nothing is packed, but the advance from Lookup stays.
    if (inkMax.x < 0) {
        glyph.BitmapSize = {0, 0};
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return;
    }
    // Both ends are inclusive: ink in columns 3 to 7 is 5 wide.
    glm::ivec2 size = inkMax - inkMin + 1;
    glm::ivec2 at;
    if (!Pack(size, at)) {
        LogWarning("fonts: the glyph atlas is full; it is emptied and refilled");
        ClearAtlas();
        // ClearAtlas has just unmarked every glyph, this one included.
        glyph.Rasterised = true;
        if (!Pack(size, at)) {
            glyph.BitmapSize = {0, 0};
            SDL_UnlockSurface(surface);
            SDL_FreeSurface(surface);
            return;
        }
    }
    auto& pixels = m_Atlas->MutablePixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            pixels[static_cast<std::size_t>(at.y + y) * AtlasWidth + static_cast<std::size_t>(at.x + x)] =
                alphaAt(inkMin.x + x, inkMin.y + y);
        }
    }
    m_Atlas->MarkChanged();
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);

    // With MinX -3 the pen sits 3 pixels into the cell, so ink in column 0 starts at -3. With MinX
    // 2 the pen is at 0 and ink in column 2 starts at 2.
    int penInCell = -std::min(0, glyph.MinX);
    int ascent = TTF_FontAscent(face.Font);
    glyph.BitmapTopLeft = {inkMin.x - penInCell, ascent - inkMin.y};
    glyph.BitmapSize = size;
    // Read after Pack, which may have made the atlas taller.
    const glm::vec2 atlasSize(m_Atlas->Size());
    glyph.UvTopLeft = glm::vec2(at) / atlasSize;
    glyph.UvBottomRight = glm::vec2(at + size) / atlasSize;
}

// Places glyphs left to right on a shelf as tall as its tallest glyph, and opens a new shelf below
// when the row is full. In a fresh atlas the cursor is at (5, 0): a 10x12 glyph is padded to
// 11x13, lands there, moves the cursor to x = 16 and raises the shelf to 13.
bool FontLibrary::Pack(glm::ivec2 size, glm::ivec2& at) {
    glm::ivec2 padded = size + Padding;
    if (padded.x > AtlasWidth || padded.y > LargestAtlasHeight) {
        return false;
    }
    if (m_ShelfCursor.x + padded.x > AtlasWidth) {
        m_ShelfCursor = {0, m_ShelfCursor.y + m_ShelfHeight};
        m_ShelfHeight = 0;
    }
    while (m_ShelfCursor.y + padded.y > m_Atlas->Size().y) {
        if (!GrowAtlas()) {
            return false;
        }
    }
    at = m_ShelfCursor;
    m_ShelfCursor.x += padded.x;
    m_ShelfHeight = std::max(m_ShelfHeight, padded.y);
    return true;
}

bool FontLibrary::GrowAtlas() {
    const int height = m_Atlas->Size().y;
    if (height >= LargestAtlasHeight) {
        return false;
    }
    m_Atlas->GrowTo(std::min(height * 2, LargestAtlasHeight));
    // Rows stay where they are; only their share of the taller texture shrinks.
    const float shrink = static_cast<float>(height) / static_cast<float>(m_Atlas->Size().y);
    // Row 128 has v 0.5 at height 256 and 0.25 at height 512.
    for (auto& [key, glyph] : m_Glyphs) {
        glyph.UvTopLeft.y *= shrink;
        glyph.UvBottomRight.y *= shrink;
    }
    LogInfo(Concat("fonts: the glyph atlas grows to ", AtlasWidth, "x", m_Atlas->Size().y));
    return true;
}

// With 150 of 256 rows used, 300 > 256 doubles the height to 512, where the loop stops. At the
// largest height GrowAtlas returns false and ends it.
void FontLibrary::KeepRoom() {
    const int used = m_ShelfCursor.y + m_ShelfHeight;
    while (used * 2 > m_Atlas->Size().y && GrowAtlas()) {
    }
}

void FontLibrary::ReserveSolidSpot() {
    auto& pixels = m_Atlas->MutablePixels();
    for (int y = 0; y < SolidSpotSize; ++y) {
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * AtlasWidth, SolidSpotSize,
                    std::uint8_t{255});
    }
    m_ShelfCursor = {SolidSpotSize + Padding, 0};
    m_ShelfHeight = SolidSpotSize + Padding;
    m_Atlas->MarkChanged();
}

// The middle of the spot, away from its edges. Its v changes when the atlas grows, so ask again
// rather than keep it.
glm::vec2 FontLibrary::SolidUv() const {
    return glm::vec2(SolidSpotSize * 0.5f) / glm::vec2(m_Atlas->Size());
}

void FontLibrary::ClearAtlas() {
    std::fill(m_Atlas->MutablePixels().begin(), m_Atlas->MutablePixels().end(), 0);
    ReserveSolidSpot();
    // Metrics stay; bitmaps are made again when next drawn.
    for (auto& entry : m_Glyphs) {
        entry.second.Rasterised = false;
    }
    // Lets holders of texture coordinates notice that these no longer point at their glyphs.
    ++m_Generation;
}

int FontLibrary::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) {
    if (!HasFonts()) {
        return 0;
    }
    const Glyph& a = Metrics(left, pixelSize, style);
    int faceA = a.Face;
    // Kerning pairs exist only within one font, so characters from different faces get none.
    if (Metrics(right, pixelSize, style).Face != faceA) {
        return 0;
    }
    Face& face = *m_Faces[static_cast<std::size_t>(faceA)];
    face.SetSize(std::clamp(pixelSize, 1, 2000));
    return TTF_GetFontKerningSizeGlyphs32(face.Font, left, right);
}

LineMetrics FontLibrary::Lines(int pixelSize, FontStyle style) {
    if (!HasFonts()) {
        return {};
    }
    // Line heights come from the primary face alone, so a fallback character does not change the
    // spacing.
    Face& face = Primary(style);
    face.SetSize(std::clamp(pixelSize, 1, 2000));
    return {TTF_FontAscent(face.Font), TTF_FontDescent(face.Font), TTF_FontLineSkip(face.Font)};
}

} // namespace engine::ui
