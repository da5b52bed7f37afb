#pragma once

#include <string_view>

namespace engine {
class Component;
class GameObject;
} // namespace engine

// The HUD's sliding boost offers move along x by their own width: out to catch the eye (with the
// cash hint sound, reporting the impression once there), back in to rest.
namespace boosts {

void SlideOutOffer(engine::GameObject& offer, const engine::Component& owner, std::string_view impressionKey);
void SlideInOffer(engine::GameObject& offer);

} // namespace boosts
