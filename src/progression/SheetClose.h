#pragma once

namespace engine {
class GameObject;
}
namespace corvel::ui::manager {
class UIBasePanel;
}

// The close button of a bottom sheet (tasks, fund, statistics): once only, the close sound, the
// banner advert away, the body sliding down, then the panel closed. `isClosing` is the panel's
// flag that makes a second press do nothing.
void CloseSheet(corvel::ui::manager::UIBasePanel& panel, engine::GameObject* body, bool& isClosing);
