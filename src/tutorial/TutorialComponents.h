#pragma once

// Registers the tutorial's components for prefabs.
void RegisterTutorialComponents();
