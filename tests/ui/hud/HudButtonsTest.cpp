/*
 * Checks the HUD against a running game: which panel a tap opens and with what data, what happens
 * when a panel is unavailable, which gift is offered, how saved amounts are printed and where
 * rewards fly. Tables of cases drive the parameterised tests, while single situations have tests
 * of their own. Panel setup and save data go in before EnterGame, and taps come after
 * PlayPastTheCover. A count of short notices, shared by the tests and reset by the fixture, tells
 * a real opening from the fallback.
 */
#include "HudTest.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/GameScene.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "upgrade/UIUpgradePanel.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using hudtest::CaseName;
using hudtest::HudTest;
using hudtest::PrintTo;

// Lives outside the fixture because the handler is a plain function with no object to write to.
// Tests in one process share it, hence the reset in the constructor.
int g_ShortTips = 0;
void CountShortTips(const std::any&) {
    ++g_ShortTips;
}

class HudButtons : public HudTest {
protected:
    HudButtons() {
        g_ShortTips = 0;
        EventManager::Add(GameDefine::ShowShortTipsEvent, EventHandler::Of(&CountShortTips));
    }
    // Removes the handler that the constructor added. Left registered, it could sit beside the
    // next test's own, and one notice would then count as two.
    ~HudButtons() override {
        EventManager::Remove(GameDefine::ShowShortTipsEvent, EventHandler::Of(&CountShortTips));
    }

    static UIFlyPropList* HudFlyPropList() { return HudObject("UpBar")->GetComponent<UIFlyPropList>(); }
};

// What a button hands its panel.
enum class Data { None, Page0, Page1, FlyPropList };

// Button is relative to the HUD root, while PanelPath is the panel's full path, whose last segment
// is also the name the panel is looked up by.
struct ButtonCase {
    const char* Name;
    const char* Button;
    std::string_view PanelPath;
    Data Expected;
};

class EveryHudButton : public HudButtons, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EveryHudButton, OpensItsPanelPlainlyWithItsData) {
    const ButtonCase& c = GetParam();
    StandIn(c.PanelPath);
    EnterGame();
    PlayPastTheCover();
    TapObject(std::string(HudTest::Hud) + c.Button);

    // Keeps what follows the last slash, so "A/B/UIShopPanel" gives "UIShopPanel". Without a
    // slash, rfind returns npos, npos + 1 wraps to 0 and the entire path is kept.
    const std::string name(c.PanelPath.substr(c.PanelPath.rfind('/') + 1));
    auto* panel = Panel("DialogLayer", name);
    ASSERT_NE(panel, nullptr) << name;
    ASSERT_NE(panel->PanelAttr(), nullptr);
    EXPECT_EQ(panel->PanelAttr()->Path(), c.PanelPath);
    EXPECT_EQ(panel->PanelManager(), nullptr);
    switch (c.Expected) {
    case Data::None:
        EXPECT_FALSE(panel->PanelAttr()->Data().has_value());
        break;
    case Data::Page0:
    case Data::Page1: {
        // The pointer is asserted before it is read, so a panel opened with no page fails here
        // instead of crashing. Page0 then expects 0 and Page1 expects 1.
        const auto* page = panel->PanelAttr()->DataAs<std::int32_t>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(*page, c.Expected == Data::Page0 ? 0 : 1);
        break;
    }
    case Data::FlyPropList: {
        const auto* list = panel->PanelAttr()->DataAs<UIFlyPropList*>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(*list, HudFlyPropList());
        // Two null pointers would pass the equality check above, so the list must also be shown to
        // exist.
        EXPECT_NE(*list, nullptr);
        break;
    }
    }
    // A tap that fell back to the short notice would have raised the count to 1.
    EXPECT_EQ(g_ShortTips, 0);
}

