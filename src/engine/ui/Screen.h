#pragma once

#include "engine/ui/Geometry.h"

#include <glm/vec2.hpp>

namespace engine::ui {

// The size of the screen the UI is laid out for, in pixels. With a window it follows the
// window's drawable size; headless it is whatever was set (default: the 1080x1920 reference).
// Screen points have their origin at the bottom-left corner with y pointing up.
class Screen {
public:
    static glm::ivec2 Size();
    static void SetSize(glm::ivec2 size);
    // The part of the screen not covered by notches or rounded corners: the whole screen on the
    // desktop, unless a test sets another one. SetSize resets it to the whole screen.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    // Takes the drawable size of the open window, if there is one.
    static void SyncWithWindow();
    // Back to the reference size with the whole screen safe.
    static void Reset();
};

} // namespace engine::ui
