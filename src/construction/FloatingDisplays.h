#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Prefab;
} // namespace engine

// Where the displays that float over the airport (construction countdowns, service bars) are made.
namespace construction {

// Drawn below every panel.
inline constexpr int DisplayCanvasSortingOrder = -1;

// The object the displays of a controller go under: the configured canvas object; else the
// controller's own object when it sits on a canvas; else a screen canvas of its own, made once
// under it.
engine::GameObject& DisplayParent(engine::GameObject& owner, std::string_view canvasPath,
                                  std::string_view context);

// The template of a display: the configured prefab resource, else (also when that resource is
// missing, with a log line) the built-in one given as prefab JSON.
std::shared_ptr<const engine::Prefab> DisplayTemplate(std::string_view path, std::string_view builtInJson,
                                                      std::string_view context);

} // namespace construction