// Shop and BuyGems open the same path and differ only in the page, 0 against 1, so the data check
// is what tells these two buttons apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryHudButton,
    ::testing::Values(
        ButtonCase{"Shop", "MenuRightUp/ShopBtn", UIShopAttr::Path, Data::Page0},
        ButtonCase{"BuyGems", "UpBar/GemCount/BuyGemsBtn", UIShopAttr::Path, Data::Page1},
        ButtonCase{"Tasks", "MenuRightUp/TaskBtn", UITaskAttr::Path, Data::FlyPropList},
        ButtonCase{"Fund", "MenuRightUp/FundBtn", UIFundAttr::Path, Data::FlyPropList},
        ButtonCase{"AdsProfit", "MenuLeft/VideoProfitRoot/VideoProfitBtn", UIVideoProfitAttr::Path,
                   Data::FlyPropList},
        ButtonCase{"Gift", "MenuLeft/GiftBtn", UINewGiftAttr::Path, Data::None},
        ButtonCase{"Statistics", "MenuLeft/AnalyticsBtn", UIGameAnalyticsAttr::Path, Data::None},
        ButtonCase{"PlaneList", "DownBar/Buttons/PlaneListBtn", UIPlaneListAttr::Path, Data::None},
        ButtonCase{"Routes", "DownBar/Buttons/PlaneLinesBtn", UIPlaneLinesAttr::Path, Data::None},
        ButtonCase{"Timetable", "DownBar/Buttons/PlaneBtn", UIPlaneTimeTableAttr::Path, Data::None},
        ButtonCase{"Settings", "DownBar/Buttons/SettingBtn", UISettingAttr::Path, Data::None}),
    CaseName());

TEST_F(HudButtons, AButtonWhosePanelIsNotInTheGameYetShowsTheShortNotice) {
    Missing(UIPlaneListAttr::Path);
    EnterGame();
    PlayPastTheCover();
    // The notice panel is already there before the tap, only inactive. Its presence therefore
    // proves nothing, and the test compares its active flag before and after.
    ASSERT_NE(Panel("LoadLayer", "UIShortTipsPanel"), nullptr);
    EXPECT_FALSE(Panel("LoadLayer", "UIShortTipsPanel")->Owner()->ActiveSelf());

    TapObject(std::string(Hud) + "DownBar/Buttons/PlaneListBtn");
    EXPECT_EQ(g_ShortTips, 1);
    EXPECT_EQ(Panel("DialogLayer", "UIPlaneListPanel"), nullptr);
    EXPECT_TRUE(Panel("LoadLayer", "UIShortTipsPanel")->Owner()->ActiveSelf());
}

TEST_F(HudButtons, WithoutAnUpgradePanelTheMenuStaysAndTheSameModuleCanBeTriedAgain) {
    Missing(UIUpgradeAttr::Path);
    EnterGame();
    auto* screen = engine::GameObject::Find("MainScreen")->GetComponent<GameScene>();
    CameraTargetData shops{{GameDefine::AirportModule::SupermarketModule, 0, 0}, {}, 0.0f};
    // The event is sent directly instead of through a tap, so this test has no need to play past
    // the cover first.
    EventManager::Send(GameDefine::OpenUpgradeUiEvent, shops);
    EXPECT_EQ(HudObject("MenuRightUp")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f);
    // Only one request is sent here; that the same module can be tried again rests on the mode
    // being NullModule afterwards and not SupermarketModule.
    EXPECT_EQ(screen->AirportMode(), GameDefine::AirportModule::NullModule);
    EXPECT_EQ(g_ShortTips, 1);
}

