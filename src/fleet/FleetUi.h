#pragma once

#include "data/GameDefine.h"
#include "engine/Json.h"
#include "engine/LifeToken.h"
#include "engine/ui/Color.h"
#include "ui/WidgetShow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
namespace corvel::ui::manager {
class UIBasePanel;
}

// What the fleet screens share: their sprites, colours, texts and motions.
namespace fleetui {

inline constexpr engine::ui::Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::ui::Color Green{0.36f, 0.9f, 0.3f, 1.0f};
inline constexpr engine::ui::Color Red{1.0f, 0.3f, 0.3f, 1.0f};
// The dark text of the cards.
inline constexpr engine::ui::Color Ink{0.2f, 0.25f, 0.35f, 1.0f};
inline constexpr engine::ui::Color Grey{0.6f, 0.6f, 0.6f, 1.0f};
// The grade a line waits for, in this colour while the airport is below it (dark ink once met).
inline constexpr engine::ui::Color ShortRed{1.0f, 0.35f, 0.35f, 1.0f};
inline constexpr float SlideSeconds = 0.5f;
// The events after which a screen showing a plane redraws it (each carries the plane id).
inline constexpr std::array<std::string_view, 3> PlaneEvents{
    GameDefine::PlaneStarChangeEvent, GameDefine::PlaneLineChangeEvent, GameDefine::PlaneMasteryChangeEvent};
inline constexpr float PopSeconds = 0.5f;

using widgetshow::SetShown;
using widgetshow::SetText;
// A list of child paths written in a prefab; absent or of the wrong kind, none.
std::vector<std::string> ReadPaths(const engine::Json& fields, std::string_view key);
void Listen(engine::ui::Button* button, std::function<void()> onClick, const engine::LifeToken& life);
// The star images under a parent: the first `stars` in colour, the rest grey.
void ShowStars(engine::GameObject* parent, std::int32_t stars);
// "05:00".
std::string HourText(std::int32_t hour);
// Thousands with commas: "1,234,567".
std::string Thousands(std::int64_t value);

// The panel's frame slides up from half a screen below; the way out slides back and then calls
// done (the panel closes itself there).
void SlideIn(engine::GameObject* frame, engine::GameObject& panel);
void SlideOut(engine::GameObject* frame, engine::GameObject& panel, std::function<void()> done);
// The frame grows from nothing with a bounce; the way out shrinks it and then calls done.
void PopIn(engine::GameObject* frame);
void PopOut(engine::GameObject* frame, std::function<void()> done);
// Closes a panel the way it was opened: through the stack or on its own.
void ClosePlain(corvel::ui::manager::UIBasePanel& panel);
void CloseStacked();

} // namespace fleetui
