#pragma once

#include <memory>
#include <string_view>

struct Mix_Chunk;
// SDL_mixer's own name for a streamed piece.
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier)

namespace engine {

// A loaded sound (WAV), kept for the run once loaded. A short sound is decoded whole into memory;
// a long piece (music) is streamed from its file as it plays, which keeps tens of MB of decoded
// samples out of memory. SDL's mixer plays one streamed clip at a time.
class AudioClip {
public:
    AudioClip(Mix_Chunk* chunk, _Mix_Music* music, double seconds)
        : m_Chunk(chunk), m_Music(music), m_Seconds(seconds) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at resource path `path` (e.g. "Sound/get_coin"); null when there is none.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // The same, streamed.
    static std::shared_ptr<const AudioClip> LoadStreamed(std::string_view path);
    double Seconds() const { return m_Seconds; }
    Mix_Chunk* Chunk() const { return m_Chunk; }
    _Mix_Music* Music() const { return m_Music; }
    // Whether the mixer has something to play (false when no mixer runs).
    bool IsAudible() const { return m_Chunk != nullptr || m_Music != nullptr; }

private:
    Mix_Chunk* m_Chunk;
    _Mix_Music* m_Music;
    double m_Seconds;
};

// The sound device. Without one (a headless run, no sound card) playback is only tracked in
// time, so the game behaves the same and nothing is heard.
class AudioDevice {
public:
    // Opens SDL's audio; when the machine has no sound device, falls back to the "dummy" driver
    // with a log line instead of failing. Returns whether a mixer is running.
    static bool Open();
    static void Close();
    static bool IsOpen();
};

// One playback channel: a clip, a loop flag, play/stop/pause, volume and mute.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip) { m_Clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Loop() const { return m_Loop; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return m_Paused; }

    // 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }
    void SetMute(bool mute);
    bool Mute() const { return m_Mute; }

private:
    void ApplyVolume() const;
    double Now() const;
    bool IsStreamed() const { return m_Clip && m_Clip->Music() != nullptr; }

    std::shared_ptr<const AudioClip> m_Clip;
    int m_Channel = -1;
    bool m_Loop = false;
    bool m_Paused = false;
    bool m_Mute = false;
    float m_Volume = 1.0f;
    // Playback tracked in time when no mixer runs.
    bool m_Started = false;
    double m_StartedAt = 0.0;
    double m_PausedAt = 0.0;
};

} // namespace engine
