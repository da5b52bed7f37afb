#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels uploaded to the GPU on first use. Once a colour texture is uploaded only its alpha stays
// in memory (hit tests read it), a quarter of the colour pixels; a texture drawn into at run time
// keeps all of its pixels. Rows are stored top row first; (0, 0) is the top-left pixel.
class Texture {
public:
    enum class Format { Rgba8, Alpha8 };

    Texture(glm::ivec2 size, Format format, std::vector<std::uint8_t> pixels, std::string name);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // An RGBA texture without pixels of its own, drawn into by the GPU (a camera's picture).
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size, std::string name);
    // A PNG (or any image SDL_image reads) as RGBA; null, with a log line, when unreadable.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    const std::string& Name() const { return m_Name; }
    glm::ivec2 Size() const { return m_Size; }
    Format PixelFormat() const { return m_Format; }
    // 0 outside the texture.
    std::uint8_t AlphaAt(int x, int y) const;
    // Whether AlphaAt has pixels to read (false for a texture made without any).
    bool HasAlpha() const { return !m_Pixels.empty() || !m_Alpha.empty(); }
    // For textures drawn into at run time (the glyph atlas); MarkChanged re-uploads them.
    std::vector<std::uint8_t>& MutablePixels() {
        m_DrawnAtRunTime = true;
        return m_Pixels;
    }
    void MarkChanged() { m_Changed = true; }
    // Makes a run-time texture taller, keeping its rows where they are (the new ones blank).
    void GrowTo(int height);

    // The GL texture of the current context, uploaded now if needed (again after the context
    // changed: GL objects die with the context that made them); 0 when no window is open.
    std::uint32_t GlTexture() const;

private:
    void KeepOnlyAlpha() const;

    glm::ivec2 m_Size;
    Format m_Format;
    // Uploading gives a colour texture's pixels up for m_Alpha, so both change in a const call.
    mutable std::vector<std::uint8_t> m_Pixels;
    mutable std::vector<std::uint8_t> m_Alpha;
    bool m_DrawnAtRunTime = false;
    std::string m_Name;
    mutable std::uint32_t m_GlTexture = 0;
    // Window::ContextId of the context m_GlTexture belongs to.
    mutable std::uint64_t m_GlContext = 0;
    mutable bool m_Changed = true;
};

// A rectangle of a texture, with optional nine-slice borders.
struct Sprite {
    std::string Name;
    std::shared_ptr<const Texture> SourceTexture;
    // In texture pixels, from the top-left corner.
    glm::ivec2 Position{0};
    glm::ivec2 Size{0};
    // Nine-slice borders in pixels: left, bottom, right, top (0 = not sliced).
    glm::vec4 Border{0.0f};
    // Rows stored bottom row first, as a camera draws them into a texture.
    bool BottomUp = false;

    bool HasBorder() const { return Border != glm::vec4(0.0f); }
    // Texture coordinates of the sprite's top-left and bottom-right corners.
    glm::vec2 UvTopLeft() const;
    glm::vec2 UvBottomRight() const;

    // A whole image as one sprite ("Textures/Logo" for resources/Textures/Logo.png); kept once
    // loaded; null when missing or unreadable.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
};

// One PNG holding many sprites, with a JSON index beside it (same path, .json):
//   {"sprites": [{"name": "btn_green", "x": 0, "y": 0, "w": 96, "h": 64,
//                 "border": {"left": 24, "right": 24, "top": 20, "bottom": 20}}, ...]}
// x and y count from the image's top-left corner.
class SpriteAtlas {
public:
    // Loaded once by path without extension ("SpriteAtlas/CommonAtlas") and kept; null, with a
    // log line, when the image or the index is missing or damaged. Entries that do not fit in
    // the image are left out (and logged).
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);

    // Null (and a warning) for a name the atlas does not have.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return m_Sprites.size(); }
    const std::shared_ptr<const Texture>& AtlasTexture() const { return m_Texture; }

private:
    std::string m_Path;
    std::shared_ptr<const Texture> m_Texture;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_Sprites;
};

} // namespace engine
