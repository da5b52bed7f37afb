#pragma once

#include "engine/GameObject.h"
#include "engine/ui/UiRuntime.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "ui/UIBasePanel.h"
#include "ui/UiFixture.h"

#include <glm/vec2.hpp>
#include <ostream>
#include <string>
#include <string_view>

namespace hudtest {

// Stands in for a panel of a later feature: it only keeps the record it was opened with.
class StandInPanel : public corvel::ui::manager::UIBasePanel {};

using testsupport::CaseName;
using testsupport::PrintTo;

// A headless game with the UI runtime at the 1080x1920 reference screen and a resources folder
// whose panel assets a test can replace or take away.
class HudTest : public testsupport::GameTest {
public:
    static constexpr const char* Hud = "Canvas/NormalLayer/UIGamePanel/";

    HudTest();
    ~HudTest() override;

    // Puts a stand-in where a panel's asset is; hides the asset.
    void StandIn(std::string_view panelPath);
    void Missing(std::string_view panelPath);

    // Writes a save with a finished tutorial (plus `record`), starts the game and plays the first
    // frame of the game scene.
    void EnterGame(engine::Json record = engine::Json::object());
    // Plays until the loading cover over the start of the game has gone.
    void PlayPastTheCover();

    void Step(int frames = 1);
    void Tap(glm::vec2 screenPoint);
    void TapObject(std::string_view path);

    static engine::GameObject* HudObject(std::string_view path);
    static bool Shown(std::string_view path);
    // The open panel of that name in a layer of the canvas, or null.
    static corvel::ui::manager::UIBasePanel* Panel(std::string_view layer, std::string_view name);

    testsupport::ResourceOverlay Resources;
    engine::ui::UiRuntime Runtime{m_Engine};
};

} // namespace hudtest
