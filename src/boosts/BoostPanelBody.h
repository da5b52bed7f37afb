#pragma once

#include <functional>

namespace engine {
class Component;
class GameObject;
} // namespace engine

// The opening and closing of a boost panel's body: the banner advert is on while it is open, the
// body bounces in from nothing and shrinks away before the panel closes. Real time, so a raised
// game speed does not hurry the panel.
namespace boosts {

void ShowBody(engine::GameObject* body);
// Runs `closed` once the body has shrunk (at once without a body); bound to `owner`.
void HideBody(engine::GameObject* body, const engine::Component& owner, std::function<void()> closed);

} // namespace boosts
