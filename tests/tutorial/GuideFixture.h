#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/UiRuntime.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"
#include "support/ScreenshotWindow.h"
#include "tutorial/UIGuidePanel.h"

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tutorialtest {

// A new game on the shipped airport: the game screen opens the tutorial at its first step. Taps
// go through the input as a finger's would, so they reach whatever is on top at that point.
class GuideFixture : public testsupport::GameTest {
public:
    // Drawn in a real (offscreen) window: the airport and the canvases over it.
    struct Drawn {
        testsupport::ScreenshotWindow Window;
        engine::render::Renderer Scene;
        bool Opened = false;
    };

protected:
    // The save files of a game, by name.
    using SaveFiles = std::map<std::string, std::string, std::less<>>;

    // `dialogueTable`: a step table to play instead of the shipped one.
    explicit GuideFixture(const std::string& dialogueTable = {});
    // A game started again from the saves another run left.
    explicit GuideFixture(const SaveFiles& saves);
    explicit GuideFixture(std::unique_ptr<Drawn> drawn);
    ~GuideFixture() override;

    void Begin();
    static UIGuidePanel* Panel();
    static std::int32_t GuideIndex();
    // The kind of the step being played, or -100 when no step plays.
    static std::int32_t Kind();
    // A finger down and up at a screen point, a frame each.
    void Tap(glm::vec2 screenPoint);
    // A tap in the middle of a UI object's rectangle on the screen.
    void TapObject(std::string_view path);
    // Waits (up to `seconds`) for the step's delay to pass.
    void WaitUntilShown(double seconds = 5.0);
    // Answers the step on screen as a player would: taps the dialogue (once to finish the typing,
    // once to go on), the tap catcher, or nothing while the game is to report; then plays a frame.
    void Answer();
    // Answers steps until the tutorial closes or `seconds` of play have passed.
    void PlayTutorial(double seconds);
    // Answers steps until the tutorial reaches `step`.
    void PlayTutorialTo(std::int32_t step, double seconds = 600.0);
    // The save files as they stand on disk once the queued saves have landed.
    SaveFiles SavedFiles() const;

    testsupport::ResourceOverlay m_Resources;
    // Before the canvases, so the airport is drawn under them.
    std::unique_ptr<Drawn> m_Drawn;
    engine::ui::UiRuntime m_Runtime{m_Engine};
};

} // namespace tutorialtest
