#pragma once

namespace engine::ui {

// Makes the UI components known to prefabs under their type names ("RectTransform", "Canvas",
// "Image", "Text", "Button"...). Safe to call more than once.
void RegisterUiComponents();

} // namespace engine::ui
