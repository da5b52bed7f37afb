#pragma once

#include "BoostTest.h"
#include "engine/Window.h"
#include "engine/ui/Image.h"
#include "fleet/TestScreenCheck.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace boosttest {

// Draws dialogs in a real (offscreen) window and checks that each piece lies on the portrait screen
// and every label holds its text. SKYHUB_SCREENSHOTS names a
// folder to keep the pictures in.
class PanelScreenshot : public BoostTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub panels", 540, 960)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        m_Window.PumpEvents();
        const char* named = std::getenv("SKYHUB_SCREENSHOTS");
        m_Folder = named != nullptr ? std::filesystem::path(named) : m_Temp.Path();
        std::filesystem::create_directories(m_Folder);
        engine::GameObject* sky = engine::ui::CreateUiObject("Sky", Canvas->FindChild("NormalLayer"));
        engine::ui::RectOf(*sky).Stretch();
        sky->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
        SetAmount(GameDefine::GameProp::RewardGoldProp, 420);
        SetAmount(GameDefine::GameProp::DealGoldProp, 180);
    }

    void Shoot(const std::function<void()>& open, const std::string& name) {
        open();
        Step(0.8);
        const std::filesystem::path file = m_Folder / (name + ".png");
        EXPECT_TRUE(m_Window.SaveScreenshot(file));
        engine::GameObject* dialogs = engine::GameObject::Find("Canvas/DialogLayer");
        ASSERT_NE(dialogs, nullptr);
        fleettest::ExpectOnScreenAndLegible(*dialogs, name);
        for (engine::GameObject* panel : std::vector(dialogs->Children())) {
            engine::GameObject::Destroy(panel);
        }
        Manager().PanelManager().CloseAllPanel();
        Step(0.1);
    }

    engine::Window m_Window;
    testsupport::TempDir m_Temp;
    std::filesystem::path m_Folder;
};

} // namespace boosttest
