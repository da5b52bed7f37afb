#include "boosts/BoostTest.h"
#include "core/EventManager.h"
#include "engine/ui/Image.h"
#include "progression/UISettingPanel.h"
#include "support/DialogShot.h"
#include "ui/UIPanelAttrs.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

// Draws every progression panel in a real (offscreen) window in English, Japanese and Russian, and
// checks that each piece lies on the portrait screen and every label holds its text.
// SKYHUB_SCREENSHOTS names a folder to keep the pictures in.
class ProgressionScreenshot : public boosttest::BoostTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub progression")) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        engine::GameObject* sky = engine::ui::CreateUiObject("Sky", Canvas->FindChild("NormalLayer"));
        engine::ui::RectOf(*sky).Stretch();
        sky->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
        SaveSomeTasks();
    }

    static void SaveSomeTasks() {
        const auto& table = GlobalData::Instance().TaskConfig.GetData();
        std::vector<RecordSaveData::TaskData> tasks;
        for (std::size_t i = 0; i < 3 && i < table.size(); ++i) {
            RecordSaveData::TaskData task;
            task.id = table[i].TaskId;
            task.Success = i == 0;
            const std::int32_t target = GlobalData::Instance().TaskConfig.GetTaskMax(task.id);
            task.Times = Decimal(i == 0 ? target : target / 2);
            tasks.push_back(task);
        }
        Save().Data().TaskList = tasks;
    }

    void Shoot(const std::function<void()>& open, const std::string& name) {
        open();
        Step(0.8);
        testsupport::ShootDialogs(m_Window, name);
        Step(0.1);
    }

    testsupport::ScreenshotWindow m_Window;
};

TEST_F(ProgressionScreenshot, EveryPanelFitsThePortraitScreenInEnglishJapaneseAndRussian) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}, std::pair{30, "ru"}}) {
        SCOPED_TRACE(suffix);
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
        Shoot(
            [&] { Manager().ShowPanel(std::make_shared<UITaskAttr>(UpBar->GetComponent<UIFlyPropList>())); },
            std::string("tasks_") + suffix);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UISettingAttr>()); },
              std::string("settings_") + suffix);
        Shoot(
            [&] {
                Manager().ShowPanel(std::make_shared<UISettingAttr>());
                Step(0.6);
                Dialog("UISettingPanel")->GetComponent<UISettingPanel>()->OnClickedLanguageBtn();
            },
            std::string("languages_") + suffix);
    }
}

} // namespace
