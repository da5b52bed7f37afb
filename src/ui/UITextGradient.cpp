/*
 * Recolours a text mesh by rebuilding its glyph quads. ModifyMesh leaves the mesh alone without
 * colour keys, tints it evenly for one key and cuts each quad into bands for more. Between makes
 * the vertices at a cut, and Take decides how a gradient colour meets the vertex colour, so the
 * multiply setting acts in one place for every case.
 */
#include "ui/UITextGradient.h"

#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace corvel::ui {

using engine::ui::Color32;
using engine::ui::UIVertex;

namespace {
// A glyph quad is two triangles: top-left, top-right, bottom-right, bottom-right, bottom-left,
// top-left.
constexpr std::size_t QuadVertices = 6;
} // namespace

Color32 UITextGradient::Take(Color32 vertexColor, const engine::ui::Color& color) const {
    Color32 taken = engine::ui::ToColor32(color);
    if (!m_MultiplyColor) {
        return taken;
    }
    // Widened to 32 bits because the product of two bytes does not fit in one. Dividing by 256
    // rounds down: 255 times 255 gives 254, and 128 times 255 gives 127, so even white darkens
    // slightly.
    return Color32(glm::uvec4(vertexColor) * glm::uvec4(taken) / 256u);
}

// t serves twice: as the share of the way from a to b and as the time at which the gradient is
// read. Texture coordinates move with the position, so the glyph's image is not distorted by the
// cut.
UIVertex UITextGradient::Between(const UIVertex& a, const UIVertex& b, float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    UIVertex vertex;
    vertex.Position = a.Position + (b.Position - a.Position) * t;
    vertex.Uv0 = a.Uv0 + (b.Uv0 - a.Uv0) * t;
    vertex.Uv1 = a.Uv1 + (b.Uv1 - a.Uv1) * t;
    glm::vec4 blend = glm::vec4(a.Color) + (glm::vec4(b.Color) - glm::vec4(a.Color)) * t;
    // Rounded because the conversion to bytes would cut the fraction off: 12.7 becomes 13, not 12.
    vertex.Color = Take(Color32(glm::round(blend)), m_GradientColor.Evaluate(t));
    return vertex;
}

void UITextGradient::ModifyMesh(std::vector<UIVertex>& vertices) const {
    const auto& keys = m_GradientColor.ColorKeys();
    if (!IsLive() || keys.empty()) {
        return;
    }
    if (keys.size() == 1) {
        for (UIVertex& vertex : vertices) {
            vertex.Color = Take(vertex.Color, m_GradientColor.Evaluate(keys.front().Time));
        }
        return;
    }
    // The input is moved aside because the output is written into the same vector and can be
    // longer than the input.
    const std::vector<UIVertex> stream = std::move(vertices);
    vertices.clear();
    // Each quad yields one band fewer than there are keys: 12 vertices and 3 keys give 2 quads
    // times 2 bands times 6, or 24 vertices.
    vertices.reserve(stream.size() / QuadVertices * QuadVertices * (keys.size() - 1));
    const bool vertical = m_RankAxis == RankAxis::Vertical;
    // Stops at the last whole quad; leftover vertices that do not fill one are not copied to the
    // output.
    for (std::size_t a = 0; a + QuadVertices <= stream.size(); a += QuadVertices) {
        // The edge the gradient starts at and the one it ends at, in matching order.
        const UIVertex& startFirst = stream[a];
        // Vertical runs from the top corners (0, 1) to the bottom ones (4, 3); horizontal from the
        // left corners (0, 4) to the right ones (1, 2). First pairs with first and second with
        // second, or the cuts would cross the glyph.
        const UIVertex& startSecond = vertical ? stream[a + 1] : stream[a + 4];
        UIVertex endFirst = vertical ? stream[a + 4] : stream[a + 1];
        UIVertex endSecond = vertical ? stream[a + 3] : stream[a + 2];
        UIVertex s1 = startFirst;
        UIVertex s2 = startSecond;
        // With keys at 0, 0.5 and 1, the first colours the starting edge, the second emits the
        // band down to the middle and the third emits the rest. The first and last keys colour the
        // glyph's outer edges whatever their times are.
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const engine::ui::Color color = m_GradientColor.Evaluate(keys[k].Time);
            if (k == 0) {
                s1.Color = Take(startFirst.Color, color);
                s2.Color = Take(startSecond.Color, color);
            } else if (k + 1 < keys.size()) {
                // Cut points are measured on the whole glyph, so every band ends at its key.
                UIVertex m2 = Between(startSecond, endSecond, keys[k].Time);
                UIVertex m1 = Between(startFirst, endFirst, keys[k].Time);
                vertices.insert(vertices.end(), {s1, s2, m2, m2, m1, s1});
                // The cut becomes the start of the next band, so neighbouring bands share position
                // and colour and leave no seam.
                s1 = m1;
                s2 = m2;
            } else {
                endFirst.Color = Take(endFirst.Color, color);
                endSecond.Color = Take(endSecond.Color, color);
                vertices.insert(vertices.end(), {s1, s2, endSecond, endSecond, endFirst, s1});
            }
        }
    }
}

void UITextGradient::Configure(const engine::Json& json) {
    if (auto gradient = json.find("gradient"); gradient != json.end()) {
        m_GradientColor = Gradient::FromJson(*gradient);
    }
    engine::ui::fields::ReadEnum(json, "rankAxis", m_RankAxis,
                                 {{"Horizontal", RankAxis::Horizontal}, {"Vertical", RankAxis::Vertical}});
    engine::ui::fields::Read(json, "multiplyColor", m_MultiplyColor);
}

} // namespace corvel::ui
