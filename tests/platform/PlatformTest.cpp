/*
 * Tests the bridge between the game and its platform: videos, purchases, ratings, settings and
 * support mail. Platform owns one native side at a time, and a request goes through it and comes
 * back as a callback or a saved flag. The first fixture installs a scripted side that answers on a
 * later frame, and the second a desktop side whose dialogs are tapped like a player would. The
 * last fixture draws those dialogs in an offscreen window in two languages. Platform is static, so
 * the fixtures reset it when they end.
 */
#include "platform/Platform.h"

#include "core/EventManager.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/Settings.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "platform/DesktopNativeSide.h"
#include "platform/ScriptedNativeSide.h"
#include "platform/WebPage.h"
#include "support/GameTest.h"
#include "support/ScreenCheck.h"
#include "support/ScreenshotWindow.h"
#include "support/Tap.h"
#include "ui/LanguageText.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The bridge on a headless game whose native side a test holds.
class Bridge : public testsupport::GameTest {
public:
    // Counts how often the rating event reaches its listeners.
    void OnRateUs(const std::any& /*arg*/) { ++Announced; }

protected:
    Bridge() {
        StartUp();
        auto native = std::make_unique<ScriptedNativeSide>();
        // Ownership passes to Platform just below, so a plain pointer is kept for the tests. It is
        // valid until another native side is set or the state is reset.
        Native = native.get();
        Platform::SetNativeSide(std::move(native));
    }
    // Pending callbacks capture locals of the test that made them, so the static state is cleared
    // before the next test begins.
    ~Bridge() override { Platform::ResetState(); }
    void Frame() { m_Engine.Step(1.0 / 60.0); }
    ScriptedNativeSide* Native = nullptr;
    int Announced = 0;
};

TEST_F(Bridge, OnlyTheLatestVideoRequestIsRewarded) {
    std::vector<std::string> rewarded;
    Platform::ShowVideo([&] { rewarded.push_back("first"); });
    // The second request replaces the callback of the first, so the one answer that follows
    // rewards the later caller.
    Platform::ShowVideo([&] { rewarded.push_back("second"); });
    EXPECT_TRUE(rewarded.empty()) << "a video reports back later, never inside the request";
    Frame();
    EXPECT_EQ(rewarded, std::vector<std::string>{"second"});
    EXPECT_FALSE(Platform::HasPendingVideo());
    Frame();
    EXPECT_EQ(rewarded.size(), 1u) << "a reward runs once";
}

TEST_F(Bridge, AVideoClosedEarlyGrantsNothingAndStaysPending) {
    // The scripted side now stays silent, as after a video that was closed early. Thirty frames
    // give a late answer half a second to appear.
    Native->AnswerVideos = false;
    bool rewarded = false;
    Platform::ShowVideo([&] { rewarded = true; });
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(Platform::HasPendingVideo());
}

TEST_F(Bridge, APurchaseGrantsItsGoodsAndReportsTheFirstPurchaseOnce) {
    std::string result;
    Platform::Pay("skyhub.gems.small", [&](const std::string& text) { result = text; });
    Frame();
    // The callback receives the id of the product that was paid for.
    EXPECT_EQ(result, "skyhub.gems.small");
    EXPECT_TRUE(GlobalData::Instance().AdjustSave.Data().IsPay);
    EXPECT_EQ(Native->Purchases, std::vector<std::string>{"skyhub.gems.small"});
}

// The text is searched for a lower-case "true" anywhere in it, so "state=true;" sets the flag
// while "TRUE" and an empty text clear it.
TEST_F(Bridge, NoAvailFollowsWhetherTheTextSaysTrue) {
    struct Case {
        const char* Text;
        bool Flag;
    };
    for (const Case& c : {Case{"true", true}, Case{"state=true;", true}, Case{"false", false},
                          Case{"", false}, Case{"TRUE", false}}) {
        Platform::SetNoAvailState(c.Text);
        EXPECT_EQ(GameApp::NoAvail(), c.Flag) << c.Text;
    }
}

