#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ui/Geometry.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine::ui {

// The root of a UI tree, drawn over the 3D scene. It scales a layout made for the reference
// resolution (1080x1920 portrait) to its screen area: the scale follows the width, the height, or
// a blend of both (MatchWidthOrHeight 0 = width, 1 = height, blended in log space). A screen wider
// than the reference's shape gets the layout as a centred column of that shape and the screen's
// full height, so a portrait layout is never stretched across a wide window. Within a
// canvas, children draw after (above) their parent and later siblings above earlier ones; among
// canvases, a higher sorting order draws above, then the one enabled later.
class Canvas : public Component {
public:
    static constexpr glm::vec2 DefaultReferenceResolution{1080.0f, 1920.0f};

    glm::vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { m_ReferenceResolution = resolution; }
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { m_MatchWidthOrHeight = match; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Screen pixels per UI unit for the current screen size.
    float ScaleFactor() const;
    // The part of the screen the canvas lays out on, in screen pixels.
    Rect ScreenArea() const;
    // The screen area of a canvas with this reference resolution.
    static Rect ScreenAreaFor(glm::vec2 referenceResolution);
    // Places and sizes the canvas over its screen area.
    void ApplyScreen() const;

    // The live top-level canvases, bottom first.
    static std::vector<Canvas*> InDrawOrder();
    // The canvas a UI object belongs to (the nearest one above it), or null.
    static Canvas* Of(const GameObject& object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Configure(const Json& fields);

private:
    glm::vec2 m_ReferenceResolution = DefaultReferenceResolution;
    float m_MatchWidthOrHeight = 0.0f;
    int m_SortingOrder = 0;
    std::uint64_t m_EnableSerial = 0;
};

} // namespace engine::ui
