/*
 * Runs the prop counters, the shortage dialog, the short notice and the loading cover in a
 * headless game and checks what a player would see and hear. A test puts amounts in the global
 * record save, announces them by event or opens a panel through the panel manager, then plays
 * frames of 1/60 s and taps buttons where they lie on the screen. Time is therefore counted in
 * frames: 30 frames are half a second. Opened dialogs sit on the manager's stack, and the closing
 * tests read its count and top to see what is left.
 */
#include "UiFixture.h"
#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/UIBasePanel.h"
#include "ui/UIGamePropCount.h"
#include "ui/UIImage.h"
#include "ui/UILoadingPanel.h"
#include "ui/UIPanelAttrs.h"
#include "ui/UIShortTipsPanel.h"

#include <gmock/gmock.h>

using corvel::ui::manager::UIBasePanel;
using engine::GameObject;
using GameDefine::GameProp;

namespace {

// Stands in for the loan panel, which comes with a later feature.
class LoanProbe : public UIBasePanel {};

class TipPanelsTest : public uitest::UiTest {
public:
    // The tests compare literal English texts such as "Notice", so the language is fixed here.
    // LoanProbe must be registered under the very string that the prefab in ProvideLoanPanel()
    // gives as its component type.
    TipPanelsTest() {
        StartUp();
        GlobalData::Instance().LanguageConfig.Reload(LanguageConfigData::English);
        engine::ComponentRegistry::Register<LoanProbe>("LoanProbe");
    }
    // The save is written before the event goes out: the event carries only the prop, so a
    // listener has to look the amount up and would find the old one if the two lines were swapped.
    static void SetAmount(GameProp prop, std::int64_t amount) {
        GlobalData::Instance().RecordSave.SetGamePropCount(prop, engine::Decimal(amount));
        EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
    }
    // Call it before anything opens the loan panel. The file path is the one the loan record
    // reports, "UIPrefabs/UILoan/UILoanPanel", plus ".json".
    void ProvideLoanPanel() {
        Resources.Write("UIPrefabs/UILoan/UILoanPanel.json", R"({"name": "UILoanPanel", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "LoanProbe"}]})");
    }
    GameObject* AddUpBar() {
        GameObject* hud = engine::ui::CreateUiObject("UIGamePanel", NormalLayer);
        return engine::ui::CreateUiObject("UpBar", hud);
    }
    // Opens the dialog and plays 40 frames (0.67 s), enough for the bounce-in, which is seen
    // finished after 36. The record stays in Tips so that a test can still ask IsOpen() about it
    // after the panel has closed.
    GameObject* OpenTips(std::int32_t prop, std::string describe,
                         std::function<void(const std::any&)> call = {}) {
        Tips = std::make_shared<UITipsAttr>(UICreateTipsData{prop, std::move(describe), std::move(call), {}});
        GameObject* panel = Manager().ShowPanelStack(Tips);
        Step(40);
        return panel;
    }
    std::shared_ptr<UITipsAttr> Tips;
};

class CounterTest : public TipPanelsTest {
public:
    // The counter writes into the Text on its own object, so both components go on one object and
    // TextOf() reads it back from there.
    UIGamePropCount* AddCounter(GameProp prop, bool separate = true) {
        GameObject* object = engine::ui::CreateUiObject("Count", NormalLayer);
        object->AddComponent<engine::ui::Text>();
        auto* counter = object->AddComponent<UIGamePropCount>();
        counter->SetGamePropID(static_cast<std::int32_t>(prop));
        counter->SetIsSeparate(separate);
        return counter;
    }
    static std::string TextOf(const UIGamePropCount& counter) {
        return counter.Owner()->GetComponent<engine::ui::Text>()->GetText();
    }
    // Pops seen (rises above 1.05 in scale) over half a second.
    int PopsOver(const UIGamePropCount& counter, int frames = 30) {
        int pops = 0;
        // Starting from false, a scale already above 1.05 in the first frame counts as a pop. Let
        // an earlier pop play out before counting.
        bool up = false;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            bool nowUp = counter.Owner()->LocalScale().x > 1.05f;
            // Only the frame that crosses the limit upwards adds one: scales of 1.0, 1.1, 1.2, 1.0
            // give one pop, not two.
            pops += nowUp && !up ? 1 : 0;
            up = nowUp;
        }
        return pops;
    }
};

