#pragma once

// Registers the task, fund, statistics, settings, rate-us and debug panels with the component
// registry so their prefabs can name them.
void RegisterProgressionComponents();
