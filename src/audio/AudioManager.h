#pragma once

#include "engine/Component.h"
#include "engine/audio/Audio.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class AudioType { Music = 0, Sound = 1 };

// One playback channel and the clip last started on it.
struct AudioData {
    AudioType Type = AudioType::Sound;
    // Name of the clip last started; empty after a stop.
    std::string Name;
    std::unique_ptr<engine::AudioSource> Source;
};

// Plays music and sound effects by name from "Sound/". One music channel; sound channels are
// a pool that grows when all are busy. Clips and channels stay for the whole run.
class AudioManager : public engine::Component {
public:
    static AudioManager* Instance() { return m_AudioInstance; }

    static void PlayMusic(std::string_view filename, bool loop = true);
    static void PlaySound(std::string_view filename, bool loop = false);
    static void StopMusic(std::string_view filename);
    static void StopSound(std::string_view filename);
    static void StopAllMusic();
    static void StopAllSound();
    static void StopAll();
    static void PauseMusic(std::string_view filename);
    static void PauseSound(std::string_view filename);
    static void PauseAll();
    static void PauseAllSound();
    static void UnPauseAllSound();
    static void SetMusicVolume(float volume);
    static void SetAllMusicMute(bool state);
    static void SetAllSoundMute(bool state);
    static void SetAllMute(bool state);
    // Whether music (sounds) are muted now; new channels start muted while it holds.
    bool IsMusicMuted() const { return m_MusicMuted; }
    bool IsSoundMuted() const { return m_SoundMuted; }
    // A sound effect's clip, or with AudioType::Music a clip streamed from its file.
    static std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view filename,
                                                                  AudioType type = AudioType::Sound);

    // Channels in creation order (tests and the settings panel look at them).
    const std::vector<std::unique_ptr<AudioData>>& Channels() const { return m_AudioDatas; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(AudioType type, std::string_view name, bool loop);
    AudioData& ChooseChannel(AudioType type);
    // Runs `action` on every channel of the type (any when none) carrying the name (any when none).
    static void ForChannels(std::optional<AudioType> type, std::optional<std::string_view> name,
                            const std::function<void(AudioData&)>& action);
    static void StopChannel(AudioData& channel);

    static AudioManager* m_AudioInstance;
    // By type, then name: music and sounds load differently.
    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> m_AudioClipDictionary[2];
    std::vector<std::unique_ptr<AudioData>> m_AudioDatas;
    // What a new channel starts with: the switches of the settings apply to channels made later too.
    bool m_MusicMuted = false;
    bool m_SoundMuted = false;
};
