/*
 * Checks that a changed setting takes effect and reaches the disk at once, and that the links and
 * the debug entry behave. The tests open the panel, tap, and then compare the value in memory, the
 * settings file read back from the save folder and the outcome itself, such as muting or visible
 * texts. Web addresses are caught in Opened, so no browser is needed.
 */
#include "audio/AudioManager.h"
#include "boosts/BoostTest.h"
#include "engine/Json.h"
#include "platform/WebPage.h"
#include "ui/LanguageText.h"
#include "ui/UIPanelAttrs.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class SettingPanel : public boosttest::BoostTest {
protected:
    SettingPanel() {
        WebPage::SetLauncher([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }
    // Clears the shared launcher, whose lambda writes into this fixture's Opened.
    ~SettingPanel() override { WebPage::SetLauncher({}); }

    engine::GameObject* Open() {
        Manager().ShowPanel(std::make_shared<UISettingAttr>());
        Step(0.6);
        return Dialog("UISettingPanel");
    }
    engine::Json SettingsOnDisk() const {
        std::ifstream file(SaveFolder() / "LocalData.json");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // A missing or broken file gives an empty Json, which equals none of the values the tests
        // expect, so the check fails.
        return engine::ParseJson(text).value_or(engine::Json());
    }

    std::vector<std::string> Opened;
};

TEST_F(SettingPanel, TheSwitchesSaveAtOnceAndMuteAtOnce) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(AudioManager::Instance(), nullptr);
    // The knob's x tells the state: -77 is on and 77 is off.
    engine::GameObject* musicKnob = panel->FindChild("Parent/Page0/Music/Switch/Knob");
    EXPECT_FLOAT_EQ(musicKnob->LocalPosition().x, -77.0f) << "music starts on";

    Tap(panel, "Parent/Page0/Music/Switch");
    EXPECT_FALSE(GlobalData::Instance().LocalSave.GetMusicState());
    EXPECT_EQ(SettingsOnDisk()["MusicState"], false) << "written at once, so a restart keeps it off";
    EXPECT_TRUE(AudioManager::Instance()->IsMusicMuted());
    // Music and sound are muted separately, so turning off the one must leave the other playing.
    EXPECT_FALSE(AudioManager::Instance()->IsSoundMuted());
    EXPECT_FLOAT_EQ(musicKnob->LocalPosition().x, 77.0f);

    Tap(panel, "Parent/Page0/Sound/Switch");
    EXPECT_EQ(SettingsOnDisk()["SoundState"], false);
    EXPECT_TRUE(AudioManager::Instance()->IsSoundMuted());

    // A second tap brings the music back, on disk as well as in the ear, while the sound stays
    // off.
    Tap(panel, "Parent/Page0/Music/Switch");
    EXPECT_EQ(SettingsOnDisk()["MusicState"], true);
    EXPECT_FALSE(AudioManager::Instance()->IsMusicMuted());
}

TEST_F(SettingPanel, AChosenLanguageIsSavedAndEveryVisibleTextChangesAtOnce) {
    // A label outside the panel, as the HUD has them.
    engine::GameObject* hudLabel = engine::ui::CreateUiObject("UI_Tasks", UpBar);
    auto* hudText = hudLabel->AddComponent<engine::ui::Text>();
    // No key is given to the component: the object's own name, UI_Tasks, picks the text, as the
    // check after Open shows.
    hudLabel->AddComponent<LanguageText>();
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(hudText->GetText(), GlobalData::GetLanguage("UI_Tasks"));
    const std::string englishTitle = Shown(panel, "Parent/Header/UI_Settings");

    Tap(panel, "Parent/Page0/LanguageBtn");
    ASSERT_TRUE(panel->FindChild("Parent/Page1")->ActiveSelf());
    EXPECT_EQ(panel->FindChild("Parent/Page1")->Children().size(), 13u)
        << "twelve languages and the way back";
    // The button's name carries the language number, the same 40 that must turn up in memory and
    // on disk.
    Tap(panel, "Parent/Page1/Lang40");

    EXPECT_EQ(GlobalData::Instance().LocalSave.Getlanguage(), 40);
    EXPECT_EQ(SettingsOnDisk()["NowLanguage"], 40);
    EXPECT_EQ(GlobalData::GetLanguage("UI_Settings"), "设置");
    EXPECT_EQ(Shown(panel, "Parent/Header/UI_Settings"), "设置");
    EXPECT_NE(Shown(panel, "Parent/Header/UI_Settings"), englishTitle);
    EXPECT_EQ(hudText->GetText(), "任务");
    EXPECT_TRUE(panel->FindChild("Parent/Page0")->ActiveSelf()) << "back on the main page";
    // The text tables belong to the shared GlobalData, so the English ones are read again to keep
    // this choice from lingering after the test.
    GlobalData::Instance().ReadTextTables(10);
}

TEST_F(SettingPanel, LinksOpenTheirPagesAndTheDebugEntryIsForDebugBuildsOnly) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->FindChild("Parent/Page0/DebugBtn")->ActiveSelf());
    Tap(panel, "Parent/Page0/PrivacyBtn");
    Tap(panel, "Parent/Page0/TermsBtn");
    // The game ships its own pages and opens them from a file address.
    ASSERT_EQ(Opened.size(), 2u);
    EXPECT_TRUE(Opened[0].starts_with("file://") && Opened[0].ends_with("/Pages/PrivacyPolicy.html"))
        << Opened[0];
    EXPECT_TRUE(Opened[1].starts_with("file://") && Opened[1].ends_with("/Pages/TermsOfUse.html"))
        << Opened[1];
    Manager().PanelManager().CloseAllPanel();
    // Closing alone could leave the old object to be shown again; destroying it makes Open build a
    // new panel that meets the debug flag from its start. The step lets the removal take effect.
    engine::GameObject::Destroy(panel);
    Step(0.1);

    // Set before Open, because the entry's visibility is checked as soon as the new panel is up.
    Native->Debug = true;
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FindChild("Parent/Page0/DebugBtn")->ActiveSelf());
}

} // namespace
