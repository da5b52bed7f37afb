/*
 * Turns image files into textures, and textures into sprites that name a rectangle of them.
 * Sprite::Load and SpriteAtlas::Load go through the Resources cache, decode the PNG with
 * Texture::FromFile and share the texture among their sprites, so it lives as long as one of them
 * does. No GL call happens while loading: GlTexture creates and fills the GL object when it is
 * first asked for with a window open, then may trade the colour pixels for alpha alone. AlphaAt
 * therefore has to read from either of two buffers.
 */
#include "engine/Sprite.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Window.h"
#include "engine/render/Gl.h"

#include <SDL_image.h>
#include <cstring>

namespace engine {

Texture::Texture(glm::ivec2 size, Format format, std::vector<std::uint8_t> pixels, std::string name)
    : m_Size(size), m_Format(format), m_Pixels(std::move(pixels)), m_Name(std::move(name)) {}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size, std::string name) {
    auto texture =
        std::make_shared<Texture>(size, Format::Rgba8, std::vector<std::uint8_t>(), std::move(name));
    // Keeps GlTexture from calling KeepOnlyAlpha, as the picture is made on the GPU and there are
    // no pixels here to take alpha from.
    texture->m_DrawnAtRunTime = true;
    return texture;
}

namespace {
// The id of the current GL context, 0 when no window is open.
std::uint64_t CurrentContext() {
    const Window* window = Window::Current();
    return window != nullptr ? window->ContextId() : 0;
}
} // namespace

Texture::~Texture() {
    // Once its context is gone the texture went with it, and the same id may name another
    // context's texture now.
    if (m_GlTexture != 0 && m_GlContext == CurrentContext()) {
        GLuint id = m_GlTexture;
        glDeleteTextures(1, &id);
    }
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        LogError(Concat("texture ", file.string(), " cannot be read: ", IMG_GetError()));
        return nullptr;
    }
    // ABGR8888 is R, G, B, A in memory order on little-endian machines.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the failure path has nothing left to release.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        LogError(Concat("texture ", file.string(), " cannot be converted: ", SDL_GetError()));
        return nullptr;
    }
    glm::ivec2 size{rgba->w, rgba->h};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < size.y; ++row) {
        // Copied row by row because SDL may pad its rows: pitch is the distance in bytes between
        // row starts and can exceed width * 4, while m_Pixels has no gaps.
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(size.x) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(size.x) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(size, Format::Rgba8, std::move(pixels), file.stem().string());
}

void Texture::GrowTo(int height) {
    if (height <= m_Size.y) {
        return;
    }
    const std::size_t bytesPerPixel = m_Format == Format::Rgba8 ? 4 : 1;
    // Rows lie one after another and the width stays, so adding bytes at the end moves no existing
    // pixel. A 64-wide Alpha8 texture growing from 64 to 128 rows goes from 4096 to 8192 bytes,
    // the new ones zero.
    m_Pixels.resize(static_cast<std::size_t>(m_Size.x) * static_cast<std::size_t>(height) * bytesPerPixel, 0);
    m_Size.y = height;
    m_Changed = true;
}

std::uint8_t Texture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Size.x || y >= m_Size.y) {
        return 0;
    }
    // Counts pixels, not bytes. In a texture 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9, whose alpha is
    // byte 9 * 4 + 3 = 39 in RGBA data and byte 9 in Alpha8 data.
    std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Size.x) + static_cast<std::size_t>(x);
    // Filled only once the colour pixels have been given up, so it has to be tried before
    // m_Pixels.
    if (!m_Alpha.empty()) {
        return m_Alpha[index];
    }
    if (m_Pixels.empty()) {
        return 0;
    }
    return m_Format == Format::Rgba8 ? m_Pixels[index * 4 + 3] : m_Pixels[index];
}

// Expects four bytes per pixel, so the caller checks the format first. A 1024 x 1024 texture
// shrinks from 4 MiB to 1 MiB.
void Texture::KeepOnlyAlpha() const {
    const std::size_t count = m_Pixels.size() / 4;
    m_Alpha.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_Alpha[i] = m_Pixels[i * 4 + 3];
    }
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_Pixels);
}

std::uint32_t Texture::GlTexture() const {
    const std::uint64_t context = CurrentContext();
    if (context == 0) {
        return 0;
    }
    // Only the stored id is dropped, without glDeleteTextures, because in the present context that
    // number could belong to another texture.
    if (m_GlContext != context) {
        m_GlTexture = 0; // made in a context that has been closed since
        m_GlContext = context;
    }
    if (m_GlTexture == 0) {
        GLuint id = 0;
        glGenTextures(1, &id);
        m_GlTexture = id;
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A new GL texture has no image yet, so it needs an upload even if the pixels have not
        // changed.
        m_Changed = true;
    }
    if (m_Changed) {
        m_Changed = false;
        glBindTexture(GL_TEXTURE_2D, m_GlTexture);
        // Rows are packed without padding. With GL's default alignment of 4, an Alpha8 texture 5
        // pixels wide would be read as if each row took 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        bool rgba = m_Format == Format::Rgba8;
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, m_Size.x, m_Size.y, 0,
                     rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, m_Pixels.data());
        if (rgba && !m_DrawnAtRunTime) {
            KeepOnlyAlpha();
        }
    }
    return m_GlTexture;
}

