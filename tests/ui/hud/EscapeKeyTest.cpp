/*
 * Drives the Escape key through a running game and checks what one press closes, what it leaves
 * alone and when the quit question comes up. The fixture injects the key, plays on, and then looks
 * panels up by layer and name. Order matters: each test enters the game first, and HUD buttons are
 * tapped only after the loading cover has been played past. Together the tests pin a precedence of
 * native overlay first, then the latest dialog, then the quit question.
 */
#include "HudTest.h"
#include "core/GlobalData.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "platform/DesktopNativeSide.h"
#include "platform/Platform.h"
#include "screens/hud/UIQuitPanel.h"
#include "ui/UIPanelAttrs.h"
#include "ui/UITipsPanel.h"

#include <gtest/gtest.h>

namespace {

using hudtest::HudTest;

class EscapeKey : public HudTest {
protected:
    // The Step between the two injections lets the game update while the key is down; without it,
    // press and release would arrive together.
    void PressEscape() {
        engine::Input::InjectKey(SDLK_ESCAPE, true);
        Step();
        engine::Input::InjectKey(SDLK_ESCAPE, false);
        // Long enough for any closing motion to end.
        Play(1.0);
    }
    // Open means that the panel can be found, not that it is visible: HudButtonsTest.cpp finds
    // UIShortTipsPanel by the same lookup while it is inactive.
    static bool Open(std::string_view layer, std::string_view name) { return Panel(layer, name) != nullptr; }
    static bool QuitAsked() { return Open("LoadLayer", "UIQuitPanel"); }
};

TEST_F(EscapeKey, ClosesThePanelsOneByOneThenAsksWhetherToQuit) {
    EnterGame();
    PlayPastTheCover();
    TapObject(std::string(Hud) + "DownBar/Buttons/SettingBtn");
    Play(1.0);
    ASSERT_TRUE(Open("DialogLayer", "UISettingPanel"));
    // Opened after the settings, so the first press must take this panel and the second the
    // settings; the question is due on the third.
    UITipsPanel::ShowTips(10000, "short of gold");
    Play(1.0);
    ASSERT_TRUE(Open("DialogLayer", "UITipsPanel"));

    PressEscape();
    EXPECT_FALSE(Open("DialogLayer", "UITipsPanel"));
    EXPECT_TRUE(Open("DialogLayer", "UISettingPanel"));
    EXPECT_FALSE(QuitAsked());

    PressEscape();
    EXPECT_FALSE(Open("DialogLayer", "UISettingPanel"));
    EXPECT_FALSE(QuitAsked());

    PressEscape();
    EXPECT_TRUE(QuitAsked());
    // A second Escape answers "stay".
    PressEscape();
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(engine::Application::QuitRequested());

    // Having been dismissed by Escape, the question must come up again, and CloseBtn must give the
    // same answer: closed, with no quit requested.
    PressEscape();
    ASSERT_TRUE(QuitAsked());
    TapObject("Canvas/LoadLayer/UIQuitPanel/Body/Buttons/CloseBtn");
    Play(1.0);
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(engine::Application::QuitRequested());

    PressEscape();
    TapObject("Canvas/LoadLayer/UIQuitPanel/Body/Buttons/OkBtn");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(EscapeKey, LeavesTheLoadingCoverAndTheTutorialsPanelsAlone) {
    EnterGame();
    ASSERT_NE(Panel("LoadLayer", "UILoadingPanel"), nullptr);
    PressEscape();
    EXPECT_FALSE(QuitAsked());
    PlayPastTheCover();

    // In the tutorial a panel it opened stays; the question can still be asked.
    GlobalData::Instance().IsGuide = true;
    // With IsGuide unset, the same press would close this panel and ask nothing, as the first test
    // shows. Here a single press passes over it and raises the question.
    UITipsPanel::ShowTips(10000, "short of gold");
    Play(1.0);
    PressEscape();
    EXPECT_TRUE(Open("DialogLayer", "UITipsPanel"));
    EXPECT_TRUE(QuitAsked());
}

TEST_F(EscapeKey, ClosesTheVideoBreakGrantingNothingAndCancelsThePurchaseBeforeAnyPanel) {
    EnterGame();
    Platform::SetNativeSide(std::make_unique<DesktopNativeSide>(false));
    PlayPastTheCover();
    TapObject(std::string(Hud) + "DownBar/Buttons/SettingBtn");
    Play(1.0);
    // The settings panel stays open underneath as a witness: a press that got past either overlay
    // would close it.
    ASSERT_TRUE(Open("DialogLayer", "UISettingPanel"));

    int rewarded = 0;
    Platform::ShowVideo([&rewarded] { ++rewarded; });
    ASSERT_NE(engine::GameObject::Find("[NativeSide]/VideoOverlay"), nullptr);
    PressEscape();
    EXPECT_EQ(engine::GameObject::Find("[NativeSide]/VideoOverlay"), nullptr);
    // Gives a reward that was merely delayed six seconds to arrive, so the zero below means that
    // none was granted.
    Play(6.0);
    EXPECT_EQ(rewarded, 0);

    int paid = 0;
    Platform::Pay("skyhub.fund", [&paid](const std::string&) { ++paid; });
    ASSERT_NE(engine::GameObject::Find("[NativeSide]/PurchaseDialog"), nullptr);
    PressEscape();
    EXPECT_EQ(engine::GameObject::Find("[NativeSide]/PurchaseDialog"), nullptr);
    EXPECT_EQ(paid, 0);

    // Each press went to the overlay alone.
    EXPECT_TRUE(Open("DialogLayer", "UISettingPanel"));
    EXPECT_FALSE(QuitAsked());
}

} // namespace
