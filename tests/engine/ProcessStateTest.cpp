/*
 * Changes process-wide settings while one Engine lives, then checks that a second Engine starts
 * from the defaults. The first lives in an inner block, so it is destroyed before the second is
 * built. Assertions inside the block show that the changes took effect; otherwise the later checks
 * could pass without proving anything.
 */
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

// Whatever one engine's user leaves behind in process-wide state is gone for the next engine,
// as it is for the next test of a run in any order.
TEST(EngineProcessState, TheNextEngineStartsAsTheFirstDid) {
    const std::int32_t deviceLanguage = SystemLanguage();
    const Ticks realNow = Clock().Now();
    testsupport::TempDir folder;
    std::filesystem::create_directories(folder.Path() / "Config");
    std::ofstream(folder.Path() / "Config" / "Probe.json") << R"({"left": "behind"})";
    // Declared outside the block because SetClock receives its address, so it outlives the first
    // engine.
    ManualClock stopped{FromCivil({2001, 1, 1, 0, 0, 0})};
    {
        Engine first;
        ui::Screen::SetSize({500, 700});
        ui::Screen::SetSafeArea({{0, 0}, {500, 650}});
        Input::SetMultiTouchEnabled(false);
        Input::InjectPointer(PointerAction::Down, {10, 10});
        // The injected pointer is counted as a touch once a frame has begun.
        Input::BeginFrame();
        ASSERT_EQ(Input::TouchCount(), 1);
        Resources::SetRoot(folder.Path());
        ASSERT_TRUE(Resources::LoadText("Config/Probe"));
        SetClock(&stopped);
        // Picks a language other than the device's, so a leftover override would be noticed.
        SetSystemLanguageOverride(deviceLanguage == 22 ? 10 : 22);
        Application::Options().TargetFrameRate = 30;
        ComponentRegistry::Register<ui::Canvas>("LeftBehind");
        ui::CreateUiObject("Canvas", nullptr)->AddComponent<ui::Canvas>();
        ASSERT_EQ(ui::Canvas::InDrawOrder().size(), 1u);
    }

    Engine second;
    EXPECT_EQ(ui::Screen::Size(), glm::ivec2(1080, 1920));
    EXPECT_EQ(ui::Screen::SafeArea().Size, glm::vec2(1080, 1920));
    // Begins a frame first, so that a pointer event still queued from the first engine would show
    // up as a touch.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_NE(Resources::Root(), folder.Path());
    EXPECT_FALSE(Resources::LoadText("Config/Probe")) << "the first engine's folder and cache are forgotten";
    // The stopped clock would read 2001, well before realNow.
    EXPECT_GE(Clock().Now(), realNow);
    EXPECT_EQ(SystemLanguage(), deviceLanguage);
    EXPECT_EQ(Application::Options().TargetFrameRate, 0);
    EXPECT_TRUE(ui::Canvas::InDrawOrder().empty());
    EXPECT_EQ(ComponentRegistry::Find("LeftBehind"), nullptr);
}