// The corners are divided by the texture size. In a 256 x 128 texture, position (64, 32) and size
// (64, 32) give (0.25, 0.25) here and (0.5, 0.5) in UvBottomRight; BottomUp swaps the two y
// values, which flips the picture upright. Without a texture the divisor is 1 and the results stay
// in pixels.
glm::vec2 Sprite::UvTopLeft() const {
    glm::vec2 textureSize = SourceTexture ? glm::vec2(SourceTexture->Size()) : glm::vec2(1.0f);
    return glm::vec2(Position.x, BottomUp ? Position.y + Size.y : Position.y) / textureSize;
}

glm::vec2 Sprite::UvBottomRight() const {
    glm::vec2 textureSize = SourceTexture ? glm::vec2(SourceTexture->Size()) : glm::vec2(1.0f);
    return glm::vec2(Position.x + Size.x, BottomUp ? Position.y : Position.y + Size.y) / textureSize;
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    return Resources::Get<Sprite>(path, [](std::string_view resource) -> std::shared_ptr<const Sprite> {
        auto file = Resources::Find(resource, {".png"});
        if (!file) {
            LogError(Concat("sprite ", resource, " not found"));
            return nullptr;
        }
        auto texture = Texture::FromFile(*file);
        if (!texture) {
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = std::string(resource);
        sprite->Size = texture->Size();
        sprite->SourceTexture = std::move(texture);
        return sprite;
    });
}

namespace {

// Gives nothing for a missing key, and for a number written with a fraction, such as 3.0, which
// JSON parsing stores as floating point.
std::optional<int> WholeNumber(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return it->get<int>();
}

// Tells two cases apart: no "border" key is valid and means zeros, while a border that is not an
// object or has a negative or non-numeric side gives nullopt, which makes the caller drop the
// entry.
std::optional<glm::vec4> ReadBorder(const Json& entry) {
    auto it = entry.find("border");
    if (it == entry.end()) {
        return glm::vec4(0.0f);
    }
    if (!it->is_object()) {
        return std::nullopt;
    }
    glm::vec4 border{0.0f};
    // The order has to match the components of Sprite::Border. Left 24, right 24, top 20 and
    // bottom 20 become (24, 20, 24, 20); a side not given stays 0.
    const char* sides[] = {"left", "bottom", "right", "top"};
    for (int i = 0; i < 4; ++i) {
        if (auto side = it->find(sides[i]); side != it->end()) {
            auto value = NumberAsDouble(*side);
            if (!value || *value < 0) {
                return std::nullopt;
            }
            border[i] = static_cast<float>(*value);
        }
    }
    return border;
}

} // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    return Resources::Get<SpriteAtlas>(
        path, [](std::string_view resource) -> std::shared_ptr<const SpriteAtlas> {
            auto image = Resources::Find(resource, {".png"});
            auto indexText = Resources::LoadText(resource);
            if (!image || !indexText) {
                // When both files are missing, the message names the image.
                LogError(Concat("sprite atlas ", resource, ": ", image ? "index (.json)" : "image (.png)",
                                " not found"));
                return nullptr;
            }
            std::string error;
            auto index = ParseJson(*indexText, &error);
            if (!index || !index->is_object() || !index->contains("sprites") ||
                !(*index)["sprites"].is_array()) {
                LogError(Concat("sprite atlas ", resource, ": the index is damaged ",
                                error.empty() ? "(no \"sprites\" list)" : error));
                return nullptr;
            }
            auto texture = Texture::FromFile(*image);
            if (!texture) {
                return nullptr;
            }
            auto atlas = std::make_shared<SpriteAtlas>();
            atlas->m_Path = std::string(resource);
            atlas->m_Texture = texture;
            for (const Json& entry : (*index)["sprites"]) {
                auto name = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                                ? entry["name"].get<std::string>()
                                : std::string();
                auto x = WholeNumber(entry, "x");
                auto y = WholeNumber(entry, "y");
                auto w = WholeNumber(entry, "w");
                auto h = WholeNumber(entry, "h");
                auto border = entry.is_object() ? ReadBorder(entry) : std::nullopt;
                // The optionals are tested before they are dereferenced. The far edge may touch
                // the image's border: in an image 256 wide, x = 160 with w = 96 fits, x = 161 does
                // not.
                bool fits = x && y && w && h && *x >= 0 && *y >= 0 && *w > 0 && *h > 0 &&
                            *x + *w <= texture->Size().x && *y + *h <= texture->Size().y;
                if (name.empty() || !fits || !border) {
                    LogError(Concat("sprite atlas ", resource, ": entry \"", name,
                                    "\" is damaged or lies outside the image; left out"));
                    // One bad entry costs only itself; the atlas still loads, even if no sprite is
                    // left.
                    continue;
                }
                auto sprite = std::make_shared<Sprite>();
                sprite->Name = name;
                sprite->SourceTexture = texture;
                sprite->Position = {*x, *y};
                sprite->Size = {*w, *h};
                sprite->Border = *border;
                // Of two entries with the same name, the later one replaces the earlier.
                atlas->m_Sprites[name] = std::move(sprite);
            }
            return atlas;
        });
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_Sprites.find(name);
    if (it == m_Sprites.end()) {
        LogWarning(Concat("sprite atlas ", m_Path, " has no sprite \"", name, "\""));
        return nullptr;
    }
    return it->second;
}

} // namespace engine