TEST_F(CounterTest, ShowsTheAmountWithSeparatorsAndPopsOncePerChange) {
    // No event is sent here, so the first text has to come from the counter reading the save by
    // itself.
    GlobalData::Instance().RecordSave.SetGamePropCount(GameProp::GoldProp, engine::Decimal(1234567));
    UIGamePropCount* gold = AddCounter(GameProp::GoldProp);
    Step();
    EXPECT_EQ(TextOf(*gold), "1,234,567");
    // The count is ignored. The call plays 30 frames so that a pop from the first showing is over
    // before the next change is counted.
    PopsOver(*gold);
    EXPECT_FLOAT_EQ(gold->Owner()->LocalScale().x, 1.0f) << "back to size after its pop";

    // This amount does not fit in 32 bits. The text is read with no frame in between, so the
    // counter must update inside the event call.
    SetAmount(GameProp::GoldProp, 9876543210);
    EXPECT_EQ(TextOf(*gold), "9,876,543,210");
    EXPECT_EQ(PopsOver(*gold), 1);
    EXPECT_FLOAT_EQ(gold->Owner()->LocalScale().x, 1.0f);
}

TEST_F(CounterTest, FollowsOnlyItsOwnProp) {
    UIGamePropCount* gold = AddCounter(GameProp::GoldProp);
    UIGamePropCount* gems = AddCounter(GameProp::GemstoneProp, false);
    SetAmount(GameProp::GoldProp, 500);
    // Lets gold's own pop end, or PopsOver() below would count it against the gem change.
    Step(30);
    SetAmount(GameProp::GemstoneProp, 1234567);
    EXPECT_EQ(TextOf(*gems), "1234567") << "no separators";
    EXPECT_EQ(TextOf(*gold), "500");
    EXPECT_EQ(PopsOver(*gold), 0);

    GlobalData::Instance().RecordSave.SetGamePropCount(GameProp::GoldProp, engine::Decimal(2500));
    // std::any_cast matches the exact type, so a listener that tried only GameProp would miss this
    // std::int32_t.
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(std::int32_t{10000}));
    EXPECT_EQ(TextOf(*gold), "2,500") << "a plain prop number names the prop too";
}

TEST_F(CounterTest, KeepsListeningWhileHidden) {
    UIGamePropCount* gold = AddCounter(GameProp::GoldProp);
    Step();
    // The object is not shown again and no frame is played, so the new text can come only from the
    // event reaching a hidden counter.
    gold->Owner()->SetActive(false);
    SetAmount(GameProp::GoldProp, 42);
    EXPECT_EQ(TextOf(*gold), "42");
}

TEST_F(TipPanelsTest, AGemShortageShowsTheTextWithoutTheFreeButton) {
    GameObject* panel = OpenTips(static_cast<std::int32_t>(GameProp::GemstoneProp), "Not enough gems!");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindChild("Body/Describe")->GetComponent<engine::ui::Text>()->GetText(),
              "Not enough gems!");
    EXPECT_FALSE(panel->FindChild("Body/Buttons/FreeBtn")->ActiveSelf());
    EXPECT_TRUE(panel->FindChild("Body/Buttons/OkBtn")->ActiveSelf());
    EXPECT_EQ(panel->FindChild("Body/UI_Tips")->GetComponent<engine::ui::Text>()->GetText(), "Notice");
    auto* icon = panel->FindChild("Body/IconBack/PropIcon")->GetComponent<engine::ui::Image>();
    ASSERT_NE(icon->GetSprite(), nullptr);
    // The sprite's name is the prop's number, 10001 for gems.
    EXPECT_EQ(icon->GetSprite()->Name, "10001") << "the icon of the prop that is short";
}

