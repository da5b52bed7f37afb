#pragma once

// Makes the fleet's components known to prefabs and scenes under their class names
// ("UIAirportTime", "UIPlaneFlyGoldTips", "UI3DModule"...). Safe to call more than once.
void RegisterFleetComponents();
