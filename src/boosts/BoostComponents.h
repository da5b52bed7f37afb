#pragma once

// Registers the boost panels and the HUD's boost offers for prefabs.
void RegisterBoostComponents();
