#pragma once

#include "engine/ui/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::ui {

// One corner of a drawn triangle, in the graphic's rectangle space.
struct UIVertex {
    glm::vec3 Position{0.0f};
    Color32 Color{255};
    // Texture coordinates (0,0 = the texture's top-left corner).
    glm::vec2 Uv0{0.0f};
    // The point relative to the rectangle's centre, which rounded corners are cut from.
    glm::vec2 Uv1{0.0f};
};

// What a graphic draws: triangles (three vertices each) with one texture. Quads are written as
// six vertices: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
struct UIMesh {
    std::vector<UIVertex> Vertices;
    // Null draws untextured (white).
    const Texture* SourceTexture = nullptr;
    // Rounded corners: the radius (0 = square) of a rectangle of this half size around Uv1 = 0.
    glm::vec2 ShapeHalfSize{0.0f};
    float CornerRadius = 0.0f;
    // Moved as a whole onto whole screen pixels when drawn (crisp text).
    bool PixelSnap = false;
    // A circular hole left undrawn: its centre in the same space as Uv1, its radius (0 = none).
    glm::vec2 HoleCentre{0.0f};
    float HoleRadius = 0.0f;

    void Clear() {
        Vertices.clear();
        SourceTexture = nullptr;
        ShapeHalfSize = glm::vec2(0.0f);
        CornerRadius = 0.0f;
        PixelSnap = false;
        HoleCentre = glm::vec2(0.0f);
        HoleRadius = 0.0f;
    }
    // A quad from its bottom-left and top-right corners (positions and texture coordinates).
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color32 color,
                 glm::vec2 shapeCentre = glm::vec2(0.0f));
    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
};

} // namespace engine::ui
