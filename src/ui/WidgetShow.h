#pragma once

#include "engine/ui/Color.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

// Showing, hiding and filling the parts of a panel that a prefab may lack: a missing part is
// left alone.
namespace widgetshow {

void SetShown(engine::GameObject* object, bool shown);
// The text in the colour its resource gives it, or in a colour of its own.
void SetText(engine::ui::Text* text, std::string value);
void SetText(engine::ui::Text* text, std::string value, engine::ui::Color color);

} // namespace widgetshow
