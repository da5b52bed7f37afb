#pragma once

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"

#include <gtest/gtest.h>

namespace engine::ui::testing {

// A headless engine with the UI runtime and one canvas at the reference size, where one UI
// unit is one screen pixel and the screen's centre is (540, 960).
class UiTestScene : public ::testing::Test {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    UiTestScene() {
        Screen::SetSize({1080, 1920});
        CanvasObject = CreateUiObject("Canvas", nullptr);
        CanvasObject->AddComponent<Canvas>();
    }

    // An image of `size` whose centre sits `offset` from its parent's centre.
    GameObject* AddPanel(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 offset = {0, 0}) {
        GameObject* object = CreateUiObject(name, parent);
        object->SetTag(name);
        object->AddComponent<Image>();
        auto& rect = *object->GetComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return object;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            EngineInstance.Step(Frame);
        }
    }
    void Press(glm::vec2 point, int finger = 0) {
        Input::InjectPointer(PointerAction::Down, point, finger);
        Step();
    }
    void MoveTo(glm::vec2 point, int finger = 0) {
        Input::InjectPointer(PointerAction::Move, point, finger);
        Step();
    }
    void Release(glm::vec2 point, int finger = 0) {
        Input::InjectPointer(PointerAction::Up, point, finger);
        Step();
    }
    void Tap(glm::vec2 point) {
        Press(point);
        Release(point);
    }
    // Drags from one point to another in `steps` frames, then lets go.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }

    Engine EngineInstance;
    UiRuntime Runtime{EngineInstance};
    GameObject* CanvasObject = nullptr;
};

} // namespace engine::ui::testing
