#pragma once

#include "BoostTest.h"
#include "engine/ui/Image.h"
#include "support/DialogShot.h"

#include <functional>
#include <string>
#include <string_view>

namespace boosttest {

// Draws dialogs in a real (offscreen) window over a sky and checks that each piece lies on the
// portrait screen and every label holds its text. SKYHUB_SCREENSHOTS names a folder to keep the
// pictures in.
class PanelScreenshot : public BoostTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub panels")) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        engine::GameObject* sky = engine::ui::CreateUiObject("Sky", Canvas->FindChild("NormalLayer"));
        engine::ui::RectOf(*sky).Stretch();
        sky->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
        SetAmount(GameDefine::GameProp::RewardGoldProp, 420);
        SetAmount(GameDefine::GameProp::DealGoldProp, 180);
    }

    // `layer` is the canvas layer the panel opens on (the debug tools open above the guide).
    void Shoot(const std::function<void()>& open, const std::string& name,
               std::string_view layer = "DialogLayer") {
        open();
        Step(0.8);
        testsupport::ShootDialogs(m_Window, name, layer);
        Step(0.1);
    }

    testsupport::ScreenshotWindow m_Window;
};

} // namespace boosttest
