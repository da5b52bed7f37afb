#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

// Settings: music and sound switches (saved and applied at once), the privacy and terms pages, the
// language page and, in a debug build, the debug panel. Prefab fields (object paths unless said):
// "m_Parent" (the popping body), "m_OnBtnImg", "m_OffBtnImg" (knob sprite names of the UI atlas),
// "m_MusicBtn", "m_SoundBtn" (the knobs), "m_Page0" (main page), "m_Page1" (language page),
// "buttons" (name -> path of "Music", "Sound", "Privacy", "Terms", "Language", "Debug", "Close",
// "Back") and "languages" (a list of {"button": path, "language": platform language number}).
class UISettingPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float KnobX = 77.0f;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedMusicBtn();
    void OnClickedSoundBtn();
    void OnClickedPrivacyBtn();
    void OnClickedTermsBtn();
    void OnClickedLanguageBtn();
    void OnClickedLanguage(std::int32_t language);
    void OnClickedDebugBtn();
    void OnClickedCloseBtn();

private:
    void ShowSwitch(engine::ui::Image* knob, bool on) const;
    void ShowPage(bool languages);
    void Close(bool thenDebug);

    engine::GameObject* m_Parent = nullptr;
    engine::GameObject* m_Page0 = nullptr;
    engine::GameObject* m_Page1 = nullptr;
    engine::GameObject* m_DebugBtn = nullptr;
    engine::ui::Image* m_MusicBtn = nullptr;
    engine::ui::Image* m_SoundBtn = nullptr;
    std::string m_OnBtnImg = "switch_on";
    std::string m_OffBtnImg = "switch_off";
    bool m_IsClosing = false;

    struct LanguageButton {
        std::string Path;
        std::int32_t Language = 10;
    };
    struct Paths {
        std::string Parent, MusicBtn, SoundBtn, Page0, Page1;
        engine::Json Buttons;
        std::vector<LanguageButton> Languages;
    } m_Paths;
};
