#pragma once

#include "app/PlayScript.h"
#include "engine/Json.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

// Plays a script against the running game, one line after another, between frames: taps, drags
// and the wheel go in through the input queue (so the event system and the 3D tap handler decide
// what is hit, as for a player's finger), expectations read the live scene and records. The
// program calls BeforeFrame before every frame it steps.
class ScriptRunner {
public:
    struct Options {
        // Where relative shot files go; the current folder when empty.
        std::filesystem::path ShotFolder;
        // Off in a headless run: shot lines are logged and skipped.
        bool CanShoot = false;
    };

    ScriptRunner(playscript::Script script, std::string name, Options options);

    // Plays the lines due now; `now` is the program's clock (unscaled seconds since start-up).
    void BeforeFrame(double now);

    // The picture a shot line waits for: the program writes the frame it just drew there and
    // tells whether that worked.
    const std::optional<std::filesystem::path>& WantedShot() const { return m_WantedShot; }
    void ShotTaken(bool written);

    // Stops a run that ended before the script did (the simulated time ran out, the window was
    // closed); counts as a failure at the current line.
    void Stop(const std::string& reason);

    // Every line done, a quit line reached, or a failure.
    bool Finished() const { return m_Failed || m_Quit || m_Next >= m_Script.Commands.size(); }
    bool Failed() const { return m_Failed; }
    bool QuitAsked() const { return m_Quit; }
    // "NAME:LINE: COMMAND: what went wrong", after a failure.
    const std::string& Failure() const { return m_Failure; }
    // {"lines": commands in the script, "done": commands completed, "failed_line": line or null}.
    engine::Json Report() const;

private:
    enum class Step { Done, Pending, Failed };

    Step Run(const playscript::Action& action, double now);
    Step RunTap(const playscript::TapObject& tap);
    Step RunPart(const playscript::TapPart& part);
    Step Press(glm::vec2 screenPoint);
    Step RunDrag(const playscript::Drag& drag, double now);
    Step RunExpect(const playscript::ExpectObject& expect);
    Step RunExpect(const playscript::ExpectSave& expect);
    Step RunShot(const playscript::Shot& shot);
    Step RunOpen(const playscript::Open& open);
    static void RunLanguage(std::int32_t language);

    Step Fail(std::string reason);
    void Warn(const std::string& text) const;
    std::string Where() const;

    playscript::Script m_Script;
    std::string m_Name;
    Options m_Options;
    std::size_t m_Next = 0;
    std::optional<double> m_StartedAt;
    // Progress within the current line: its phase, when it began, the screen point it presses.
    int m_Phase = 0;
    double m_PhaseStart = 0.0;
    glm::vec2 m_Point{0.0f};
    std::optional<std::filesystem::path> m_WantedShot;
    std::optional<bool> m_ShotWritten;
    bool m_Failed = false;
    bool m_Quit = false;
    std::string m_Failure;
};
