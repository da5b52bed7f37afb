#pragma once

// Makes every component of the game known to prefabs and scenes under its class name, so the
// scene resources can be instantiated. Called once at start-up; safe to call again.
void RegisterGameComponents();
