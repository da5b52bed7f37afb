/*
 * Runs a construction with a countdown display and checks what the player would see, from the
 * order to the end of the build. Each test puts a UIModuleBuildTimeController in the scene first,
 * then saves a running construction, and only then calls Init on the module's controller, which
 * makes the display appear. One test supplies the canvas and a template; the other leaves both out
 * and expects a fallback canvas with differently named children.
 */
#include "ConstructionFixture.h"
#include "construction/AirportModuleController.h"
#include "construction/GameBuildTime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;

constexpr const char* CountdownCanvas = R"({"name": "Canvas",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "BuildTimes", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "UIModuleBuildTimeController", "m_BuildTimeTemplate": "ConstructionTest/UI/BuildTime"}]}]})";

TEST_F(ConstructionTest, ACountdownFloatsOverTheSiteUntilTheConstructionEnds) {
    engine::Camera* camera = AddTopCamera(0.0f, 0.0f, 10.0f)->GetComponent<engine::Camera>();
    engine::GameObject* displays =
        Spawn(CountdownCanvas, engine::GameObject::Create("Screen"))->FindChild("BuildTimes");
    Step();
    // The table gives the restaurant's first construction 60 seconds.
    StartConstruction(AirportModule::RestaurantModule, 60);
    AirportModuleController* controller = AddController(AirportModule::RestaurantModule, "Restaurant");
    controller->Init();

    // The count is asserted, not just expected, because the next line indexes the first child.
    ASSERT_EQ(displays->Children().size(), 1u);
    engine::GameObject* display = displays->Children()[0];
    auto* countdown = display->GetComponent<GameBuildTime>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->MaxTime(), 60);
    auto* text = display->FindChild("Time")->GetComponent<engine::ui::Text>();
    auto* bar = display->FindChild("Bar")->GetComponent<engine::ui::Image>();
    // At exactly 60 seconds the text holds the minutes alone, and the trailing space is part of
    // the string compared.
    EXPECT_EQ(text->GetText(), "1m ");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);

    // 15 of the 60 seconds are gone, so 45 remain and the bar is at 15 / 60 = 0.25: the text
    // counts down while the bar fills up.
    PlayQuarters(15.0);
    EXPECT_EQ(text->GetText(), "45s");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    const glm::vec3 site = controller->BuildFlag()->FindChild("BuildingTimeUIPos")->Position();
    EXPECT_NEAR(
        glm::distance(engine::ui::ScreenCenterOf(*display), glm::vec2(camera->WorldToScreenPoint(site))),
        0.0f, 0.5f);

    // 15 + 46 = 61 seconds in total, one past the end, so the level has risen and the display is
    // gone.
    PlayQuarters(46.0);
    EXPECT_EQ(Level(AirportModule::RestaurantModule), 1);
    EXPECT_TRUE(displays->Children().empty());
}

// As the game scene has it: the controller on a plain object, with no canvas or template of its own.
TEST_F(ConstructionTest, WithoutACanvasOrTemplateTheCountdownMakesItsOwn) {
    AddTopCamera(0.0f, 0.0f, 10.0f);
    engine::GameObject* controller =
        Spawn(R"({"name": "Controllers", "components": [{"type": "UIModuleBuildTimeController"}]})");
    StartConstruction(AirportModule::ToiletModule, 30);
    AddController(AirportModule::ToiletModule, "")->Init();

    engine::GameObject* canvas = controller->FindChild("DisplayCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::ui::Canvas>()->SortingOrder(), -1) << "below the panels";
    ASSERT_EQ(canvas->Children().size(), 1u);
    engine::GameObject* display = canvas->Children()[0];
    ASSERT_NE(display->GetComponent<GameBuildTime>(), nullptr);
    PlayQuarters(10.0);
    EXPECT_EQ(display->FindChild("Time")->GetComponent<engine::ui::Text>()->GetText(), "20s");
    // The bar shows the elapsed share, 10 of 30 seconds, whereas the text above shows the 20 that
    // remain.
    EXPECT_NEAR(display->FindChild("Progress/Fill")->GetComponent<engine::ui::Image>()->FillAmount(),
                1.0f / 3.0f, 1e-5f);
}

} // namespace
} // namespace constructiontest
