#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// How the shop writes its prices and counts, and shows them on its labels and icons.
namespace shoptext {

// "$4.99": a store price with two decimals.
std::string Dollars(float price);
// "1,234": a count with thousands separators and no decimals.
std::string Count(std::int64_t count);
// "00:59:59": hours, minutes and seconds with two digits each.
std::string Clock(std::int32_t seconds);
// Shows or hides `object`; nothing without one.
void SetShown(engine::GameObject* object, bool shown);
// Puts the text into the label on `label`; nothing without one.
void Show(engine::GameObject* label, std::string_view text);
// Shows the common-atlas icon of a prop (or "icon_ads" and the like) on the image of `icon`.
void ShowIcon(engine::GameObject* icon, std::string_view sprite);
// The shortage dialog for a price in `prop` that cannot be paid.
void ShowShortage(std::int32_t prop);

} // namespace shoptext