TEST_F(Bridge, ARatingIsSavedAndAnnounced) {
    EventManager::Add(GameDefine::RateUsEvent, this, &Bridge::OnRateUs);
    Platform::RateUsSuccess("ignored");
    // The listener is taken off before the checks, and must be gone before this fixture is
    // destroyed.
    EventManager::Remove(GameDefine::RateUsEvent, this, &Bridge::OnRateUs);
    EXPECT_TRUE(GlobalData::Instance().RecordSave.GetRateUsState());
    // Looks into the written save file, because the flag in memory alone would not show that the
    // rating was stored.
    EXPECT_NE(ReadSave("RecordData.json").find("\"RateUsState\":true"), std::string::npos);
    EXPECT_EQ(Announced, 1);
}

TEST_F(Bridge, WithoutANativeSideCallsDoNothingAndQueriesSayNo) {
    // The scripted side is given up here, so this test must not use Native afterwards.
    Platform::SetNativeSide(nullptr);
    EXPECT_FALSE(Platform::IsShowVideo());
    EXPECT_FALSE(Platform::IsDebug());
    EXPECT_EQ(Platform::GetAndroidOSVesion(), 0);
    bool rewarded = false;
    Platform::ShowVideo([&] { rewarded = true; });
    Frame();
    EXPECT_FALSE(rewarded);
}

// The desktop window's native side, drawn headless: its overlays are pressed by their centres.
class DesktopSide : public testsupport::GameTest {
protected:
    DesktopSide() {
        // The portrait size is set before start-up, so the overlays are laid out and tapped on a
        // screen of known size.
        engine::ui::Screen::SetSize({1080, 1920});
        StartUp();
        auto native = std::make_unique<DesktopNativeSide>(false);
        Native = native.get();
        Platform::SetNativeSide(std::move(native));
    }
    ~DesktopSide() override {
        Platform::ResetState();
        // Taps go through the static input state, which would otherwise reach into the next test.
        engine::Input::Reset();
    }
    // The base is named in full because an unqualified call would find this method again and never
    // return.
    void Play(double seconds) { GameTest::Play(seconds); }
    void Tap(std::string_view path) {
        // The dialog is laid out by the frame that first draws it.
        m_Engine.Step(1.0 / 60.0);
        SCOPED_TRACE(path);
        testsupport::TapObject(m_Engine, engine::GameObject::Find(path));
    }
    // A missing object or text gives a message with the path instead of null, so a failed
    // comparison says what was looked for.
    std::string Shown(std::string_view path) const {
        engine::GameObject* object = engine::GameObject::Find(path);
        auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "(nothing at " + std::string(path) + ")";
    }

    // As a member it is built before the constructor body runs, and so before start-up, and it
    // outlives the destructor body.
    engine::ui::UiRuntime Runtime{m_Engine};
    DesktopNativeSide* Native = nullptr;
};

TEST_F(DesktopSide, TheVideoBreakCountsDownAndRewardsWhenItEnds) {
    // A fixed length makes the countdown predictable whatever the shipped settings say; the reload
    // at the end drops it again.
    Settings::Set("Platform.VideoSeconds", 5);
    int rewarded = 0;
    Platform::ShowVideo([&] { ++rewarded; });
    ASSERT_TRUE(Native->IsVideoShowing());
    EXPECT_EQ(Shown("[NativeSide]/VideoOverlay/Card/Countdown"), "5");
    // Half of the 5 seconds is left, and 2.5 is shown rounded up as 3.
    Play(2.5);
    EXPECT_EQ(Shown("[NativeSide]/VideoOverlay/Card/Countdown"), "3");
    EXPECT_EQ(rewarded, 0);
    // 5.1 seconds have now passed, so the break ends by itself and its overlay is removed.
    Play(2.6);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(Native->IsVideoShowing());
    EXPECT_EQ(engine::GameObject::Find("[NativeSide]/VideoOverlay"), nullptr);
    Settings::Reload();
}

TEST_F(DesktopSide, ClosingTheBreakEarlyGrantsNothing) {
    int rewarded = 0;
    Platform::ShowVideo([&] { ++rewarded; });
    Play(1.0);
    Tap("[NativeSide]/VideoOverlay/CloseBtn");
    EXPECT_FALSE(Native->IsVideoShowing());
    // Time runs on after closing, so that a countdown left behind would have the chance to pay
    // out.
    Play(6.0);
    EXPECT_EQ(rewarded, 0);
}

