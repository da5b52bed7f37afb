/*
 * Turns the command line into one run of the game and its exit status. main settles the data
 * folder, language, quit signals and setting overrides, loads the play script if there is one,
 * then hands over to a headless run or a windowed one. The headless path leaves the frames to
 * RunSimulation and prints its report; the windowed path owns the frame loop, drawing, pictures
 * and pacing itself. Both share the script runner, which main owns and passes on as a pointer that
 * may be null.
 */
#include "app/CommandLine.h"
#include "app/GameComponents.h"
#include "app/ScriptCheck.h"
#include "app/ScriptRunner.h"
#include "app/Simulation.h"
#include "app/WindowPlacement.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/SaveHealth.h"
#include "data/Settings.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/QuitSignal.h"
#include "engine/Random.h"
#include "engine/SystemLanguage.h"
#include "engine/Window.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRuntime.h"
#include "platform/DesktopNativeSide.h"
#include "platform/Platform.h"
#include "platform/ScriptedNativeSide.h"
#include "screens/GlobalObject.h"
#include "screens/Scenes.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The native side a run talks to, for as long as its engine lives.
class NativeSideScope {
public:
    explicit NativeSideScope(std::unique_ptr<NativeSide> native) {
        Platform::SetNativeSide(std::move(native));
    }
    ~NativeSideScope() { Platform::SetNativeSide(nullptr); }
    // A copy's destructor would take the native side away while the original scope still counts on
    // it.
    NativeSideScope(const NativeSideScope&) = delete;
    NativeSideScope& operator=(const NativeSideScope&) = delete;
};

// Builds without NDEBUG allow debugging whatever the command line says; with NDEBUG it takes the
// command's Debug flag.
bool DebugAllowed([[maybe_unused]] const CommandLine& command) {
#ifndef NDEBUG
    return true;
#else
    return command.Debug;
#endif
}

void ApplySettingOverrides(const CommandLine& command) {
    for (const auto& [key, text] : command.SettingOverrides) {
        // Text that parses as JSON keeps its type, so 4 becomes a number and true a boolean; text
        // that does not parse, such as a bare word, is stored as a string.
        auto value = engine::ParseJson(text);
        Settings::Set(key, value ? std::move(*value) : engine::Json(text));
    }
}

int RunHeadless(const CommandLine& command, ScriptRunner* script) {
    engine::Engine engine;
    auto native = std::make_unique<ScriptedNativeSide>();
    native->Debug = DebugAllowed(command);
    NativeSideScope nativeSide(std::move(native));
    engine::LogInfo(engine::Concat("save folder: ", DataFilePath::SavePathBase()));
    SimulationOptions options;
    options.Seconds = command.SimulateSeconds;
    options.Speed = command.Speed;
    // Autoplay skips the tutorial too, even when the command line did not ask for that.
    options.SkipTutorial = command.SkipTutorial || command.Autoplay;
    options.Autoplay = command.Autoplay;
    options.Seed = command.Seed;
    options.Script = script;
    SimulationReport report = RunSimulation(engine, options);
    std::string summary = command.ReportJson ? engine::WriteJson(report.Values) + "\n" : report.ToText();
    // The report goes out before the exit status is worked out, so a run that ends in failure
    // still gives its figures.
    std::fputs(summary.c_str(), stdout);
    if (script != nullptr && script->Failed()) {
        std::fprintf(stderr, "%s\n", script->Failure().c_str());
        return 1;
    }
    // A script failure is reported ahead of failed save writes, and both take precedence over the
    // signal status below.
    if (int failed = SaveHealth::FailedWrites(); failed > 0) {
        std::fprintf(stderr, "skyhub: %d save write(s) failed this run; see the log above\n", failed);
        return 1;
    }
    // Stopped by a signal: saved as on quit, and the caller learns the run was cut short.
    if (int signal = engine::QuitSignal(); signal != 0) {
        // For example, an interrupt, signal 2, gives 130.
        return 128 + signal;
    }
    return 0;
}

constexpr std::chrono::milliseconds FastForwardDrawInterval{100};