TEST_F(HudButtons, TheRequirementBannerLeavesTheSideButtonsBesideTheSheetClear) {
    EnterGame();
    PlayPastTheCover();
    // Only the banner's place is in question here (which parts wait for what is the upgrade tests'
    // matter): the sheet is opened and its banner shown as it is for an unmet requirement.
    const AirportPartData counter{GameDefine::AirportModule::TicketModule, 1, 0};
    ASSERT_NE(corvel::ui::manager::UIManager::Instance()->ShowPanel(std::make_shared<UIUpgradeAttr>(counter)),
              nullptr);
    Step(60);
    auto* sheet = dynamic_cast<UIUpgradePanel*>(Panel("DialogLayer", "UIUpgradePanel"));
    ASSERT_NE(sheet, nullptr);
    sheet->Demand()->SetActive(true);
    // Forces full size, because a banner still scaled down would have a smaller screen rectangle
    // and could miss an overlap that players would see.
    sheet->Demand()->SetLocalScale(glm::vec3(1.0f));
    Step();
    engine::GameObject* banner = sheet->Demand()->FindChild("Back");
    ASSERT_NE(banner, nullptr);
    const engine::ui::Rect bannerBox = engine::ui::RectOf(*banner).ScreenRect();
    int checked = 0;
    for (const char* side : {"MenuLeft", "MenuRightUp"}) {
        const auto* group = HudObject(side)->GetComponent<engine::ui::CanvasGroup>();
        // A group faded out completely cannot be seen under the banner, so it is skipped. A group
        // without a CanvasGroup counts as visible and is checked.
        if (group != nullptr && group->Alpha() == 0.0f) {
            continue;
        }
        std::vector<engine::ui::Graphic*> graphics;
        HudObject(side)->GetComponentsInChildren(graphics);
        for (const engine::ui::Graphic* graphic : graphics) {
            if (!graphic->Owner()->ActiveInHierarchy()) {
                continue;
            }
            ++checked;
            const engine::ui::Rect box = graphic->Rect().ScreenRect();
            // Two boxes are apart when one ends before the other begins on at least one axis.
            // Touching edges are allowed: with a banner starting at x = 100, a box ending at 100
            // passes, while one ending at 101 needs the y axis to separate them.
            const bool apart = box.Max().x <= bannerBox.Min.x || bannerBox.Max().x <= box.Min.x ||
                               box.Max().y <= bannerBox.Min.y || bannerBox.Max().y <= box.Min.y;
            EXPECT_TRUE(apart) << side << "/" << graphic->Owner()->Name() << " lies under the banner";
        }
    }
    // Had both groups been faded or empty, the loop would have compared nothing and passed; this
    // makes sure that at least one graphic was measured.
    EXPECT_GT(checked, 0);
}

// Bought is indexed by gift id, 0 to 2, and Opens is empty when no gift is left to offer.
struct GiftCase {
    const char* Name;
    bool Bought[3];
    std::optional<std::string_view> Opens;
};

class GiftButton : public HudButtons, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftButton, OffersTheFirstGiftNotYetBoughtAndGoesAwayWhenAllAre) {
    const GiftCase& c = GetParam();
    // All three panels are prepared in every case, so a wrong choice is free to open its own panel
    // and be caught by name.
    for (std::string_view path : {UINewGiftAttr::Path, UIAdvancedGiftAttr::Path, UIMasterGiftAttr::Path}) {
        StandIn(path);
    }
    engine::Json gifts = engine::Json::array();
    for (int id = 0; id < 3; ++id) {
        gifts.push_back({{"Id", id}, {"IsBuy", c.Bought[id]}});
    }
    EnterGame({{"ShopGiftList", gifts}});
    EXPECT_EQ(Shown("MenuLeft/GiftBtn"), c.Opens.has_value());
    // With everything bought the button is expected to be hidden, so there is nothing to tap and
    // the case ends here.
    if (!c.Opens) {
        return;
    }
    PlayPastTheCover();
    TapObject(std::string(Hud) + "MenuLeft/GiftBtn");
    const std::string name(c.Opens->substr(c.Opens->rfind('/') + 1));
    ASSERT_NE(Panel("DialogLayer", name), nullptr) << name;
    EXPECT_EQ(Panel("DialogLayer", name)->PanelAttr()->Path(), *c.Opens);
    // The right panel being open does not rule out a second one; a single child in the layer does.
    EXPECT_EQ(engine::GameObject::Find("Canvas/DialogLayer")->Children().size(), 1u);
}

