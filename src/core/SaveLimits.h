#pragma once

class GlobalData;

// Puts the values of freshly read saves back inside what the tables allow, with a log line for
// each: a level below 0 or above its part's MaxLevel, a construction state that does not exist,
// a tutorial step past the last one. A hand-edited or damaged value must not quietly break the
// airport (a level above the top stops the spawns) nor overflow when the game counts on from it.
// Runs once the balance and text tables are read.
void ClampLoadedSaves(GlobalData& data);
