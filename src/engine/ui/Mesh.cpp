/*
 * Appends triangles to a mesh as plain vertex triples, without an index list, so the two corners
 * that a quad's triangles share are stored twice.
 */
#include "engine/ui/Mesh.h"

namespace engine::ui {

void UIMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color32 color,
                     glm::vec2 shapeCentre) {
    // uvMin belongs to the bottom-left corner, uvMax to the top-right one.
    auto corner = [&](float x, float y, float u, float v) {
        // Uv1 is the corner measured from shapeCentre: with the centre at (50, 20), the corner
        // (100, 40) stores (50, 20).
        return UIVertex{{x, y, 0.0f}, color, {u, v}, glm::vec2(x, y) - shapeCentre};
    };
    UIVertex topLeft = corner(min.x, max.y, uvMin.x, uvMax.y);
    UIVertex topRight = corner(max.x, max.y, uvMax.x, uvMax.y);
    UIVertex bottomRight = corner(max.x, min.y, uvMax.x, uvMin.y);
    UIVertex bottomLeft = corner(min.x, min.y, uvMin.x, uvMin.y);
    Vertices.insert(Vertices.end(), {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft});
}

void UIMesh::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    Vertices.insert(Vertices.end(), {a, b, c});
}

} // namespace engine::ui
