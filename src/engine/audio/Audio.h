#pragma once

#include <memory>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// A loaded sound (WAV), kept for the run once loaded.
class AudioClip {
public:
    explicit AudioClip(Mix_Chunk* chunk, double seconds) : m_Chunk(chunk), m_Seconds(seconds) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at resource path `path` (e.g. "Sound/get_coin"); null when there is none.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    double Seconds() const { return m_Seconds; }
    Mix_Chunk* Chunk() const { return m_Chunk; }

private:
    Mix_Chunk* m_Chunk;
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
