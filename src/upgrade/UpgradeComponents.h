#pragma once

// Makes the upgrade panel's components known to prefabs under their class names ("UIUpgradePanel",
// "UIUpgradeListItem", "UIUpgradeTipsPanel"...). Safe to call more than once.
void RegisterUpgradeComponents();
