/*
 * Draws 3D texts as camera-facing quads, each with a texture rendered by SDL_ttf. Draw sorts the
 * texts by depth, asks LabelFor for each image, and ends by dropping the labels it did not touch.
 * LabelFor calls Rasterise only when the cached image is out of date, and Rasterise takes its font
 * from a cache by size. The frame counter links these steps: a label stamped with the current
 * frame survives the clean-up. Init must have succeeded before Draw.
 */
#include "engine/render/TextPass.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/TextMesh3D.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::render {

namespace {

// The quad's corners come from the vertex index, so the pass needs no vertex buffer.
constexpr const char* VertexShader = R"(
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uRight;
uniform vec3 uUp;

out vec2 vUv;

void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = vec2(corner.x, 1.0 - corner.y);
    vec3 world = uCentre + uRight * (corner.x - 0.5) + uUp * (corner.y - 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Multiplying by the tint gives the white fill the text's colour in full, while the dark rim stays
// dark.
constexpr const char* FragmentShader = R"(
precision highp float;

in vec2 vUv;
uniform sampler2D uGlyphs;
uniform vec4 uColour;
out vec4 fragColour;

void main() {
    vec4 glyphs = texture(uGlyphs, vUv);
    fragColour = vec4(glyphs.rgb * uColour.rgb, glyphs.a * uColour.a);
}
)";

// A dark rim around white glyphs keeps numbers readable over any colour of roof or ground.
constexpr int OutlinePixelsPer48 = 3;

} // namespace

// The GL deletes need the owning context to be current; after Abandon there are no handles left to
// delete. Fonts must be closed before TTF_Quit.
TextPass::~TextPass() {
    for (auto& [text, label] : m_Labels) {
        if (label.Texture != 0) {
            glDeleteTextures(1, &label.Texture);
        }
    }
    if (m_VertexArray != 0) {
        glDeleteVertexArrays(1, &m_VertexArray);
    }
    for (auto& [size, font] : m_Fonts) {
        TTF_CloseFont(font);
    }
    if (m_TtfStarted) {
        TTF_Quit();
    }
}

// Fonts stay open, as they belong to SDL_ttf and not to the GL context; the destructor still
// closes them.
void TextPass::Abandon() {
    m_Shader.Abandon();
    m_Labels.clear();
    m_VertexArray = 0;
}

// Only a shader failure returns false, because Renderer then gives up the whole 3D scene. Without
// SDL_ttf the pass still counts as ready, and FontOfSize returns null for each text.
bool TextPass::Init() {
    if (!m_Shader.Build("text", VertexShader, FragmentShader)) {
        return false;
    }
    const GLuint program = m_Shader.Id();
    m_ViewProjection = glGetUniformLocation(program, "uViewProjection");
    m_Centre = glGetUniformLocation(program, "uCentre");
    m_Right = glGetUniformLocation(program, "uRight");
    m_Up = glGetUniformLocation(program, "uUp");
    m_Colour = glGetUniformLocation(program, "uColour");
    // Holds no attributes, but a core profile refuses to draw without a bound vertex array.
    glGenVertexArrays(1, &m_VertexArray);
    if (TTF_Init() != 0) {
        LogError(Concat("3D text: SDL_ttf does not start (", TTF_GetError(), "); texts are not drawn"));
        return true;
    }
    m_TtfStarted = true;
    return true;
}

