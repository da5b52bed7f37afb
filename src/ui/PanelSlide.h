#pragma once

#include <functional>

namespace engine {
class Component;
class GameObject;
} // namespace engine

// The bottom sheets' way in and out: the body rises from half a screen below into its place and
// sinks back before the panel closes. Real time, so a raised game speed does not hurry the panel.
namespace panelslide {

inline constexpr float SlideSeconds = 0.5f;

void SlideIn(engine::GameObject* body);
// Runs `done` once the body is down (at once without a body); bound to `owner`.
void SlideOut(engine::GameObject* body, const engine::Component& owner, std::function<void()> done);

} // namespace panelslide
