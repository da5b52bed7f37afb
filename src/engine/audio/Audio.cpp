/*
 * Loads sounds through the resource cache and plays them on SDL_mixer, or keeps time by the clock
 * when no mixer can play them. A clip gets its audio data, or just its length, depending on
 * whether the device is open when it is loaded, so AudioDevice::Open belongs before the first
 * load. Each source holds one mixer channel for its lifetime, taken from a table shared by all
 * sources. Streamed clips bypass that channel and use the mixer's single music stream.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

bool s_Open = false;
// The mixer's output format, read back in Open; LoadDecoded needs it to turn bytes into seconds.
int s_Frequency = 0;
Uint16 s_Format = 0;
int s_Channels = 0;
// Mixer channels handed out to sources; a freed one is reused by the next source.
std::vector<bool> s_ChannelInUse;

int BytesPerSample(Uint16 format) {
    return SDL_AUDIO_BITSIZE(format) / 8;
}

// Returns the lowest free channel, growing the table and the mixer together when none is free.
// With {true, false, true} it returns 1; with three channels all taken it adds a fourth and
// returns 3.
int TakeChannel() {
    for (std::size_t i = 0; i < s_ChannelInUse.size(); ++i) {
        if (!s_ChannelInUse[i]) {
            s_ChannelInUse[i] = true;
            return static_cast<int>(i);
        }
    }
    s_ChannelInUse.push_back(true);
    Mix_AllocateChannels(static_cast<int>(s_ChannelInUse.size()));
    return static_cast<int>(s_ChannelInUse.size() - 1);
}

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init above, so a failed attempt leaves no audio subsystem running and the
        // next attempt can pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

// The clip owns what the mixer loaded for it. Both pointers are null in a clip made by LoadSilent.
AudioClip::~AudioClip() {
    if (m_Chunk != nullptr) {
        Mix_FreeChunk(m_Chunk);
    }
    if (m_Music != nullptr) {
        Mix_FreeMusic(m_Music);
    }
}

namespace {

// Without a mixer only the length matters; it is read from the WAV file.
std::shared_ptr<const AudioClip> LoadSilent(const std::filesystem::path& file) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &length) == nullptr) {
        LogWarning(Concat("cannot read sound ", file.string(), ": ", SDL_GetError()));
        return nullptr;
    }
    SDL_FreeWAV(buffer);
    // The samples are still in the file's own format here, so its header gives the rate: 22050 Hz,
    // mono, 16 bits is 44100 bytes per second, and 88200 bytes last 2 seconds.
    double bytesPerSecond = double(wavFormat.freq) * wavFormat.channels * BytesPerSample(wavFormat.format);
    return std::make_shared<AudioClip>(nullptr, nullptr, bytesPerSecond > 0 ? length / bytesPerSecond : 0.0);
}

std::shared_ptr<const AudioClip> LoadDecoded(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        LogWarning(Concat("cannot read sound ", file.string(), ": ", Mix_GetError()));
        return nullptr;
    }
    // Mix_LoadWAV has already converted the samples to the mixer's format, so the rate comes from
    // the device and not the file: 44100 Hz, 2 channels, 2 bytes is 176400 bytes per second.
    double bytesPerSecond = double(s_Frequency) * s_Channels * BytesPerSample(s_Format);
    return std::make_shared<AudioClip>(chunk, nullptr,
                                       bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0);
}

std::shared_ptr<const AudioClip> LoadStream(const std::filesystem::path& file) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
        LogWarning(Concat("cannot read music ", file.string(), ": ", Mix_GetError()));
        return nullptr;
    }
    // Mix_MusicDuration returns a negative value when it cannot tell the length; that becomes 0.
    return std::make_shared<AudioClip>(nullptr, music, std::max(0.0, Mix_MusicDuration(music)));
}

// Streamed and decoded clips of one file are different resources.
constexpr std::string_view StreamedKey = "#streamed";

std::shared_ptr<const AudioClip> LoadClip(std::string_view path, bool streamed) {
    const std::string key = streamed ? Concat(path, StreamedKey) : std::string(path);
    return Resources::Get<AudioClip>(
        key, [streamed](std::string_view resource) -> std::shared_ptr<const AudioClip> {
            if (streamed) {
                // The suffix only keeps the cache keys apart; the file is looked up without it.
                resource.remove_suffix(StreamedKey.size());
            }
            auto file = Resources::Find(resource, {".wav", ".ogg"});
            if (!file) {
                return nullptr;
            }
            if (!s_Open) {
                return LoadSilent(*file);
            }
            return streamed ? LoadStream(*file) : LoadDecoded(*file);
        });
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    return LoadClip(path, false);
}

std::shared_ptr<const AudioClip> AudioClip::LoadStreamed(std::string_view path) {
    return LoadClip(path, true);
}

// Calling it again while open does nothing. The first failure switches SDL to the dummy driver and
// tries once more, so the mixer calls still work without a sound card.
bool AudioDevice::Open() {
    if (s_Open) {
        return true;
    }
    if (!TryOpen()) {
        LogInfo(Concat("no sound device (", SDL_GetError(), "); playing silently"));
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen()) {
            LogWarning(Concat("cannot open the silent audio driver either: ", SDL_GetError()));
            return false;
        }
    }
    Mix_QuerySpec(&s_Frequency, &s_Format, &s_Channels);
    // Sources may have taken channels before the mixer ran; this gives the mixer as many as the
    // table holds.
    Mix_AllocateChannels(static_cast<int>(s_ChannelInUse.size()));
    s_Open = true;
    return true;
}

void AudioDevice::Close() {
    if (!s_Open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Must come before Mix_CloseAudio: clips destroyed here free their chunks and music, which
    // needs the mixer still open.
    Resources::Clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_Open = false;
}

bool AudioDevice::IsOpen() {
    return s_Open;
}

AudioSource::AudioSource() : m_Channel(TakeChannel()) {}

AudioSource::~AudioSource() {
    // The channel has to fall silent before it is marked free, as the next source may take it at
    // once.
    Stop();
    if (m_Channel >= 0 && static_cast<std::size_t>(m_Channel) < s_ChannelInUse.size()) {
        s_ChannelInUse[static_cast<std::size_t>(m_Channel)] = false;
    }
}

// Seconds on a steady clock, unaffected by changes to the system time; only differences between
// two readings mean anything.
double AudioSource::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AudioSource::Play() {
    if (!m_Clip) {
        return;
    }
    m_Paused = false;
    m_Started = true;
    m_StartedAt = Now();
    if (s_Open && IsStreamed()) {
        // The two calls count differently: Mix_PlayMusic takes the number of plays (1 is once),
        // Mix_PlayChannel the number of repeats (0 is once). For both, -1 loops without end.
        Mix_PlayMusic(m_Clip->Music(), m_Loop ? -1 : 1);
        // The music volume and a reused channel may still carry another source's setting, so this
        // source's own is applied on each start.
        ApplyVolume();
    } else if (s_Open && m_Clip->Chunk() != nullptr) {
        Mix_PlayChannel(m_Channel, m_Clip->Chunk(), m_Loop ? -1 : 0);
        ApplyVolume();
    }
}

void AudioSource::Stop() {
    const bool wasPlaying = m_Started;
    m_Started = false;
    m_Paused = false;
    // The flags above are cleared first because they alone track playback when no mixer runs.
    if (!s_Open) {
        return;
    }
    if (IsStreamed()) {
        // The stream is shared; halt it only when this source is the one playing.
        if (wasPlaying) {
            Mix_HaltMusic();
        }
    } else {
        Mix_HaltChannel(m_Channel);
    }
}

void AudioSource::Pause() {
    if (!IsPlaying()) {
        return;
    }
    m_Paused = true;
    m_PausedAt = Now();
    if (s_Open && IsStreamed()) {
        Mix_PauseMusic();
    } else if (s_Open) {
        Mix_Pause(m_Channel);
    }
}

void AudioSource::UnPause() {
    if (!m_Paused) {
        return;
    }
    m_Paused = false;
    // Moves the start forward by the length of the pause, so paused time does not count as played.
    // Started at 10, paused at 12 and resumed at 15, the start becomes 13 and 2 seconds have been
    // played.
    m_StartedAt += Now() - m_PausedAt;
    if (s_Open && IsStreamed()) {
        Mix_ResumeMusic();
    } else if (s_Open) {
        Mix_Resume(m_Channel);
    }
}

bool AudioSource::IsPlaying() const {
    // Pausing is checked here because the mixer still reports a paused channel or stream as
    // playing.
    if (!m_Started || m_Paused) {
        return false;
    }
    if (s_Open && IsStreamed()) {
        return Mix_PlayingMusic() != 0;
    }
    if (s_Open && m_Clip && m_Clip->Chunk() != nullptr) {
        return Mix_Playing(m_Channel) != 0;
    }
    // Without audio in the mixer the clock decides: a 2-second clip started at 10 plays until 12,
    // a looping one until Stop.
    return m_Loop || (m_Clip && Now() - m_StartedAt < m_Clip->Seconds());
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    if (!s_Open) {
        return;
    }
    // Scales 0 to 1 onto the mixer's 0 to 128, rounding down: 0.5 gives 64. Muting leaves m_Volume
    // alone, so unmuting brings the old volume back.
    const int volume = m_Mute ? 0 : static_cast<int>(m_Volume * MIX_MAX_VOLUME);
    if (IsStreamed()) {
        Mix_VolumeMusic(volume);
    } else {
        Mix_Volume(m_Channel, volume);
    }
}

} // namespace engine