// OnlyTheMiddleOneLeft separates finding the first unbought gift from counting purchases. Two are
// bought, as in TwoBought, yet the flags true, false, true must lead to the gift with id 1 and not
// to the one with id 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GiftButton,
    ::testing::Values(GiftCase{"NoneBought", {false, false, false}, UINewGiftAttr::Path},
                      GiftCase{"StarterBought", {true, false, false}, UIAdvancedGiftAttr::Path},
                      GiftCase{"TwoBought", {true, true, false}, UIMasterGiftAttr::Path},
                      GiftCase{"OnlyTheMiddleOneLeft", {true, false, true}, UIAdvancedGiftAttr::Path},
                      GiftCase{"AllBought", {true, true, true}, std::nullopt}),
    CaseName());

// Amount is JSON text, parsed when the save is built, so a case controls how the number is written
// there: 1234567.0 with a fraction part, 2500 without.
struct CounterCase {
    const char* Name;
    const char* Counter;
    std::int32_t Prop;
    const char* Amount;
    const char* Shown;
};

class HudCounter : public HudTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(HudCounter, ShowsItsPropFromTheSave) {
    const CounterCase& c = GetParam();
    EnterGame({{"GamePropList", {{{"Id", c.Prop}, {"Count", engine::ParseJson(c.Amount).value()}}}}});
    EXPECT_EQ(HudObject(std::string(c.Counter) + "/Count")->GetComponent<engine::ui::Text>()->GetText(),
              c.Shown);
}

// Gold, gems and flown people get thousands separators, while the grade stays plain: 1234, not
// 1,234. Hourly shows 48 for 48.9, so the fraction is cut off and not rounded up to 49.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudCounter,
    ::testing::Values(CounterCase{"Gold", "UpBar/GoldCount", 10000, "1234567.0", "1,234,567"},
                      CounterCase{"Gems", "UpBar/GemCount", 10001, "2500", "2,500"},
                      CounterCase{"Grade", "UpBar/Grade", 10013, "1234", "1234"},
                      CounterCase{"Hourly", "UpBar/HourlyCount", 10002, "48.9", "48"},
                      CounterCase{"Flown", "UpBar/PeopleCount", 10012, "10500", "10,500"}),
    CaseName());

TEST_F(HudButtons, EveryRewardOfTheTasksAndFundsFliesToAPlaceOfItsOwn) {
    EnterGame();
    UIFlyPropList* list = HudFlyPropList();
    ASSERT_NE(list, nullptr);
    engine::GameObject* gold = list->GetFlyTarget(ToInt(GameDefine::GameProp::GoldProp));
    EXPECT_EQ(gold, HudObject("UpBar/GoldCount/Icon"));
    // A set, because several tasks and funds may pay the same prop and each id needs checking
    // once. The ids come from the loaded configuration, so a newly added reward is covered without
    // touching this test.
    std::set<std::int32_t> rewards;
    for (const auto& task : GlobalData::Instance().TaskConfig.GetData()) {
        rewards.insert(task.TaskReward.Id);
    }
    for (const auto& fund : GlobalData::Instance().FundConfig.GetData()) {
        rewards.insert(fund.Reward.Id);
    }
    for (std::int32_t reward : rewards) {
        engine::GameObject* target = list->GetFlyTarget(reward);
        ASSERT_NE(target, nullptr) << reward;
        // Gold alone may use the gold icon. Another prop that gets the same object back from
        // GetFlyTarget fails, with its id in the message.
        EXPECT_TRUE(reward == ToInt(GameDefine::GameProp::GoldProp) || target != gold)
            << "prop " << reward << " has no target of its own";
    }
}

} // namespace