TEST_F(TipPanelsTest, TheBodyBouncesInAndOkCallsBackThenClosesThroughTheStack) {
    std::vector<std::int32_t> calls;
    // Built by hand because OpenTips() plays past the start of the bounce. The callback's any_cast
    // throws unless the panel passes the prop as std::int32_t.
    auto record = std::make_shared<UITipsAttr>(UICreateTipsData{
        static_cast<std::int32_t>(GameProp::GemstoneProp),
        "Not enough gems!",
        [&calls](const std::any& prop) { calls.push_back(std::any_cast<std::int32_t>(prop)); },
        {}});
    GameObject* panel = Manager().ShowPanelStack(record);
    GameObject* body = panel->FindChild("Body");
    Step();
    EXPECT_LT(body->LocalScale().x, 0.2f) << "it starts small";
    // 1 + 35 frames make 0.6 s for the whole bounce.
    Step(35);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.0f);

    TapObject(*panel->FindChild("Body/Buttons/OkBtn"));
    EXPECT_THAT(calls, testing::ElementsAre(10001));
    EXPECT_TRUE(Manager().IsOpen(record.get())) << "it shrinks away first";
    Step(35);
    EXPECT_FALSE(Manager().IsOpen(record.get()));
    EXPECT_EQ(Manager().PanelManager().Count(), 0u);
    bool closeSound = false;
    for (const auto& channel : AudioManager::Instance()->Channels()) {
        closeSound = closeSound || channel->Name == "close_ui";
    }
    EXPECT_TRUE(closeSound);
}

TEST_F(TipPanelsTest, ASecondTapWhileClosingLeavesThePanelBeneathAlone) {
    ProvideLoanPanel();
    auto beneath = std::make_shared<UILoanAttr>(nullptr);
    Manager().ShowPanelStack(beneath);
    GameObject* panel = OpenTips(0, "Nothing to buy");
    GameObject* ok = panel->FindChild("Body/Buttons/OkBtn");
    TapObject(*ok);
    // The second tap comes 0.4 s after the first, within the 35 frames the test above allows for
    // closing. If it started another close, the stack would lose the loan panel too and the count
    // would be 0.
    Step(24);
    TapObject(*ok);
    Step(40);
    EXPECT_FALSE(Manager().IsOpen(Tips.get()));
    EXPECT_TRUE(Manager().IsOpen(beneath.get()));
    EXPECT_EQ(Manager().PanelManager().Count(), 1u);
}

TEST_F(TipPanelsTest, AGoldShortageOffersFreeGoldThroughTheLoanPanel) {
    ProvideLoanPanel();
    GameObject* upBar = AddUpBar();
    bool called = false;
    GameObject* panel = OpenTips(static_cast<std::int32_t>(GameProp::GoldProp), "Not enough gold!",
                                 [&called](const std::any&) { called = true; });
    GameObject* free = panel->FindChild("Body/Buttons/FreeBtn");
    ASSERT_TRUE(free->ActiveSelf());
    TapObject(*free);
    EXPECT_FALSE(Manager().IsOpen(Tips.get())) << "closed at once";
    EXPECT_FALSE(called) << "the free button does not confirm the shortage";
    auto* loan = Manager().PanelManager().Top();
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->PanelAttr()->Path(), "UIPrefabs/UILoan/UILoanPanel");
    // The payload is itself a GameObject*, so DataAs returns a pointer to that pointer. It is
    // checked here before the next line dereferences it.
    ASSERT_NE(loan->PanelAttr()->DataAs<GameObject*>(), nullptr);
    EXPECT_EQ(*loan->PanelAttr()->DataAs<GameObject*>(), upBar) << "handed the HUD's top bar";
    EXPECT_EQ(loan->PanelManager(), &Manager().PanelManager());
}

