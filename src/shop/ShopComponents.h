#pragma once

// Makes the shop's components known to the prefab loader.
void RegisterShopComponents();
