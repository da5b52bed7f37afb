#pragma once

#include <functional>

namespace engine {
class Component;
class GameObject;
} // namespace engine

// The popping dialogs' way in and out: the body bounces in from nothing and shrinks away before the
// panel closes. Real time, so a raised game speed does not hurry the panel.
namespace popbody {

inline constexpr float PopSeconds = 0.5f;

void PopIn(engine::GameObject* body);
// Runs `done` once the body has shrunk (at once without a body); bound to `owner`.
void PopOut(engine::GameObject* body, const engine::Component& owner, std::function<void()> done);

} // namespace popbody
