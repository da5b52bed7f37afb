#pragma once

#include "engine/ui/Geometry.h"

#include <functional>
#include <glm/mat4x4.hpp>
#include <optional>

namespace engine::ui {

class Graphic;

// A live graphic met while walking the canvases, with what the objects above it add up to.
struct GraphicVisit {
    Graphic* Target = nullptr;
    glm::mat4 LocalToScreen{1.0f};
    // Canvas-group alpha and raycast blocking from the objects above (and on) it.
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    // The screen rectangle its masks leave visible, if any mask is above it.
    std::optional<Rect> Clip;
    // A Mask on the object itself that hides its graphic.
    bool HiddenByMask = false;
    // The canvas scale: screen pixels per UI unit.
    float PixelsPerUnit = 1.0f;

    // A screen point in the graphic's rectangle space; nullopt when scaled to nothing.
    std::optional<glm::vec2> ToLocal(glm::vec2 screenPoint) const;
};

// Visits every live graphic of every live canvas in drawing order: canvases bottom first, then
// depth first through each tree, parents before their children, siblings in order.
void WalkCanvases(const std::function<void(const GraphicVisit&)>& visit);

} // namespace engine::ui