TEST_F(DesktopSide, APurchaseIsConfirmedOrCancelledByThePlayer) {
    // Product ids hold dots, so the product is set inside the products object.
    engine::Json products = Settings::Get("Platform.Products");
    products["skyhub.gems.small"] = engine::Json{{"Name", "Pile of gems"}, {"Price", 0.99}};
    // The whole object is written back, which keeps the other products next to the changed one.
    Settings::Set("Platform.Products", products);
    std::vector<std::string> paid;
    Platform::Pay("skyhub.gems.small", [&](const std::string& id) { paid.push_back(id); });
    EXPECT_EQ(Shown("[NativeSide]/PurchaseDialog/Card/Product"), "Pile of gems");
    EXPECT_EQ(Shown("[NativeSide]/PurchaseDialog/Card/Price"), "$0.99");
    // Cancelling closes the dialog and drops the callback. The later comparison with a single id
    // also shows that this first request never pays.
    Tap("[NativeSide]/PurchaseDialog/Card/Buttons/CancelBtn");
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(engine::GameObject::Find("[NativeSide]/PurchaseDialog"), nullptr);

    Platform::Pay("skyhub.gems.small", [&](const std::string& id) { paid.push_back(id); });
    Tap("[NativeSide]/PurchaseDialog/Card/Buttons/ConfirmBtn");
    EXPECT_EQ(paid, std::vector<std::string>{"skyhub.gems.small"});
    Settings::Reload();

    // As the shipped settings name them: the whole id is one key.
    Platform::Pay("skyhub.fund", [](const std::string&) {});
    EXPECT_EQ(Shown("[NativeSide]/PurchaseDialog/Card/Product"), "Growth fund");
    EXPECT_EQ(Shown("[NativeSide]/PurchaseDialog/Card/Price"), "$4.99");
}

// Asked twice: putting it off leaves the flag unset and does not prevent the second dialog, where
// rating sets it.
TEST_F(DesktopSide, TheReviewDialogRatesOnlyWhenAsked) {
    Platform::ShowRateUs();
    Tap("[NativeSide]/ReviewDialog/Card/Buttons/LaterBtn");
    EXPECT_FALSE(GlobalData::Instance().RecordSave.GetRateUsState());
    Platform::ShowRateUs();
    Tap("[NativeSide]/ReviewDialog/Card/Buttons/RateBtn");
    EXPECT_TRUE(GlobalData::Instance().RecordSave.GetRateUsState());
}

TEST_F(DesktopSide, VideosCanBeSwitchedOffBySetting) {
    EXPECT_TRUE(Platform::IsShowVideo());
    // The setting is read when the question is asked, so the change counts without a restart.
    Settings::Set("Platform.ShowVideos", false);
    EXPECT_FALSE(Platform::IsShowVideo());
    Settings::Reload();
}

TEST(SupportMail, OnlyAPlainAddressIsOpenedAndTheSubjectCannotAddFields) {
    std::vector<std::string> opened;
    // The launcher records the link in place of opening a mail program, and its return value
    // becomes the result of OpenMail.
    WebPage::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(WebPage::OpenMail("help@skyhub.example", "Skyhub 0.1&cc=x@y.z"));
    // Refused in turn: nothing at all, no name before the sign, no domain after it, two signs, an
    // added query, a space, and a leading dash with a semicolon.
    for (const char* bad : {"", "@skyhub.example", "help@", "a@b@c", "help@skyhub.example?cc=x@y.z",
                            "help @skyhub.example", "-a;rm@x"}) {
        EXPECT_FALSE(WebPage::OpenMail(bad, "Skyhub")) << bad;
    }
    // The launcher captures a local vector by reference, so it is removed before the test returns.
    WebPage::SetLauncher({});
    ASSERT_EQ(opened.size(), 1u);
    // In the subject a space becomes %20, & becomes %26, = becomes %3D and @ becomes %40, so it
    // stays one field. The address is kept as it is. The single entry also shows that the refused
    // ones never reached the launcher.
    EXPECT_EQ(opened[0], "mailto:help@skyhub.example?subject=Skyhub%200.1%26cc%3Dx%40y.z");
}

