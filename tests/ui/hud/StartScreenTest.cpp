/*
 * Tests the start scene from the privacy dialog to the handover to the game scene, and which
 * addresses may be opened. The StartScreen fixture points both link settings at test addresses and
 * installs a launcher that records what it is given in Opened, so a test enters the scene, taps
 * and compares that list. A test that needs another address or an accepted policy sets it before
 * Enter. The address rules themselves are checked on WebPage directly, without a scene.
 */
#include "HudTest.h"
#include "core/GlobalData.h"
#include "data/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/WebPage.h"
#include "screens/StartScene.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using hudtest::CaseName;
using hudtest::PrintTo;

constexpr const char* Terms = "https://terms.test/skyhub";
constexpr const char* Privacy = "https://privacy.test/skyhub";

class StartScreen : public hudtest::HudTest {
protected:
    StartScreen() {
        Settings::Set(WebPage::TermsOfUseKey, Terms);
        Settings::Set(WebPage::PrivacyPolicyKey, Privacy);
        WebPage::SetLauncher([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }
    // The launcher captures this fixture but is set on WebPage itself, so it has to be cleared
    // before Opened is destroyed.
    ~StartScreen() override { WebPage::SetLauncher({}); }

    void Enter() {
        StartUp();
        m_Engine.LoadScene("StartScene");
        Step();
    }
    static bool Active(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    bool InGameScene() { return m_Engine.ActiveScene().Name() == "GameScene"; }

    std::vector<std::string> Opened;
};

// What a logo shows: each picture and text, with where it sits on screen.
std::vector<std::string> LogoLook(const engine::GameObject& logo) {
    std::vector<engine::ui::Graphic*> graphics;
    logo.GetComponentsInChildren(graphics);
    std::vector<std::string> look;
    for (const engine::ui::Graphic* graphic : graphics) {
        std::string shows = graphic->Owner()->Name() + ":";
        // An image without a sprite adds no content, so it is compared by its name and box alone.
        if (const auto* image = dynamic_cast<const engine::ui::Image*>(graphic);
            image && image->GetSprite()) {
            shows += image->GetSprite()->Name;
        } else if (const auto* text = dynamic_cast<const engine::ui::Text*>(graphic)) {
            shows += text->GetText();
        }
        const engine::ui::Rect box = graphic->Rect().ScreenRect();
        // Edges are rounded to whole units, so 539.6 and 540.2 both read 540 and small float
        // differences between two scenes do not count as a different place.
        for (const float edge : {box.Min.x, box.Min.y, box.Size.x, box.Size.y}) {
            shows += " " + std::to_string(std::lround(edge));
        }
        look.push_back(shows);
    }
    return look;
}

TEST_F(StartScreen, TheFirstRunAsksForThePrivacyPolicyAndTheAcceptButtonLoadsTheGame) {
    Enter();
    EXPECT_TRUE(Active("Canvas/PrivacyDialog"));
    EXPECT_FALSE(Active("Canvas/LoadingBar"));
    // Two seconds without an answer: the load must wait for the button, however long the player
    // takes.
    Step(120);
    EXPECT_FALSE(InGameScene());

    TapObject("Canvas/PrivacyDialog/Window/AcceptBtn");
    EXPECT_FALSE(Active("Canvas/PrivacyDialog"));
    EXPECT_TRUE(Active("Canvas/LoadingBar"));
    EXPECT_TRUE(GlobalData::Instance().LocalSave.GetPrivacyState());

    // The bar's fill follows the load until the game scene takes over.
    auto* scene = engine::GameObject::Find("StartScene")->GetComponent<StartScene>();
    auto* fill = engine::GameObject::Find("Canvas/LoadingBar/Back/Fill")->GetComponent<engine::ui::Image>();
    float shown = 0.0f;
    // The cap of 600 frames, ten seconds, turns a load that never ends into a failed check instead
    // of a hang. The scene is tested again after each Step, before scene and fill are used,
    // because both belong to the start scene.
    for (int frame = 0; frame < 600 && !InGameScene(); ++frame) {
        EXPECT_EQ(fill->FillAmount(), scene->LoadProgressFill());
        shown = fill->FillAmount();
        Step();
    }
    // shown holds the last fill seen before the handover, so this fails if the game scene takes
    // over while the bar is still near its start.
    EXPECT_GT(shown, 0.5f);
    EXPECT_TRUE(InGameScene());
    EXPECT_TRUE(Opened.empty());
}

TEST_F(StartScreen, OnceAcceptedTheBarShowsAtOnce) {
    WriteSave("LocalData.json", R"({"PrivacyState":true})");
    Enter();
    EXPECT_FALSE(Active("Canvas/PrivacyDialog"));
    EXPECT_TRUE(Active("Canvas/LoadingBar"));
}

TEST_F(StartScreen, TheGamesLoadingCoverShowsTheStartScreensLogoInTheSamePlace) {
    EnterGame();
    auto* cover = Panel("LoadLayer", "UILoadingPanel");
    ASSERT_NE(cover, nullptr);
    engine::GameObject* logo = cover->Owner()->FindChild("Logo");
    ASSERT_NE(logo, nullptr);
    // The look is copied into strings, so it can still be compared after Enter has loaded the
    // other scene.
    const std::vector<std::string> coverLogo = LogoLook(*logo);
    ASSERT_FALSE(coverLogo.empty());
    // With the policy accepted, the second start shows the loading bar instead of the privacy
    // dialog.
    WriteSave("LocalData.json", R"({"PrivacyState":true})");
    Enter();
    EXPECT_EQ(LogoLook(*engine::GameObject::Find("Canvas/Logo")), coverLogo);
}

struct LinkCase {
    const char* Name;
    // Where on the links block the tap lands, from its centre, in reference units.
    glm::vec2 Offset;
    // The one address the tap must hand to the launcher.
    const char* Opens;
};

class PrivacyLinks : public StartScreen, public ::testing::WithParamInterface<LinkCase> {};

// The terms row covers 65 ± 55, that is 10 to 120 above the centre, so the edge case at 110 still
// hits it. The case at height 0 falls below that row, yet at 355 of a half width of 360 it is
// still on the block and must open the policy.
TEST_P(PrivacyLinks, TheFirstLinkOpensTheTermsAndAnyOtherTapOnTheTextThePolicy) {
    Enter();
    engine::GameObject* links = engine::GameObject::Find("Canvas/PrivacyDialog/Window/Links");
    ASSERT_NE(links, nullptr);
    // The fixture sets the screen to the reference size, so an offset in reference units can be
    // added to a screen point without scaling.
    Tap(engine::ui::ScreenCenterOf(*links) + GetParam().Offset);
    EXPECT_EQ(Opened, std::vector<std::string>{GetParam().Opens});
    // Reading a link is not an answer, so the dialog has to stay.
    EXPECT_TRUE(Active("Canvas/PrivacyDialog"));
}

// The links block is 720 x 260 with the terms row (110 high) centred 65 above its middle and the
// policy row 65 below.
INSTANTIATE_TEST_SUITE_P(Cases, PrivacyLinks,
                         ::testing::Values(LinkCase{"TermsRow", {0, 65}, Terms},
                                           LinkCase{"TermsRowEdge", {-340, 110}, Terms},
                                           LinkCase{"PolicyRow", {0, -65}, Privacy},
                                           LinkCase{"BesideTheRows", {355, 0}, Privacy}),
                         CaseName());

TEST_F(StartScreen, AnAddressThatIsNotAWebPageIsNeverHandedOn) {
    Settings::Set(WebPage::TermsOfUseKey, "file:///etc/passwd");
    Enter();
    // The same tap opens the page in the next test, so an empty list here comes from the address
    // and not from a missed link.
    TapObject("Canvas/PrivacyDialog/Window/Links/Terms");
    EXPECT_TRUE(Opened.empty());
}

TEST_F(StartScreen, TheShippedPagesOpenFromTheirFileAddress) {
    Settings::Set(WebPage::TermsOfUseKey, "Pages/TermsOfUse.html");
    Enter();
    TapObject("Canvas/PrivacyDialog/Window/Links/Terms");
    const auto page =
        std::filesystem::absolute(engine::Resources::Root()).lexically_normal() / "Pages" / "TermsOfUse.html";
    EXPECT_EQ(Opened, std::vector<std::string>{"file://" + page.string()});
    // Only pages inside the resources folder are handed on.
    for (const char* elsewhere : {"../README.md", "Pages/Missing.html", "Settings.json", "/etc/passwd"}) {
        // The refusals include a path that climbs out of the folder, a file that is not an HTML
        // page and an absolute path.
        EXPECT_EQ(WebPage::ShippedPageAddress(elsewhere), std::nullopt) << elsewhere;
    }
    for (const char* shipped : {"Pages/PrivacyPolicy.html", "Pages/TermsOfUse.html"}) {
        EXPECT_NE(WebPage::ShippedPageAddress(shipped), std::nullopt) << shipped;
    }
}

struct AddressCase {
    const char* Name;
    const char* Url;
    bool Web;
};

// Uses no game fixture, because IsWebAddress is asked about a plain string.
class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesWithAHostAreOpened) {
    EXPECT_EQ(WebPage::IsWebAddress(GetParam().Url), GetParam().Web);
}

// The scheme is matched regardless of case, and a query may follow the host without a slash. A
// host must be present, so three slashes in a row fail, and a space or line break spoils an
// address whose host is fine.
INSTANTIATE_TEST_SUITE_P(Cases, WebAddress,
                         ::testing::Values(AddressCase{"Https", "https://skyhub.example.com/privacy", true},
                                           AddressCase{"HttpWithQuery", "http://example.com?lang=en", true},
                                           AddressCase{"UpperCaseScheme", "HTTPS://example.com", true},
                                           AddressCase{"NoHost", "https:///privacy", false},
                                           AddressCase{"SchemeOnly", "https://", false},
                                           AddressCase{"File", "file:///etc/passwd", false},
                                           AddressCase{"Javascript", "javascript:alert(1)", false},
                                           AddressCase{"OptionLike", "--help", false},
                                           AddressCase{"Space", "https://example.com/a b", false},
                                           AddressCase{"Newline", "https://example.com/\nrm", false},
                                           AddressCase{"Empty", "", false}),
                         CaseName());

} // namespace
