#pragma once

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"
#include "ui/UIManager.h"

#include <string>

namespace uitest {

// A headless game with the UI runtime, a canvas at the reference size (one UI unit is one screen
// pixel; the centre is (540, 960)) holding the scene's normal layer, and the panel manager.
class UiTest : public testsupport::GameTest {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    UiTest();
    ~UiTest() override;

    void Step(int frames = 1);
    void Press(glm::vec2 point, int finger = 0);
    void MoveTo(glm::vec2 point, int finger = 0);
    void Release(glm::vec2 point, int finger = 0);
    void Tap(glm::vec2 point);
    // Drags from one point to another in `steps` frames, then lets go.
    void Drag(glm::vec2 from, glm::vec2 to, int steps);
    void TapObject(const engine::GameObject& object);

    // An image of `size` whose centre sits `offset` from its parent's centre.
    engine::GameObject* AddBox(const char* name, engine::GameObject* parent, glm::vec2 size,
                               glm::vec2 offset = {0, 0});
    corvel::ui::manager::UIManager& Manager() { return *m_Manager; }

    testsupport::ResourceOverlay Resources;
    engine::ui::UiRuntime Runtime{m_Engine};
    engine::GameObject* CanvasObject = nullptr;
    engine::GameObject* NormalLayer = nullptr;

private:
    corvel::ui::manager::UIManager* m_Manager = nullptr;
};

} // namespace uitest
