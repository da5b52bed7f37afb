/*
 * Holds one process-wide screen size and safe area, which SyncWithWindow refreshes from the window
 * through SetSize.
 */
#include "engine/ui/Screen.h"

#include "engine/Window.h"

namespace engine::ui {

namespace {
struct ScreenState {
    glm::ivec2 Size{1080, 1920};
    Rect SafeArea{{0.0f, 0.0f}, {1080.0f, 1920.0f}};
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

glm::ivec2 Screen::Size() {
    return State().Size;
}

void Screen::SetSize(glm::ivec2 size) {
    // Each side is at least one pixel: 0x500 becomes 1x500.
    size = glm::max(size, glm::ivec2(1));
    State().Size = size;
    State().SafeArea = Rect{{0.0f, 0.0f}, glm::vec2(size)};
}

Rect Screen::SafeArea() {
    return State().SafeArea;
}

void Screen::SetSafeArea(const Rect& area) {
    State().SafeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

void Screen::SyncWithWindow() {
    const Window* window = Window::Current();
    if (window == nullptr) {
        return;
    }
    glm::ivec2 drawable = window->DrawableSize();
    // An empty drawable is ignored. An unchanged one is too, because SetSize would overwrite a
    // safe area set separately.
    if (drawable.x > 0 && drawable.y > 0 && drawable != Size()) {
        SetSize(drawable);
    }
}

} // namespace engine::ui
