/*
 * Plays a generated quarter-second tone through the audio classes, with and without an open
 * device, and checks the playing state and the bytes that reach the output. The fixture writes the
 * tone into a temporary resource folder and points Resources at it, so that clips load by a short
 * path. Tests that need output open SDL's disk driver, play, close the device and then read the
 * file it wrote.
 */
#include "engine/audio/Audio.h"

#include "engine/Resources.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

class Audio : public ::testing::Test {
protected:
    Audio() {
        std::filesystem::create_directories(m_Resources.Path() / "Sound");
        testsupport::WriteToneWav(m_Resources.Path() / "Sound" / "beep.wav", 0.25);
        Resources::SetRoot(m_Resources.Path());
    }
    ~Audio() override {
        // Runs before m_Resources is destroyed, so the device is closed and the root moved back
        // while the temporary folder still exists. Close also runs here when no device was opened
        // or a test has closed it already.
        AudioDevice::Close();
        Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources");
    }
    // Opens the mixer on SDL's disk driver, which writes what it plays to `file`.
    static bool OpenDiskDriver(const std::filesystem::path& file) {
        // SDL picks its driver from the environment when audio starts, so both variables must be
        // set before Open. The driver name is set to dummy afterwards, so a later open does not
        // write to the file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        bool opened = AudioDevice::Open();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return opened;
    }
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream written(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(written)), {});
    }
    testsupport::TempDir m_Resources;
};

} // namespace

TEST_F(Audio, WithoutADeviceClipsStillPlayForTheirLength) {
    auto clip = AudioClip::Load("Sound/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Seconds(), 0.25, 0.01);
    EXPECT_EQ(AudioClip::Load("Sound/missing"), nullptr);

    AudioSource source;
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // Longer than the 0.25 second clip, so a clip that does not loop has ended by now.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    source.Play();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, TheDiskDriverReceivesWhatIsPlayed) {
    testsupport::TempDir output;
    std::filesystem::path file = output.Path() / "audio.raw";
    ASSERT_TRUE(OpenDiskDriver(file));

    AudioSource source;
    source.SetClip(AudioClip::Load("Sound/beep"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Waits at most 100 times 10 ms, about one second, so a source that never ends cannot hang the
    // test.
    for (int i = 0; i < 100 && source.IsPlaying(); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    // The device closes before the file is read, so that the output is complete. The source is
    // still alive here and is destroyed with the device already closed.
    AudioDevice::Close();

    const std::string bytes = ReadBytes(file);
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos) << "only silence was written";
}

// Music is streamed from its file rather than decoded whole; it plays, pauses and stops like any
// clip, while a sound plays beside it.
TEST_F(Audio, AStreamedClipPlaysFromItsFileBesideASound) {
    testsupport::TempDir output;
    std::filesystem::path file = output.Path() / "audio.raw";
    ASSERT_TRUE(OpenDiskDriver(file));

    auto streamed = AudioClip::LoadStreamed("Sound/beep");
    ASSERT_NE(streamed, nullptr);
    EXPECT_NE(streamed->Music(), nullptr);
    EXPECT_EQ(streamed->Chunk(), nullptr);
    EXPECT_NEAR(streamed->Seconds(), 0.25, 0.01);
    auto decoded = AudioClip::Load("Sound/beep");
    ASSERT_NE(decoded, nullptr);
    EXPECT_NE(decoded->Chunk(), nullptr) << "the same file as a sound is its own, decoded clip";
    EXPECT_EQ(AudioClip::LoadStreamed("Sound/missing"), nullptr);

    AudioSource music;
    music.SetClip(streamed);
    music.SetLoop(true);
    AudioSource sound;
    sound.SetClip(decoded);
    music.Play();
    sound.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(sound.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.UnPause();
    // 400 ms is past the 0.25 second end, so the music can still be playing only because it loops.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(music.IsPlaying()) << "a looping stream goes on past its end";
    sound.Stop();
    EXPECT_TRUE(music.IsPlaying()) << "stopping a sound leaves the music";
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    AudioDevice::Close();

    const std::string bytes = ReadBytes(file);
    EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos) << "only silence was written";
}
