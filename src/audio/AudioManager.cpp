/*
 * Plays music and sounds through a set of channels owned by a single live component. The static
 * calls go through that instance and do nothing while there is none. A play request first gets its
 * clip, from the cache or from disk, then picks a channel and starts it. Stop, pause, volume and
 * mute requests all pass through ForChannels, which filters the channels by type and name. Stopped
 * channels stay in the list for reuse.
 */
#include "audio/AudioManager.h"

#include "data/DataFilePath.h"
#include "engine/Log.h"

AudioManager* AudioManager::m_AudioInstance = nullptr;

void AudioManager::Awake() {
    // The first instance wins: a later one destroys its own game object and leaves the first one's
    // channels and clips alone.
    if (m_AudioInstance != nullptr && m_AudioInstance != this) {
        engine::GameObject::Destroy(Owner());
        return;
    }
    m_AudioInstance = this;
}

void AudioManager::OnDestroy() {
    // A rejected duplicate is destroyed as well, and must not clear the pointer to the instance
    // still in use.
    if (m_AudioInstance == this) {
        m_AudioInstance = nullptr;
    }
}

std::shared_ptr<const engine::AudioClip> AudioManager::LoadAudioClip(std::string_view filename,
                                                                     AudioType type) {
    if (m_AudioInstance == nullptr) {
        return nullptr;
    }
    // The enum value is the array index, so a further audio type would need a larger array. The
    // same name can be cached once as music and once as a sound.
    auto& clips = m_AudioInstance->m_AudioClipDictionary[static_cast<int>(type)];
    if (auto it = clips.find(std::string(filename)); it != clips.end()) {
        return it->second;
    }
    const std::string path = std::string(ConstDefine::AudioPath) + std::string(filename);
    auto clip =
        type == AudioType::Music ? engine::AudioClip::LoadStreamed(path) : engine::AudioClip::Load(path);
    if (!clip) {
        // Failures are not remembered: a clip added later is found on the next request.
        engine::LogWarning(engine::Concat("Load audio ", filename, " clip fail"));
        return nullptr;
    }
    clips.emplace(std::string(filename), clip);
    return clip;
}

AudioData& AudioManager::ChooseChannel(AudioType type) {
    for (auto& channel : m_AudioDatas) {
        // Music takes its channel even while it is playing, so a new track replaces the old one. A
        // sound needs an idle channel: three overlapping sounds make three channels, and a fourth
        // started after one of them ends reuses that one.
        if (channel->Type == type && (type == AudioType::Music || !channel->Source->IsPlaying())) {
            return *channel;
        }
    }
    auto channel = std::make_unique<AudioData>();
    channel->Type = type;
    channel->Source = std::make_unique<engine::AudioSource>();
    channel->Source->SetMute(type == AudioType::Music ? m_MusicMuted : m_SoundMuted);
    m_AudioDatas.push_back(std::move(channel));
    return *m_AudioDatas.back();
}

void AudioManager::Play(AudioType type, std::string_view name, bool loop) {
    // The clip is loaded before a channel is chosen, so a missing file leaves the current music
    // playing.
    auto clip = LoadAudioClip(name, type);
    if (!clip) {
        return;
    }
    AudioData& channel = ChooseChannel(type);
    // Asking for the music already on the channel does not start it over. StopChannel clears the
    // name, so the same track can start again after a stop.
    if (type == AudioType::Music && channel.Name == name) {
        return;
    }
    channel.Name = std::string(name);
    channel.Source->SetClip(clip);
    channel.Source->SetLoop(loop);
    channel.Source->Play();
}

void AudioManager::StopChannel(AudioData& channel) {
    channel.Name.clear();
    channel.Source->SetLoop(false);
    channel.Source->Stop();
    channel.Source->SetClip(nullptr);
}

void AudioManager::ForChannels(std::optional<AudioType> type, std::optional<std::string_view> name,
                               const std::function<void(AudioData&)>& action) {
    if (m_AudioInstance == nullptr) {
        return;
    }
    for (auto& channel : m_AudioInstance->m_AudioDatas) {
        // An absent filter matches everything. Sounds may share a name, so stopping one by name
        // stops every channel carrying it.
        if ((!type || channel->Type == *type) && (!name || channel->Name == *name)) {
            action(*channel);
        }
    }
}

void AudioManager::PlayMusic(std::string_view filename, bool loop) {
    if (m_AudioInstance != nullptr) {
        m_AudioInstance->Play(AudioType::Music, filename, loop);
    }
}

void AudioManager::PlaySound(std::string_view filename, bool loop) {
    if (m_AudioInstance != nullptr) {
        m_AudioInstance->Play(AudioType::Sound, filename, loop);
    }
}

void AudioManager::StopMusic(std::string_view filename) {
    ForChannels(AudioType::Music, filename, StopChannel);
}
void AudioManager::StopSound(std::string_view filename) {
    ForChannels(AudioType::Sound, filename, StopChannel);
}
void AudioManager::StopAllMusic() {
    ForChannels(AudioType::Music, std::nullopt, StopChannel);
}
void AudioManager::StopAllSound() {
    ForChannels(AudioType::Sound, std::nullopt, StopChannel);
}
void AudioManager::StopAll() {
    ForChannels(std::nullopt, std::nullopt, StopChannel);
}

namespace {
void PauseChannel(AudioData& channel) {
    channel.Source->Pause();
}
} // namespace

void AudioManager::PauseMusic(std::string_view filename) {
    ForChannels(AudioType::Music, filename, PauseChannel);
}
void AudioManager::PauseSound(std::string_view filename) {
    ForChannels(AudioType::Sound, filename, PauseChannel);
}
void AudioManager::PauseAll() {
    ForChannels(std::nullopt, std::nullopt, PauseChannel);
}
void AudioManager::PauseAllSound() {
    ForChannels(AudioType::Sound, std::nullopt, PauseChannel);
}

void AudioManager::UnPauseAllSound() {
    ForChannels(AudioType::Sound, std::nullopt, [](AudioData& channel) { channel.Source->UnPause(); });
}

void AudioManager::SetMusicVolume(float volume) {
    ForChannels(AudioType::Music, std::nullopt,
                [volume](AudioData& channel) { channel.Source->SetVolume(volume); });
}

void AudioManager::SetAllMusicMute(bool state) {
    // The flag is stored as well as applied, because ForChannels reaches just the channels that
    // exist now; ChooseChannel reads the flag for those made later.
    if (m_AudioInstance != nullptr) {
        m_AudioInstance->m_MusicMuted = state;
    }
    ForChannels(AudioType::Music, std::nullopt,
                [state](AudioData& channel) { channel.Source->SetMute(state); });
}

void AudioManager::SetAllSoundMute(bool state) {
    if (m_AudioInstance != nullptr) {
        m_AudioInstance->m_SoundMuted = state;
    }
    ForChannels(AudioType::Sound, std::nullopt,
                [state](AudioData& channel) { channel.Source->SetMute(state); });
}

void AudioManager::SetAllMute(bool state) {
    SetAllMusicMute(state);
    SetAllSoundMute(state);
}