int RunWindow(const CommandLine& command, ScriptRunner* script) {
    // Seeding comes before the engine and the start-up code, so random numbers drawn there already
    // follow the seed.
    if (command.Seed) {
        engine::Random::Seed(*command.Seed);
    }
    engine::Engine engine;
    NativeSideScope nativeSide(std::make_unique<DesktopNativeSide>(DebugAllowed(command)));
    engine::Window window;
    if (!windowplacement::Open(window, command)) {
        return 1;
    }
    window.SetEventListener(engine::Input::ProcessEvent);
    // The 3D scene first, the UI canvases on top of it.
    engine::render::Renderer sceneRenderer;
    sceneRenderer.SetShadowMapSize(static_cast<int>(Settings::GetNumber("Graphics.ShadowMapSize", 0.0)));
    engine.AddSystem(engine::FrameSystem::Phase::Render, &sceneRenderer);
    engine::ui::UiRuntime ui(engine);
    engine.Clock().MaximumDeltaTime = 1.0f / 3.0f;
    engine::AudioDevice::Open();
    // Scenes and components are registered, start-up has run and the tutorial is marked done
    // before the first scene loads. RunSimulation keeps the same order.
    Scenes::Register(engine);
    RegisterGameComponents();
    GlobalObject::OnStartup();
    if (command.SkipTutorial) {
        GlobalData::SkipGuide();
    }
    engine.LoadScene(std::string(Scenes::StartScene));

    // A script run with a screenshot ends with the script; a plain one after --after seconds.
    auto pictureDue = [&](double played) {
        if (!command.ScreenshotFile) {
            return false;
        }
        return script != nullptr
                   ? script->Finished()
                   : played >=
                         command.ScreenshotAfterSeconds.value_or(CommandLine::DefaultScreenshotAfterSeconds);
    };
    // Ends the run from inside the loop. The window's shape is remembered while the window is
    // still open, and a failed script turns any status into 1, which is why the caller below can
    // pass 0 for failure and quit alike.
    auto finish = [&](int status) {
        windowplacement::Remember(window, command);
        engine.NotifyApplicationQuit();
        engine::AudioDevice::Close();
        if (script != nullptr && script->Failed()) {
            std::fprintf(stderr, "%s\n", script->Failure().c_str());
            return 1;
        }
        return status;
    };
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto lastDrawn = last;
    double played = 0.0;
    while (window.PumpEvents()) {
        if (script != nullptr) {
            script->BeforeFrame(engine.Clock().RealtimeSinceStartup);
            // When a screenshot was asked for, a script's quit does not end the loop here; the
            // loop goes on until pictureDue holds. A failure ends it either way.
            if (script->Failed() || (script->QuitAsked() && !command.ScreenshotFile)) {
                return finish(0);
            }
        }
        auto now = Clock::now();
        // A script run carries on in the background, so its timing does not depend on the window's
        // state. Without a script, moving `last` forward keeps the time away out of the next
        // frame's length.
        if (window.IsPaused() && script == nullptr) {
            // In the background the airport stops; the offline offer pays for the time away.
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        double frameSeconds = std::chrono::duration<double>(now - last).count();
        last = now;
        // The start-up fast-forward runs on headless frames, as fast as the machine goes, drawing
        // the loading cover a few times a second: on a slow display it would crawl.
        const bool fastForward = GlobalData::Instance().GameAddSpeedState;
        // While fast-forwarding, a frame is drawn only once 100 ms have passed since the last
        // drawn one. If a step took 1 ms, about one step in a hundred would be drawn.
        const bool draw = !fastForward || now - lastDrawn >= FastForwardDrawInterval;
        if (fastForward) {
            frameSeconds = FixedFrameSeconds;
        }
        if (draw) {
            lastDrawn = now;
        }
        engine.Step(frameSeconds, draw);
        // Counts stepped time rather than wall time: 480 fast-forward frames add 8 seconds towards
        // the screenshot delay, however quickly they ran.
        played += frameSeconds;
        if (engine::Input::GetKeyDown(SDLK_F11)) {
            window.ToggleFullscreen();
        }
        // An undrawn frame has no new picture to save or present, and skipping the pacing below
        // lets the fast-forward run at full speed.
        if (!draw) {
            continue;
        }
        // The back buffer holds the frame just drawn.
        if (script != nullptr && script->WantedShot()) {
            script->ShotTaken(window.SaveScreenshot(*script->WantedShot()));
        }
        // Pictures are taken before Present, since the back buffer's content is no longer certain
        // after a swap.
        if (pictureDue(played)) {
            return finish(window.SaveScreenshot(*command.ScreenshotFile) ? 0 : 1);
        }
        window.Present();
        // The wait is measured from the start of the frame, so the work done counts towards it: at
        // 60 fps a frame that took 10 ms sleeps about 6.7 ms more, and one that took longer than
        // 16.7 ms does not wait. A rate of 0 or less leaves out the sleep.
        if (int fps = engine::Application::Options().TargetFrameRate; fps > 0) {
            std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
        }
    }
    if (script != nullptr) {
        script->Stop("the window was closed before the script ended");
    }
    windowplacement::Remember(window, command);
    engine::AudioDevice::Close();
    if (script != nullptr && script->Failed()) {
        std::fprintf(stderr, "%s\n", script->Failure().c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    // Status 2 marks a mistake in the command line or the play script, found before any run
    // starts; 1 is left for runs that fail.
    if (!command) {
        std::fprintf(stderr, "skyhub: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (command->ShowHelp) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    // The data folder is switched before the overrides and the run, so the save folder they work
    // with is already the chosen one.
    if (command->DataDir) {
        DataFilePath::SetPersistentDataPath(*command->DataDir);
    }
    engine::SetSystemLanguageOverride(command->Language);
    engine::InstallQuitSignals();
    ApplySettingOverrides(*command);
    std::optional<ScriptRunner> script;
    if (command->PlayFile) {
        playscript::Error mistake;
        auto loaded = playscript::Load(*command->PlayFile, mistake);
        if (!loaded) {
            // A mistake tied to a line reads like "file:12: reason"; with no line, the number is
            // left out.
            std::string where =
                *command->PlayFile + (mistake.Line > 0 ? ":" + std::to_string(mistake.Line) : "");
            std::fprintf(stderr, "%s: %s\n", where.c_str(), mistake.Reason.c_str());
            return 2;
        }
        ScriptRunner::Options options;
        options.ShotFolder = command->ShotFolder.value_or("");
        // Headless runs have no window to take a picture from.
        options.CanShoot = !command->Headless;
        script.emplace(std::move(*loaded), *command->PlayFile, std::move(options));
    }
    // The pointer stays valid for the whole run because the optional that holds the runner lives
    // until main returns.
    ScriptRunner* runner = script ? &*script : nullptr;
    return command->Headless ? RunHeadless(*command, runner) : RunWindow(*command, runner);
}
