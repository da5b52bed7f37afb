#pragma once

#include "engine/Json.h"
#include "engine/ui/Graphic.h"
#include "ui/Gradient.h"

namespace corvel::ui {

// Colours every glyph of a text along a gradient, from top to bottom (Vertical) or left to right
// (Horizontal). Each inner colour key cuts the glyph's quad into one more band, so the colours
// change exactly at the keys.
class UITextGradient : public engine::ui::MeshEffect {
public:
    enum class RankAxis { Horizontal = 0, Vertical = 1 };

    const Gradient& GradientColor() const { return m_GradientColor; }
    void SetGradientColor(Gradient gradient) { m_GradientColor = std::move(gradient); }
    RankAxis GetRankAxis() const { return m_RankAxis; }
    void SetRankAxis(RankAxis axis) { m_RankAxis = axis; }
    // True: the gradient multiplies the glyphs' own colours instead of replacing them.
    bool MultiplyColor() const { return m_MultiplyColor; }
    void SetMultiplyColor(bool multiply) { m_MultiplyColor = multiply; }

    void ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) const override;
    void Configure(const engine::Json& fields);

private:
    engine::ui::Color32 Take(engine::ui::Color32 vertexColor, const engine::ui::Color& color) const;
    engine::ui::UIVertex Between(const engine::ui::UIVertex& a, const engine::ui::UIVertex& b, float t) const;

    Gradient m_GradientColor;
    RankAxis m_RankAxis = RankAxis::Vertical;
    bool m_MultiplyColor = false;
};

} // namespace corvel::ui
