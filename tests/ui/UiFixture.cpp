/*
 * Builds the small UI scene that the UI tests share and turns taps and drags into injected pointer
 * events. Each event is followed by one played frame, so the game handles a press before its move
 * or release arrives.
 */
#include "UiFixture.h"

#include "ui/UIComponents.h"

namespace uitest {

UiTest::UiTest() {
    engine::ui::Screen::SetSize({1080, 1920});
    corvel::ui::RegisterComponents();
    CanvasObject = engine::ui::CreateUiObject("Canvas", nullptr);
    CanvasObject->AddComponent<engine::ui::Canvas>();
    NormalLayer = engine::ui::CreateUiObject("NormalLayer", CanvasObject);
    engine::ui::RectOf(*NormalLayer).Stretch();
    engine::GameObject* managerObject = engine::GameObject::Create("[UIManager]");
    // Keeps the panel manager alive when a test loads another scene; m_Manager would dangle
    // otherwise.
    m_Engine.DontDestroyOnLoad(managerObject);
    m_Manager = managerObject->AddComponent<corvel::ui::manager::UIManager>();
}

UiTest::~UiTest() {
    // Input and screen size are static state, so they are put back for the next test.
    engine::Input::Reset();
    engine::ui::Screen::SetSize({1080, 1920});
}

void UiTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Engine.Step(Frame);
    }
}

void UiTest::Press(glm::vec2 point, int finger) {
    engine::Input::InjectPointer(engine::PointerAction::Down, point, finger);
    Step();
}

void UiTest::MoveTo(glm::vec2 point, int finger) {
    engine::Input::InjectPointer(engine::PointerAction::Move, point, finger);
    Step();
}

void UiTest::Release(glm::vec2 point, int finger) {
    engine::Input::InjectPointer(engine::PointerAction::Up, point, finger);
    Step();
}

void UiTest::Tap(glm::vec2 point) {
    Press(point);
    Release(point);
}

void UiTest::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
        // The last step lands exactly on `to`: with 4 steps the moves reach 25, 50, 75 and 100
        // percent of the way. With 0 steps the loop is skipped and nothing is divided.
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

void UiTest::TapObject(const engine::GameObject& object) {
    Tap(engine::ui::ScreenCenterOf(object));
}

engine::GameObject* UiTest::AddBox(const char* name, engine::GameObject* parent, glm::vec2 size,
                                   glm::vec2 offset) {
    engine::GameObject* object = engine::ui::CreateUiObject(name, parent);
    object->AddComponent<engine::ui::Image>();
    auto& rect = engine::ui::RectOf(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

} // namespace uitest
