#pragma once

#include <functional>

namespace engine {
class Component;
class GameObject;
} // namespace engine

// The opening and closing motion of a dialog's body: it bounces in from nothing and shrinks away
// before the dialog closes. Real time, so a raised game speed does not hurry the dialog.
namespace panelbody {

void BounceIn(engine::GameObject* body);
// Runs `closed` once the body has shrunk (at once without a body); bound to `owner`.
void ShrinkAway(engine::GameObject* body, const engine::Component& owner, std::function<void()> closed);

} // namespace panelbody
