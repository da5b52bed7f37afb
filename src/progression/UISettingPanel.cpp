/*
 * Shows the player's settings and applies each change as it is made. Configure and Awake turn the
 * prefab's JSON into pointers and click listeners, then Start paints the switches from
 * GlobalData's LocalSave, which is where the state lives; the panel keeps no copy of it. Two pages
 * share the body, and ShowPage displays one of them at a time. The banner is shown in Start and
 * hidden in Close, so the two calls have to stay paired. Close can also hand over to the debug
 * panel once this one has gone.
 */
#include "progression/UISettingPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "platform/WebPage.h"
#include "progression/PanelButtons.h"
#include "ui/PanelBody.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

using corvel::ui::manager::UIManager;

namespace {

constexpr std::string_view Context = "UISettingPanel";
constexpr std::string_view UiAtlas = "SpriteAtlas/UIAtlas";

} // namespace

void UISettingPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_Paths.Parent);
    f::Read(fields, "m_MusicBtn", m_Paths.MusicBtn);
    f::Read(fields, "m_SoundBtn", m_Paths.SoundBtn);
    f::Read(fields, "m_Page0", m_Paths.Page0);
    f::Read(fields, "m_Page1", m_Paths.Page1);
    f::Read(fields, "m_OnBtnImg", m_OnBtnImg);
    f::Read(fields, "m_OffBtnImg", m_OffBtnImg);
    if (const auto buttons = fields.find("buttons"); buttons != fields.end() && buttons->is_object()) {
        m_Paths.Buttons = *buttons;
    }
    if (const auto languages = fields.find("languages"); languages != fields.end() && languages->is_array()) {
        // Entries are appended to the list without clearing it, so Configure is meant to run once
        // per panel; a second run would bind each language button twice.
        for (const engine::Json& entry : *languages) {
            LanguageButton button;
            f::Read(entry, "button", button.Path);
            f::Read(entry, "language", button.Language);
            m_Paths.Languages.push_back(button);
        }
    }
}

void UISettingPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_Paths.Parent, Context);
    m_Page0 = engine::ObjectAt(root, m_Paths.Page0, Context);
    m_Page1 = engine::ObjectAt(root, m_Paths.Page1, Context);
    m_MusicBtn = engine::ComponentAt<engine::ui::Image>(root, m_Paths.MusicBtn, Context);
    m_SoundBtn = engine::ComponentAt<engine::ui::Image>(root, m_Paths.SoundBtn, Context);
    BindButtons(*this, m_Paths.Buttons,
                {{"Music", [this] { OnClickedMusicBtn(); }},
                 {"Sound", [this] { OnClickedSoundBtn(); }},
                 {"Privacy", [this] { OnClickedPrivacyBtn(); }},
                 {"Terms", [this] { OnClickedTermsBtn(); }},
                 {"Language", [this] { OnClickedLanguageBtn(); }},
                 {"Debug", [this] { OnClickedDebugBtn(); }},
                 {"Close", [this] { OnClickedCloseBtn(); }},
                 {"Back", [this] { ShowPage(false); }}},
                Context);
    // BindButtons only attaches the click. The object itself is needed too, since Start shows or
    // hides it, so the same path is read again here.
    std::string debugPath;
    engine::ui::fields::Read(m_Paths.Buttons, "Debug", debugPath);
    m_DebugBtn = engine::ObjectAt(root, debugPath, Context);
    for (const LanguageButton& entry : m_Paths.Languages) {
        if (auto* button = engine::ComponentAt<engine::ui::Button>(root, entry.Path, Context)) {
            // Each listener carries its own copy of the language number, which lets one handler
            // serve all the language buttons.
            button->OnClick().AddListener([this, language = entry.Language] { OnClickedLanguage(language); },
                                          Life());
        }
    }
}

void UISettingPanel::Start() {
    const LocalSaveData& settings = GlobalData::Instance().LocalSave;
    ShowSwitch(m_MusicBtn, settings.GetMusicState());
    ShowSwitch(m_SoundBtn, settings.GetSoundState());
    // Players of a release build have no use for the debug tools.
    if (m_DebugBtn != nullptr) {
        m_DebugBtn->SetActive(Platform::IsDebug());
    }
    // The prefab may have been saved with either page visible, so the main page is chosen
    // explicitly.
    ShowPage(false);
    Platform::ShowBanner(true);
    panelbody::BounceIn(m_Parent);
}

