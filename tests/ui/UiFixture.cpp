#include "UiFixture.h"

#include "engine/Resources.h"
#include "ui/UIComponents.h"

#include <fstream>

namespace uitest {

namespace fs = std::filesystem;

TestResources::TestResources() : m_Shipped(engine::Resources::Root()) {
    for (const auto& entry : fs::directory_iterator(m_Shipped)) {
        fs::create_symlink(entry.path(), m_Folder.Path() / entry.path().filename());
    }
    engine::Resources::SetRoot(m_Folder.Path());
    engine::Resources::Clear();
}

TestResources::~TestResources() {
    engine::Resources::SetRoot(m_Shipped);
    engine::Resources::Clear();
}

fs::path TestResources::Materialise(const fs::path& relativeFolder) {
    fs::path current = m_Folder.Path();
    for (const auto& part : relativeFolder) {
        current /= part;
        if (fs::is_symlink(current)) {
            fs::path target = fs::read_symlink(current);
            fs::remove(current);
            fs::create_directory(current);
            for (const auto& entry : fs::directory_iterator(target)) {
                fs::create_symlink(entry.path(), current / entry.path().filename());
            }
        } else if (!fs::exists(current)) {
            fs::create_directory(current);
        }
    }
    return current;
}

void TestResources::Write(const std::string& path, const std::string& text) {
    fs::path relative(path);
    fs::path folder = Materialise(relative.parent_path());
    fs::path file = folder / relative.filename();
    fs::remove(file);
    std::ofstream(file) << text;
    engine::Resources::Clear();
}

void TestResources::Remove(const std::string& path) {
    fs::path relative(path);
    fs::remove_all(Materialise(relative.parent_path()) / relative.filename());
    engine::Resources::Clear();
}

UiTest::UiTest() {
    engine::ui::Screen::SetSize({1080, 1920});
    corvel::ui::RegisterComponents();
    CanvasObject = engine::ui::CreateUiObject("Canvas", nullptr);
    CanvasObject->AddComponent<engine::ui::Canvas>();
    NormalLayer = engine::ui::CreateUiObject("NormalLayer", CanvasObject);
    engine::ui::RectOf(*NormalLayer).Stretch();
    engine::GameObject* managerObject = engine::GameObject::Create("[UIManager]");
    m_Engine.DontDestroyOnLoad(managerObject);
    m_Manager = managerObject->AddComponent<corvel::ui::manager::UIManager>();
}

UiTest::~UiTest() {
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
