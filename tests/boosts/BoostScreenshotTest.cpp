/*
 * Opens the boost dialogs one after another, once in English and once in Japanese, and passes each
 * to Shoot, which steps the game and has the picture taken and checked. The language suffix in
 * each name keeps the two sets of pictures apart.
 */
#include "PanelScreenshot.h"
#include "core/EventManager.h"
#include "ui/UIPanelAttrs.h"

#include <chrono>
#include <memory>
#include <utility>

using GameDefine::GameProp;
using namespace std::chrono_literals;

namespace {

using BoostScreenshot = boosttest::PanelScreenshot;

TEST_F(BoostScreenshot, EveryPanelFitsThePortraitScreenInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        // The new texts must be loaded before the event goes out, so that whoever refreshes on it
        // reads the new language.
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
        // The callback does nothing, as only the panel's look matters here.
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