void UISettingPanel::ShowSwitch(engine::ui::Image* knob, bool on) const {
    if (knob == nullptr) {
        return;
    }
    // The knob sits left of centre when on and right of it when off: x is -77 for on and 77 for
    // off, with KnobX at 77. The position is local to the knob's parent, and y and z are reset to
    // 0.
    knob->Owner()->SetLocalPosition({on ? -KnobX : KnobX, 0.0f, 0.0f});
    knob->SetSprite(ToolHelper::LoadSprteFromAtlas(UiAtlas, on ? m_OnBtnImg : m_OffBtnImg));
}

// The pages are complementary: true shows the languages, false the main page. The "Back" button
// calls this directly with false.
void UISettingPanel::ShowPage(bool languages) {
    if (m_Page0 != nullptr) {
        m_Page0->SetActive(!languages);
    }
    if (m_Page1 != nullptr) {
        m_Page1->SetActive(languages);
    }
}

void UISettingPanel::OnClickedMusicBtn() {
    AudioManager::PlaySound("click_button");
    LocalSaveData& settings = GlobalData::Instance().LocalSave;
    // The new state is derived from the saved one, not from the knob. If music was on, this gives
    // false: the knob moves to 77, false is saved and the mute call receives true, because muting
    // is the inverse of the switch.
    const bool on = !settings.GetMusicState();
    ShowSwitch(m_MusicBtn, on);
    settings.SetMusicState(on, true);
    AudioManager::SetAllMusicMute(!on);
}

void UISettingPanel::OnClickedSoundBtn() {
    AudioManager::PlaySound("click_button");
    LocalSaveData& settings = GlobalData::Instance().LocalSave;
    // Same steps as for music, on the separate sound state. The click above is requested before
    // the mute changes, so switching sound off still begins with the click under the old setting.
    const bool on = !settings.GetSoundState();
    ShowSwitch(m_SoundBtn, on);
    settings.SetSoundState(on, true);
    AudioManager::SetAllSoundMute(!on);
}

void UISettingPanel::OnClickedPrivacyBtn() {
    AudioManager::PlaySound("click_button");
    WebPage::OpenSetting(WebPage::PrivacyPolicyKey);
}

void UISettingPanel::OnClickedTermsBtn() {
    AudioManager::PlaySound("click_button");
    WebPage::OpenSetting(WebPage::TermsOfUseKey);
}

void UISettingPanel::OnClickedLanguageBtn() {
    AudioManager::PlaySound("click_button");
    ShowPage(true);
}

void UISettingPanel::OnClickedLanguage(std::int32_t language) {
    AudioManager::PlaySound("click_button");
    GlobalData& data = GlobalData::Instance();
    // The order matters: the choice is stored and saved first, then the text tables are reloaded,
    // and only then is the event sent. Listeners that fetch their texts on the event would
    // otherwise still read the old language.
    data.LocalSave.SetLanguage(language);
    data.LocalSave.Save();
    data.ReadTextTables(language);
    EventManager::Send(GameDefine::UpdateLanguageEvent);
    ShowPage(false);
}

void UISettingPanel::OnClickedDebugBtn() {
    // Checked again at the click and not just in Start, so a button left visible does nothing
    // outside a debug build.
    if (Platform::IsDebug()) {
        Close(true);
    }
}

void UISettingPanel::OnClickedCloseBtn() {
    AudioManager::PlaySound("close_ui");
    Close(false);
}

void UISettingPanel::Close(bool thenDebug) {
    // The first call wins, including its thenDebug: a debug click during an ordinary close does
    // not open the debug panel.
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    Platform::ShowBanner(false);
    panelbody::ShrinkAway(m_Parent, *this, [attr = PanelAttr(), thenDebug] {
        UIManager* manager = UIManager::Instance();
        if (manager == nullptr) {
            return;
        }
        // This panel is closed before the debug panel is requested, so the two are not asked to be
        // open together. Everything used here was captured by value, with nothing read from the
        // panel.
        manager->ClosePanel(attr.get());
        if (thenDebug) {
            manager->ShowPanel(std::make_shared<UIDebugAttr>());
        }
    });
}
