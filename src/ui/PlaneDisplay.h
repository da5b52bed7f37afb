#pragma once

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// How a plane is drawn wherever it appears (the fleet screens, the shop's reveal): its sprites
// from the plane atlas and its name in its grade's colours.
namespace planedisplay {

// A sprite of the plane atlas ("101", "Grade2_0", "3_1"); native size when asked. No sprite hides
// nothing: the image shows empty.
void SetPlaneSprite(engine::ui::Image* image, const std::string& name, bool nativeSize = false);
// A plane's name: its language text, or its id when the table lacks it, drawn white at the top and
// in the grade's colour at the bottom (green, blue, orange).
void ShowPlaneName(engine::ui::Text* text, std::int32_t planeId);

} // namespace planedisplay
