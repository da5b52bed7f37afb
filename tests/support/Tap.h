#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <glm/vec2.hpp>

namespace testsupport {

// The first finger down and up at a screen point through the input queue, a frame of `frame`
// seconds each, as a player's tap reaches the game.
void Tap(engine::Engine& engine, glm::vec2 screenPoint, double frame = 1.0 / 60.0);
// The same at the centre of an object (a button); fails the test when the object is missing.
void TapObject(engine::Engine& engine, const engine::GameObject* object, double frame = 1.0 / 60.0);

} // namespace testsupport
