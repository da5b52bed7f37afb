#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a renderer's surface is shaded. Renderers share materials; swapping one (normal ↔ blink)
// is a pointer change, and renderers with the same material and mesh are drawn together.
struct Material {
    std::string Name;
    glm::vec4 Colour{1.0f};   // multiplies the model's own colours
    glm::vec3 Emission{0.0f}; // glow of the material itself
    // Only emissive materials show the renderer's "_EmissionColor" (and their own Emission),
    // so a property block can stay set while a renderer is back on its normal material.
    bool EmissionEnabled = false;

    // The built-in "Default" (plain lit) and "Emissive" (plain lit, takes "_EmissionColor").
    static std::shared_ptr<const Material> Default();
    static std::shared_ptr<const Material> Emissive();
    // A built-in by name, else a material resource such as "Materials/Blink":
    //   {"color": "#FFFFFF", "emission": "#000000", "emissionEnabled": true}
    // Null when neither exists (an unreadable file is logged).
    static std::shared_ptr<const Material> Find(std::string_view nameOrPath);
};

// Per-renderer values that override a material's without making a new one ("_EmissionColor",
// "_Color"). One block may be applied to many renderers; each takes a copy of its values.
class MaterialPropertyBlock {
public:
    static constexpr std::string_view EmissionColor = "_EmissionColor";
    static constexpr std::string_view Color = "_Color";

    void SetColor(std::string_view name, const glm::vec4& colour);
    std::optional<glm::vec4> GetColor(std::string_view name) const;
    void Clear() { m_Colours.clear(); }
    bool IsEmpty() const { return m_Colours.empty(); }

private:
    std::vector<std::pair<std::string, glm::vec4>> m_Colours;
};

} // namespace engine
