#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/render/LiveList.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

namespace engine {

// A line of text floating in the world and always facing the camera (income numbers "+125"
// over a shop). Drawn centred on its object, after the solid scene, in DejaVu Sans.
// Prefab fields: "text", "color", "characterSize" (world height of the line), "fontSize"
// (pixel size the glyphs are drawn at; bigger is sharper).
class TextMesh3D : public Component {
public:
    void Configure(const Json& fields);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    const glm::vec4& Colour() const { return m_Colour; }
    void SetColour(const glm::vec4& colour) { m_Colour = colour; }
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);

    // Changes whenever the glyph image must be drawn again (text or font size changed).
    std::uint64_t Revision() const { return m_Revision; }

    static const std::vector<TextMesh3D*>& All() { return s_Live.Items(); }

    void OnEnable() override { s_Live.Add(this); }
    void OnDisable() override { s_Live.Remove(this); }

private:
    friend class LiveList<TextMesh3D>;
    static inline LiveList<TextMesh3D> s_Live;
    std::size_t m_ListSlot = LiveList<TextMesh3D>::NotListed;

    std::string m_Text;
    glm::vec4 m_Colour{1.0f};
    float m_CharacterSize = 1.0f;
    int m_FontSize = 48;
    std::uint64_t m_Revision = 0;
};

} // namespace engine
