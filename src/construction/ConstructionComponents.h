#pragma once

namespace construction {

// Makes the construction components known to prefabs under their class names ("GameMap",
// "AirportModuleController", "CameraController"...). Safe to call more than once.
void RegisterComponents();

} // namespace construction
