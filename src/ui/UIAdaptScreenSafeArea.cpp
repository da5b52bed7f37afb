/*
 * Stretches the panel, then sets its anchors to the safe area as fractions of the display size,
 * once at start; without a display size it stays stretched.
 */
#include "ui/UIAdaptScreenSafeArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void UIAdaptScreenSafeArea::Start() {
    m_RectTrans = &engine::ui::RectOf(*Owner());
    m_RectTrans->Stretch();
    glm::vec2 display{engine::ui::Screen::Size()};
    if (display.x <= 0.0f || display.y <= 0.0f) {
        return;
    }
    engine::ui::Rect safeArea = engine::ui::Screen::SafeArea();
    m_RectTrans->SetAnchors(safeArea.Min / display, safeArea.Max() / display);
}