// The returned font stays owned by the cache. A failed open is not cached, so it is tried again on
// the next request, but logged only once.
TTF_Font* TextPass::FontOfSize(int size) {
    if (!m_TtfStarted) {
        return nullptr;
    }
    if (auto found = m_Fonts.find(size); found != m_Fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(FontFile, size);
    if (font == nullptr) {
        if (!m_FontMissingReported) {
            LogError(Concat("3D text: font ", FontFile, " cannot be opened (", TTF_GetError(), ")"));
            m_FontMissingReported = true;
        }
        return nullptr;
    }
    m_Fonts.emplace(size, font);
    return font;
}

// Renders the text twice, as a wide dark rim and a white fill on top, and uploads the result. On
// false the label's texture and size are left as they were.
bool TextPass::Rasterise(const TextMesh3D& text, Label& label) {
    TTF_Font* font = FontOfSize(text.FontSize());
    if (font == nullptr || text.Text().empty()) {
        return false;
    }
    // Scales with the font: size 48 gives 3 pixels, 32 gives 2, and 10 would give 0 and is raised
    // to 1.
    const int outline = std::max(1, text.FontSize() * OutlinePixelsPer48 / 48);
    TTF_SetFontOutline(font, outline);
    SDL_Surface* rim = TTF_RenderUTF8_Blended(font, text.Text().c_str(), SDL_Color{40, 40, 56, 220});
    // The font is shared through the cache, so the outline must be reset before the fill and for
    // later users.
    TTF_SetFontOutline(font, 0);
    SDL_Surface* fill = TTF_RenderUTF8_Blended(font, text.Text().c_str(), SDL_Color{255, 255, 255, 255});
    // RGBA32 means bytes in the order R, G, B, A on any machine, which is what the upload below
    // expects.
    SDL_Surface* image = rim ? SDL_ConvertSurfaceFormat(rim, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (image != nullptr && fill != nullptr) {
        // The rim image extends past the glyphs by the outline width, so the fill is moved in by
        // that much to sit centred.
        SDL_Rect place{outline, outline, fill->w, fill->h};
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(fill, nullptr, image, &place);
    }
    SDL_FreeSurface(rim);
    SDL_FreeSurface(fill);
    if (image == nullptr) {
        LogWarning(Concat("3D text: \"", text.Text(), "\" cannot be drawn (", TTF_GetError(), ")"));
        return false;
    }
    if (label.Texture == 0) {
        glGenTextures(1, &label.Texture);
    }
    glBindTexture(GL_TEXTURE_2D, label.Texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows; the row length is counted in pixels of 4 bytes. It goes back to 0
    // afterwards so other uploads are not skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->w, image->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // No mipmaps are uploaded, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    label.Size = {image->w, image->h};
    SDL_FreeSurface(image);
    return true;
}

// Returns null when there is no image to draw. The pointer is into m_Labels, so it must not be
// kept past ForgetUnused.
TextPass::Label* TextPass::LabelFor(const TextMesh3D& text) {
    Label& label = m_Labels[&text];
    // A new text at the address of a destroyed one must not inherit its image.
    if (!label.Life.IsAlive() || label.Revision != text.Revision() || label.Size.x == 0) {
        label.Life = text.Life();
        label.Revision = text.Revision();
        // A zero size marks the image as missing, so after a failure the next frame tries again.
        label.Size = {0, 0};
        if (!Rasterise(text, label)) {
            label.LastFrame = m_Frame;
            return nullptr;
        }
    }
    label.LastFrame = m_Frame;
    return &label;
}

// Runs after all labels of the frame are stamped; it drops those of texts that were destroyed,
// disabled or emptied. Stale keys are never dereferenced here.
void TextPass::ForgetUnused() {
    for (auto it = m_Labels.begin(); it != m_Labels.end();) {
        if (it->second.LastFrame != m_Frame) {
            if (it->second.Texture != 0) {
                glDeleteTextures(1, &it->second.Texture);
            }
            it = m_Labels.erase(it);
        } else {
            ++it;
        }
    }
}

// Expects blending and depth state to be set by the caller, and the three axes to be the camera's
// unit vectors in the world. Returns how many quads were drawn.
int TextPass::Draw(const glm::mat4& viewProjection, const glm::vec3& right, const glm::vec3& up,
                   const glm::vec3& forward) {
    ++m_Frame;
    m_Order.clear();
    for (const TextMesh3D* text : TextMesh3D::All()) {
        if (!text->Text().empty()) {
            m_Order.emplace_back(glm::dot(text->Owner()->Position(), forward), text);
        }
    }
    // Farthest first, as blending needs: a text at depth 12 is drawn before one at 5.
    std::sort(m_Order.begin(), m_Order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    glUseProgram(m_Shader.Id());
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(m_VertexArray);
    glActiveTexture(GL_TEXTURE0);
    int drawn = 0;
    for (const auto& [depth, text] : m_Order) {
        const Label* label = LabelFor(*text);
        if (label == nullptr) {
            continue;
        }
        const float height = text->CharacterSize();
        // Keeps the image's proportions: 200x50 pixels at a character size of 2 gives a quad 8
        // wide and 2 high, rim included.
        const float width = height * static_cast<float>(label->Size.x) / static_cast<float>(label->Size.y);
        const glm::vec3 centre = text->Owner()->Position();
        const glm::vec3 quadRight = right * width;
        const glm::vec3 quadUp = up * height;
        glUniform3fv(m_Centre, 1, glm::value_ptr(centre));
        glUniform3fv(m_Right, 1, glm::value_ptr(quadRight));
        glUniform3fv(m_Up, 1, glm::value_ptr(quadUp));
        glUniform4fv(m_Colour, 1, glm::value_ptr(text->Colour()));
        glBindTexture(GL_TEXTURE_2D, label->Texture);
        // Vertex indices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1) in the shader.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++drawn;
    }
    glBindVertexArray(0);
    ForgetUnused();
    return drawn;
}

} // namespace engine::render