// The desktop overlays drawn in a real (offscreen) window, in English and in Japanese: every label
// shows its text from the text table in the chosen language and lies on the screen.
// SKYHUB_SCREENSHOTS names a folder to keep the pictures in.
class DesktopSideOnScreen : public DesktopSide {
protected:
    // The window is opened here and not in the constructor because skipping in SetUp also keeps
    // the test body from running.
    void SetUp() override {
        if (!m_Window.Open("Skyhub native side")) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        // The game's sky behind the overlays, drawn afresh every frame.
        engine::GameObject* game = engine::ui::CreateUiObject("Canvas", nullptr);
        game->AddComponent<engine::ui::Canvas>();
        engine::GameObject* sky = engine::ui::CreateUiObject("Sky", game);
        engine::ui::RectOf(*sky).Stretch();
        sky->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
    }

    // Checks the overlay at `path` and keeps its picture as `name`.png.
    void Check(std::string_view path, const std::string& name) {
        // Half a second of frames lets the overlay be laid out and drawn before the picture is
        // taken.
        Play(0.5);
        // The picture is saved ahead of the checks, so a failed one still leaves something to look
        // at.
        m_Window.Save(name);
        engine::GameObject* overlay = engine::GameObject::Find(path);
        ASSERT_NE(overlay, nullptr) << path;
        testsupport::ExpectOnScreenAndLegible(*overlay, name);
        int labels = 0;
        ForEachLanguageText(*overlay, [&](engine::GameObject& label) {
            ++labels;
            // A label's object is named after its text key. A lookup that gives back the key
            // itself therefore means the table has no text for it.
            const std::string text = GlobalData::GetLanguage(label.Name());
            EXPECT_NE(text, label.Name()) << name << ": no text for " << label.Name();
            EXPECT_EQ(label.GetComponent<engine::ui::Text>()->GetText(), text) << name;
        });
        // Without this, an overlay with no language labels would pass, since the loop body would
        // never have run.
        EXPECT_GT(labels, 0) << name;
    }

    // Visits the root first and then its children depth first, calling back for objects that carry
    // a LanguageText.
    template <typename Visit>
    static void ForEachLanguageText(engine::GameObject& root, const Visit& visit) {
        if (root.GetComponent<LanguageText>() != nullptr) {
            visit(root);
        }
        for (engine::GameObject* child : root.Children()) {
            ForEachLanguageText(*child, visit);
        }
    }

    testsupport::ScreenshotWindow m_Window;
};

TEST_F(DesktopSideOnScreen, EveryOverlaySpeaksThePlayersLanguage) {
    // The shipped gift pack is named by a text key, so its name follows the language.
    for (const auto& [language, suffix, title] :
         {std::tuple{10, "en", "Sponsored break"}, std::tuple{22, "ja", "広告タイム"}}) {
        SCOPED_TRACE(suffix);
        // The tables are read before the event is sent, so that labels updating on it find the new
        // language.
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);

        Platform::ShowVideo([] {});
        Check("[NativeSide]/VideoOverlay", std::string("video_break_") + suffix);
        EXPECT_EQ(Shown("[NativeSide]/VideoOverlay/Card/UI_VideoBreak"), title);
        // Each overlay is closed before the next one opens, so the second language meets freshly
        // built dialogs and the tap is not caught by an older one.
        Tap("[NativeSide]/VideoOverlay/CloseBtn");
        EXPECT_EQ(engine::GameObject::Find("[NativeSide]/VideoOverlay"), nullptr);

        Platform::Pay("skyhub.gift.new", [](const std::string&) {});
        Check("[NativeSide]/PurchaseDialog", std::string("test_purchase_") + suffix);
        // The expected name is looked up in the current table, so the same line holds for both
        // languages.
        EXPECT_EQ(Shown("[NativeSide]/PurchaseDialog/Card/Product"), GlobalData::GetLanguage("UI_NewGift"));
        Tap("[NativeSide]/PurchaseDialog/Card/Buttons/CancelBtn");
        EXPECT_EQ(engine::GameObject::Find("[NativeSide]/PurchaseDialog"), nullptr);

        Platform::ShowRateUs();
        Check("[NativeSide]/ReviewDialog", std::string("review_") + suffix);
        Tap("[NativeSide]/ReviewDialog/Card/Buttons/LaterBtn");
        EXPECT_EQ(engine::GameObject::Find("[NativeSide]/ReviewDialog"), nullptr);

        // The banner has no button to tap here; it is shown and hidden by the same call.
        Platform::ShowBanner(true);
        Check("[NativeSide]/Banner", std::string("banner_") + suffix);
        Platform::ShowBanner(false);
    }
    Settings::Reload();
}

} // namespace
