/*
 * Checks how AudioManager hands out channels for music and sounds, against two generated tone
 * files in a temporary resource folder. The tests call the static functions and then look at the
 * channel list of the manager that the fixture created. The clips must exist and the resource root
 * must point at them before anything is played.
 */
#include "audio/AudioManager.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

#include <gtest/gtest.h>

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        std::filesystem::create_directories(m_Resources.Path() / "Sound");
        testsupport::WriteToneWav(m_Resources.Path() / "Sound" / "music_bgm.wav", 5.0);
        testsupport::WriteToneWav(m_Resources.Path() / "Sound" / "click_button.wav", 0.5);
        engine::Resources::SetRoot(m_Resources.Path());
        m_Manager = engine::GameObject::Create("[AudioManager]")->AddComponent<AudioManager>();
    }
    ~AudioManagerTest() override {
        // The root is shared by the whole program, so it is pointed back at the real resources
        // before the temporary folder is removed with the members.
        engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources");
    }

    std::size_t ChannelsOf(AudioType type) const {
        std::size_t count = 0;
        for (const auto& channel : m_Manager->Channels()) {
            count += channel->Type == type ? 1 : 0;
        }
        return count;
    }

    // Declared before the engine, so that it is destroyed after it and the clips outlive whatever
    // still plays them.
    testsupport::TempDir m_Resources;
    engine::Engine m_Engine;
    AudioManager* m_Manager = nullptr;
};

} // namespace

TEST_F(AudioManagerTest, MusicPlayedTwiceKeepsPlayingOnOneChannel) {
    AudioManager::PlayMusic("music_bgm", true);
    AudioManager::PauseMusic("music_bgm");
    AudioManager::PlayMusic("music_bgm", true);
    ASSERT_EQ(ChannelsOf(AudioType::Music), 1u);
    // Not restarted: the paused piece stays where it was.
    EXPECT_TRUE(m_Manager->Channels()[0]->Source->IsPaused());
    // Stopping a name that is not playing must leave the other music alone.
    AudioManager::StopMusic("other");
    EXPECT_EQ(m_Manager->Channels()[0]->Name, "music_bgm");
    AudioManager::StopMusic("music_bgm");
    // A stopped channel stays in the list with its name cleared.
    EXPECT_EQ(m_Manager->Channels()[0]->Name, "");
    EXPECT_FALSE(m_Manager->Channels()[0]->Source->IsPlaying());
}

TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndIdleChannelsAreReused) {
    for (int i = 0; i < 10; ++i) {
        AudioManager::PlaySound("click_button");
    }
    // No time passes between the calls, so none of the half-second clips has ended and each call
    // needs its own channel.
    EXPECT_EQ(ChannelsOf(AudioType::Sound), 10u);
    AudioManager::StopAllSound();
    AudioManager::PlaySound("click_button");
    // The eleventh sound takes the first idle channel, so the count stays at ten.
    EXPECT_EQ(ChannelsOf(AudioType::Sound), 10u);
    EXPECT_TRUE(m_Manager->Channels()[0]->Source->IsPlaying());
}

TEST_F(AudioManagerTest, MissingClipsLogEveryTimeAndPlayNothing) {
    testsupport::LogCapture log;
    AudioManager::PlaySound("nope");
    AudioManager::PlaySound("nope");
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "Load audio nope clip fail"), 2);
    EXPECT_TRUE(m_Manager->Channels().empty());
}

TEST_F(AudioManagerTest, MuteSwitchesHoldForChannelsMadeLater) {
    AudioManager::SetAllSoundMute(true);
    AudioManager::PlaySound("click_button");
    AudioManager::PlayMusic("music_bgm", true);
    // Channels are listed in the order they were made: the sound is at 0 and the music at 1. Only
    // sounds were muted, before either channel existed.
    EXPECT_TRUE(m_Manager->Channels()[0]->Source->Mute());
    EXPECT_FALSE(m_Manager->Channels()[1]->Source->Mute());
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItself) {
    engine::GameObject* second = engine::GameObject::Create("[AudioManager2]");
    second->AddComponent<AudioManager>();
    // The whole game object goes, not just the extra component, and the first manager stays the
    // instance.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(AudioManager::Instance(), m_Manager);
}
