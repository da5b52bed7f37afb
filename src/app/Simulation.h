#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GlobalData;
class ScriptRunner;
namespace engine {
class Engine;
}

// The length of a frame not paced by a display: every headless frame, and in a window the frames of
// the start-up fast-forward, so that it takes as many frames on any machine.
inline constexpr double FixedFrameSeconds = 1.0 / 60.0;

// Runs the airport without a window, as fast as the machine allows: the same game, stepped
// 60 frames per simulated second. Used by --simulate, benchmarks and balance checks.
struct SimulationOptions {
    // How long to run; with a script and no time, until the script ends.
    std::optional<double> Seconds;
    // The engine's time scale while simulating.
    float Speed = 1.0f;
    // Marks the tutorial done first, as the debug tools' shortcut does.
    bool SkipTutorial = false;
    // Makes the run repeatable: the same save, seed and duration give the same report and save.
    std::optional<std::uint64_t> Seed;
    // A play script to run. The game then starts at its start scene, as the program does, with
    // the canvases laid out and taking taps. The run stops early when the script fails or quits.
    ScriptRunner* Script = nullptr;
    // A greedy player plays the run (see AutoPlayer); its timeline goes into the report.
    bool Autoplay = false;
};

// What happened, as one JSON object whose keys the subsystems extend.
struct SimulationReport {
    engine::Json Values = engine::Json::object();
    std::string ToText() const;
};

// Parses "90s", "10m", "2h" (a bare number is seconds); nullopt for anything else.
std::optional<double> ParseDuration(std::string_view text);

// Starts the game in `engine` (start-up, game scene), simulates, saves as on quit and reports.
// The device clock moves with the simulated frames (countdowns run on simulated time) and is put
// back afterwards. Without a seed it starts at the current time; with one, at the moment the save
// was left (a fixed moment for a save that never was), and no network time is asked for.
SimulationReport RunSimulation(engine::Engine& engine, const SimulationOptions& options);
