#include "BoostTest.h"
#include "core/EventManager.h"
#include "engine/Window.h"
#include "engine/ui/Image.h"
#include "fleet/TestScreenCheck.h"
#include "support/TempDir.h"
#include "ui/UIPanelAttrs.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

using GameDefine::GameProp;
using namespace std::chrono_literals;

namespace {

// Draws every boost panel in a real (offscreen) window in English and in Japanese, and checks that
// each piece lies on the portrait screen and every label holds its text. SKYHUB_SCREENSHOTS names a
// folder to keep the pictures in.
class BoostScreenshot : public boosttest::BoostTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub boosts", 540, 960)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        m_Window.PumpEvents();
        const char* named = std::getenv("SKYHUB_SCREENSHOTS");
        m_Folder = named != nullptr ? std::filesystem::path(named) : m_Temp.Path();
        std::filesystem::create_directories(m_Folder);
        engine::GameObject* sky = engine::ui::CreateUiObject("Sky", Canvas->FindChild("NormalLayer"));
        engine::ui::RectOf(*sky).Stretch();
        sky->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
        SetAmount(GameProp::RewardGoldProp, 420);
        SetAmount(GameProp::DealGoldProp, 180);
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

TEST_F(BoostScreenshot, EveryPanelFitsThePortraitScreenInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIOfflineProfitAttr>(1h + 25min)); },
              std::string("offline_") + suffix);
        Shoot(
            [&] {
                Manager().ShowPanel(
                    std::make_shared<UIVideoProfitAttr>(UpBar->GetComponent<UIFlyPropList>()));
            },
            std::string("profit_boost_") + suffix);
        Shoot([&] { Manager().ShowPanelStack(std::make_shared<UIAddSpeedAttr>([](bool) {})); },
              std::string("speed_up_") + suffix);
        Shoot([&] { Manager().ShowPanelStack(std::make_shared<UIAdditionalPeopleAttr>()); },
              std::string("extra_passengers_") + suffix);
        Shoot([&] { Manager().ShowPanelStack(std::make_shared<UILoanAttr>(UpBar)); },
              std::string("loan_") + suffix);
        Shoot(
            [&] {
                Manager().ShowPanel(
                    std::make_shared<UIVideoProfitAttr>(UpBar->GetComponent<UIFlyPropList>()));
            },
            std::string("profit_boost_") + suffix);
    }
}

} // namespace
