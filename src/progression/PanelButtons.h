#pragma once

#include "engine/Json.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {
class Component;
}

// The progression panels name their buttons in one prefab field, "buttons" (name -> object path).
// Binds each handler to the button its name points at, for as long as `panel` lives; a name the
// field lacks, or a path without a button, is logged and left out.
using NamedHandler = std::pair<std::string_view, std::function<void()>>;
void BindButtons(engine::Component& panel, const engine::Json& buttons,
                 std::initializer_list<NamedHandler> handlers, std::string_view context);
