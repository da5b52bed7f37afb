/*
 * Turns a tap into queued pointer events, with an engine step after each so that press and release
 * fall in different frames.
 */
#include "support/Tap.h"

#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace testsupport {

void Tap(engine::Engine& engine, glm::vec2 screenPoint, double frame) {
    engine::Input::InjectPointer(engine::PointerAction::Down, screenPoint, 0);
    engine.Step(frame);
    engine::Input::InjectPointer(engine::PointerAction::Up, screenPoint, 0);
    engine.Step(frame);
}

void TapObject(engine::Engine& engine, const engine::GameObject* object, double frame) {
    // A failed assertion returns from this function only; the calling test carries on.
    ASSERT_NE(object, nullptr) << "nothing to tap";
    Tap(engine, engine::ui::ScreenCenterOf(*object), frame);
}

} // namespace testsupport
