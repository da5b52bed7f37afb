/*
 * Reads and holds the settings of a 3D text and counts the changes that affect its glyph image.
 * TextPass compares the count with its cached one, so colour and character size can change without
 * a new image.
 */
#include "engine/render/TextMesh3D.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/JsonValues.h"

#include <algorithm>

namespace engine {

namespace {
// Glyph images beyond this are too big for any texture a phone will give us.
constexpr int LargestFontSize = 256;
} // namespace

void TextMesh3D::Configure(const Json& fields) {
    const std::string context = Concat("TextMesh3D on ", Owner()->Name());
    SetText(ReadString(fields, "text", m_Text, context));
    m_Colour = ReadColour(fields, "color", m_Colour, context);
    m_CharacterSize = ReadFloat(fields, "characterSize", m_CharacterSize, context);
    const float fontSize = ReadFloat(fields, "fontSize", static_cast<float>(m_FontSize), context);
    // Clamped as a float because converting an out-of-range float to int is undefined; 1000
    // becomes 256.
    SetFontSize(static_cast<int>(std::clamp(fontSize, 1.0f, static_cast<float>(LargestFontSize))));
}

void TextMesh3D::SetText(std::string text) {
    // Setting the same text every frame costs no new image.
    if (text != m_Text) {
        m_Text = std::move(text);
        ++m_Revision;
    }
}

void TextMesh3D::SetFontSize(int size) {
    size = std::clamp(size, 1, LargestFontSize);
    if (size != m_FontSize) {
        m_FontSize = size;
        ++m_Revision;
    }
}

} // namespace engine
