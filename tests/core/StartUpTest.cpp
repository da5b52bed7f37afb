/*
 * Runs the game's start-up against different contents of the save folder and checks the objects,
 * settings and files that result. A test writes its save files first, then calls StartUp, then
 * looks at GlobalData and the folder. The settings in LocalData.json survive only if the progress
 * in RecordData.json shows the tutorial as finished, and a save that cannot be parsed is set aside
 * before defaults replace it.
 */
#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/SystemLanguage.h"
#include "screens/GlobalObject.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using testsupport::GameTest;

namespace {

class GameStartUp : public GameTest {};

// Keeps the order of Children(), so comparing the result checks the order of creation as well as
// the names.
std::vector<std::string> ChildNames(engine::GameObject* object) {
    std::vector<std::string> names;
    for (engine::GameObject* child : object->Children()) {
        names.push_back(child->Name());
    }
    return names;
}

} // namespace

TEST_F(GameStartUp, BuildsThePersistentRootOnceWithItsServicesInOrder) {
    StartUp();
    engine::GameObject* root = engine::GameObject::Find("[GlobalObject]");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"[UIManager]", "[AudioManager]", "[TimeManager]", "[Platform]"}));
    // A second start must find the existing root and not build another one beside it.
    StartUp();
    EXPECT_EQ(m_Engine.PersistentScene().Roots().size(), 1u);
    // The root belongs to the persistent scene, so loading a scene must leave the same object in
    // place and not an equal new one.
    m_Engine.LoadScene("GameScene");
    EXPECT_EQ(engine::GameObject::Find("[GlobalObject]"), root);
}

TEST_F(GameStartUp, FirstRunCreatesTheSaveFolderAndWritesTheProgress) {
    ASSERT_FALSE(std::filesystem::exists(SaveFolder()));
    StartUp();
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "LocalData.json"));
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "AdjustData.json"));
    // The device settings are only written when something saves them.
    EXPECT_EQ(ReadSave("LocalData.json"), "");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that leaves the rest of the progress open.
    EXPECT_EQ(ReadSave("RecordData.json").rfind("{\"IsFirstLand\":", 0), 0u);
}

// GuideIndex 3 says that the tutorial had begun, but there is no RecordData.json to go with it.
// All settings fall back: music on, policy not accepted, and -1 for a language not chosen.
TEST_F(GameStartUp, ProgressLostAfterTheTutorialBeganStartsFromScratch) {
    WriteSave(
        "LocalData.json",
        R"({"GuideIndex":3,"MusicState":false,"SoundState":true,"PrivacyState":true,"NowLanguage":22})");
    StartUp();
    const auto& local = GlobalData::Instance().LocalSave;
    EXPECT_EQ(local.GetGuideIndex(), 0);
    EXPECT_TRUE(local.GetMusicState());
    EXPECT_FALSE(local.GetPrivacyState());
    EXPECT_EQ(local.Getlanguage(), -1);
}

TEST_F(GameStartUp, FinishedTutorialKeepsTheDeviceSettings) {
    WriteSave(
        "LocalData.json",
        R"({"GuideIndex":3,"MusicState":false,"SoundState":true,"PrivacyState":true,"NowLanguage":22})");
    // The settings are the same as in the test above; this progress file alone makes the
    // difference between keeping and resetting them.
    WriteSave("RecordData.json", R"({"IsFirstLand":true,"GuideState":1})");
    StartUp();
    const auto& data = GlobalData::Instance();
    EXPECT_EQ(data.LocalSave.GetGuideIndex(), 3);
    EXPECT_FALSE(data.LocalSave.GetMusicState());
    EXPECT_EQ(data.ChosenLanguage(), 22);
    EXPECT_EQ(data.RecordSave.GetGuideState(), 1);
}

TEST_F(GameStartUp, FollowsTheDeviceLanguageWhileNoneIsChosen) {
    for (std::int32_t device : {30, 41}) {
        engine::SetSystemLanguageOverride(device);
        EXPECT_EQ(GlobalData::Instance().ChosenLanguage(), device);
    }
    // Clears the override so that the last device language does not carry over into later tests.
    engine::SetSystemLanguageOverride(std::nullopt);
}

// An empty file and a bare null hold no progress that could be lost, so they count as no save and
// no "unreadable" copy is made.
TEST_F(GameStartUp, NullAndEmptySavesReadAsDefaultsWithoutACopy) {
    WriteSave("LocalData.json", "null");
    WriteSave("RecordData.json", "");
    StartUp();
    EXPECT_TRUE(GlobalData::Instance().LocalSave.GetMusicState());
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    }
}

TEST_F(GameStartUp, DamagedSaveIsKeptAsideBeforeDefaultsReplaceIt) {
    // The text breaks off after the count 12, with an object, the list and the outer object still
    // open, so it cannot be parsed.
    const std::string damaged =
        R"({"IsFirstLand":true,"GuideState":1,"GamePropList":[{"Id":10000,"Count":12)";
    WriteSave("RecordData.json", damaged);
    testsupport::LogCapture log;
    StartUp();
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
        // Only the start of the name is compared, as the part after the dash is not fixed here.
        if (entry.path().filename().string().rfind("RecordData.json.unreadable-", 0) == 0) {
            kept.push_back(entry.path());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream stream(kept[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), damaged);
    EXPECT_TRUE(log.Contains("cannot be read"));
    // The fresh progress that took its place has been written.
    EXPECT_NE(ReadSave("RecordData.json"), damaged);
}
