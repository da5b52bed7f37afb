#pragma once

#include "data/SaveFile.h"

#include <cstdint>
#include <string_view>
#include <tuple>

// The device's settings ("LocalData.json"): tutorial step, sound switches, privacy acceptance
// and language.
class LocalSaveData {
public:
    struct LocalData {
        std::int32_t GuideIndex = 0;
        bool MusicState = true;
        bool SoundState = true;
        bool PrivacyState = false;
        // The platform's system-language number; -1 follows the device language.
        std::int32_t NowLanguage = -1;

        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LocalData, GuideIndex), JSON_FIELD(LocalData, MusicState),
                              JSON_FIELD(LocalData, SoundState), JSON_FIELD(LocalData, PrivacyState),
                              JSON_FIELD(LocalData, NowLanguage)};
        }
    };

    void Read(std::string_view fileName) { m_File.ReadFile(fileName); }
    bool Save() const { return m_File.SaveFileNow(); }
    void SaveSoon() const { m_File.SaveFileSoon(); }
    // Default settings in memory; not saved.
    void CreateLocalData() { m_File.ResetToDefaults(); }

    void SetGuideIndex(std::int32_t index, bool save);
    void AddGuideIndex(bool save);
    std::int32_t GetGuideIndex() const { return m_File.Data().GuideIndex; }
    void SetMusicState(bool state, bool save);
    bool GetMusicState() const { return m_File.Data().MusicState; }
    void SetSoundState(bool state, bool save);
    bool GetSoundState() const { return m_File.Data().SoundState; }
    // The two setters below never write the file: their callers save, or the pause save does.
    void SetPrivacyState(bool state) { m_File.Data().PrivacyState = state; }
    bool GetPrivacyState() const { return m_File.Data().PrivacyState; }
    void SetLanguage(std::int32_t language) { m_File.Data().NowLanguage = language; }
    std::int32_t Getlanguage() const { return m_File.Data().NowLanguage; }

    const LocalData& Data() const { return m_File.Data(); }

private:
    void SaveIf(bool save) const {
        if (save) {
            Save();
        }
    }

    SaveFile<LocalData> m_File;
};
