#pragma once

#include "engine/ui/Geometry.h"
#include "engine/ui/Mesh.h"

#include <vector>

namespace engine::ui {

// A convex polygon of vertices whose attributes vary linearly over it.
using Polygon = std::vector<UIVertex>;

// Keeps the part of the polygon where dot(point - origin, normal) >= 0.
Polygon ClipToHalfPlane(const Polygon& polygon, glm::vec2 origin, glm::vec2 normal);

// Cuts a polygon of an image down to its filled part. `rect` is the image's rectangle; the
// method and origin numbers are those of Image. Appends the triangles to `out`.
void AddFilledPolygon(const Polygon& polygon, const Rect& rect, int method, int origin, bool clockwise,
                      float amount, std::vector<UIVertex>& out);

} // namespace engine::ui