TEST_F(TipPanelsTest, WithoutTheHudTheFreeButtonOnlyCloses) {
    // With the loan prefab in place, the absent top bar is what keeps the loan panel from opening.
    ProvideLoanPanel();
    GameObject* panel = OpenTips(static_cast<std::int32_t>(GameProp::GoldProp), "Not enough gold!");
    TapObject(*panel->FindChild("Body/Buttons/FreeBtn"));
    EXPECT_FALSE(Manager().IsOpen(Tips.get()));
    EXPECT_EQ(Manager().PanelManager().Count(), 0u);
}

TEST_F(TipPanelsTest, TheShortNoticeShowsOnceForThreeSecondsFromTheFirstCall) {
    GameObject* notice = Manager().ShowPanel(std::make_shared<UIShortTipsAttr>());
    ASSERT_NE(notice, nullptr);
    auto* panel = notice->GetComponent<UIShortTipsPanel>();
    Step();
    EXPECT_FALSE(notice->ActiveSelf()) << "hidden until asked for";
    EXPECT_EQ(notice->FindChild("Body/UI_NoVideo")->GetComponent<engine::ui::Text>()->GetText(),
              "No video right now. Try again soon!");

    EventManager::Send(GameDefine::ShowShortTipsEvent);
    EXPECT_TRUE(notice->ActiveSelf());
    Step(90);
    EventManager::Send(GameDefine::ShowShortTipsEvent);
    // 90 + 84 frames are 2.9 s after the first call, still showing; the 8 below make 3.03 s. Had
    // the second call restarted the count, the notice would stay until frame 270.
    Step(84);
    EXPECT_TRUE(panel->IsShow());
    Step(8);
    EXPECT_FALSE(notice->ActiveSelf()) << "three seconds after the first call, not the second";
    EXPECT_FALSE(panel->IsShow());

    engine::Time::SetTimeScale(2.0f);
    EventManager::Send(GameDefine::ShowShortTipsEvent);
    EXPECT_TRUE(notice->ActiveSelf()) << "it shows again later";
    // At double speed 92 frames are 1.53 s of real time but 3.07 s of game time.
    Step(92);
    EXPECT_FALSE(notice->ActiveSelf()) << "counted in game time";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TipPanelsTest, TheLoadingCoverTakesNineRealSecondsEvenAtTwentyTimesSpeed) {
    auto record = std::make_shared<UILoadingAttr>();
    GameObject* cover = Manager().ShowPanel(record);
    ASSERT_NE(cover, nullptr);
    auto* fill = cover->FindChild("Bar/Fill")->GetComponent<corvel::ui::UIImage>();
    auto* percent = cover->FindChild("Bar/Percent")->GetComponent<engine::ui::Text>();
    engine::Time::SetTimeScale(20.0f);
    Step();
    EXPECT_LT(fill->FillAmount(), 0.01f);
    // Half of the nine seconds. A sine ease-out gives sin(45°) = 0.707 there, and the label cuts
    // 70.7 down to "70%". In game time, twenty times faster, the cover would have been gone after
    // 0.45 s.
    Play(4.5);
    EXPECT_NEAR(fill->FillAmount(), 0.707f, 0.02f) << "eased out: past halfway at half time";
    EXPECT_EQ(percent->GetText(), std::to_string(static_cast<int>(fill->FillAmount() * 100.0f)) + "%");
    EXPECT_TRUE(Manager().IsOpen(record.get()));
    // Together with the first frame this makes about 8.92 s, just short of the end; the 0.2 s
    // below go past it.
    Play(4.4);
    EXPECT_TRUE(Manager().IsOpen(record.get()));
    Play(0.2);
    EXPECT_FALSE(Manager().IsOpen(record.get())) << "it closes itself when full";
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
