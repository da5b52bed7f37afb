#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// How the shop writes its prices and counts.
namespace shoptext {

// "$4.99": a store price with two decimals.
std::string Dollars(float price);
// Puts the text into the label on `label`; nothing without one.
void Show(engine::GameObject* label, std::string_view text);

} // namespace shoptext
