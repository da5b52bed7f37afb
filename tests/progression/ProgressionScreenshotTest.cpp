/*
 * Goes through the languages one by one and hands Shoot a function that brings up a panel, with a
 * picture name ending in the language's suffix. The settings and rating panels are shot a second
 * time in a further state, reached by calling their button handlers once they are open. The save
 * is given a few tasks beforehand, so that the task panel has rows to lay out.
 */
#include "boosts/PanelScreenshot.h"
#include "core/EventManager.h"
#include "progression/UIRateUsPanel.h"
#include "progression/UISettingPanel.h"
#include "ui/UIPanelAttrs.h"

#include <memory>
#include <utility>

namespace {

// Draws every progression panel in a real (offscreen) window in English, Japanese and Russian, and
// checks that each piece lies on the portrait screen and every label holds its text.
// SKYHUB_SCREENSHOTS names a folder to keep the pictures in.
class ProgressionScreenshot : public boosttest::PanelScreenshot {
protected:
    // The tasks are built from the loaded tables and stored in the save, so the base must have set
    // up both before.
    void SetUp() override {
        PanelScreenshot::SetUp();
        SaveSomeTasks();
    }

    static void SaveSomeTasks() {
        const auto& table = GlobalData::Instance().TaskConfig.GetData();
        std::vector<RecordSaveData::TaskData> tasks;
        // At most three tasks, and fewer when the table is shorter, so the index stays in range.
        for (std::size_t i = 0; i < 3 && i < table.size(); ++i) {
            RecordSaveData::TaskData task;
            task.id = table[i].TaskId;
            task.Success = i == 0;
            const std::int32_t target = GlobalData::Instance().TaskConfig.GetTaskMax(task.id);
            // The first task has its full count and the others half, rounded down: a target of 5
            // gives 2. The picture thus shows finished and unfinished rows together.
            task.Times = Decimal(i == 0 ? target : target / 2);
            tasks.push_back(task);
        }
        Save().Data().TaskList = tasks;
    }
};

TEST_F(ProgressionScreenshot, EveryPanelFitsThePortraitScreenInEnglishJapaneseAndRussian) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}, std::pair{30, "ru"}}) {
        SCOPED_TRACE(suffix);
        // The tables are read before the event is sent, because listeners fetch their texts when
        // it arrives; the other way round they would take those of the previous language.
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
                // The dialog must be up before its component can be fetched for the handler call.
                Step(0.6);
                Dialog("UISettingPanel")->GetComponent<UISettingPanel>()->OnClickedLanguageBtn();
            },
            std::string("languages_") + suffix);
        Shoot(
            [&] { Manager().ShowPanel(std::make_shared<UIFundAttr>(UpBar->GetComponent<UIFlyPropList>())); },
            std::string("fund_") + suffix);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIGameAnalyticsAttr>()); },
              std::string("statistics_") + suffix);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIRateUsAttr>()); },
              std::string("rateus_") + suffix);
        Shoot(
            [&] {
                Manager().ShowPanel(std::make_shared<UIRateUsAttr>());
                Step(0.6);
                Dialog("UIRateUsPanel")->GetComponent<UIRateUsPanel>()->OnClickedLikeBtn();
            },
            std::string("rateus_stars_") + suffix);
        // This panel hangs under GuideLayer, so Shoot is told the layer; the other calls leave it
        // at its default.
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIDebugAttr>()); }, std::string("debug_") + suffix,
              "GuideLayer");
    }
}

} // namespace
