/*
 * Steps the start scene through its privacy question and loading bar until the game scene takes
 * over. Enter starts the game, loads the scene and gives it plain objects for the bar and the
 * panel; the tests then advance the engine and watch the active scene, the load flag and the saved
 * answer.
 */
#include "screens/StartScene.h"

#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

class StartSceneTest : public testsupport::GameTest {
protected:
    StartScene* Enter() {
        StartUp();
        m_Engine.LoadScene("StartScene");
        auto* scene = engine::GameObject::Find("StartScene")->GetComponent<StartScene>();
        scene->m_LoadProgress = engine::GameObject::Create("ProgressBar");
        scene->m_UIPrivacyPanel = engine::GameObject::Create("PrivacyPanel");
        return scene;
    }
    bool InGameScene() { return m_Engine.ActiveScene().Name() == "GameScene"; }
};

} // namespace

TEST_F(StartSceneTest, NothingLoadsUntilThePrivacyPolicyIsAccepted) {
    StartScene* scene = Enter();
    Play(5.0);
    EXPECT_FALSE(InGameScene());
    EXPECT_FALSE(scene->m_LoadProgress->ActiveSelf());
    EXPECT_TRUE(scene->m_UIPrivacyPanel->ActiveSelf());
    EXPECT_FALSE(GlobalData::Instance().GameLoadSate);

    scene->OnClickedAcceptBtn();
    EXPECT_TRUE(GlobalData::Instance().GameLoadSate);
    EXPECT_TRUE(scene->m_LoadProgress->ActiveSelf());
    EXPECT_FALSE(scene->m_UIPrivacyPanel->ActiveSelf());
    EXPECT_NE(ReadSave("LocalData.json").find("\"PrivacyState\":true"), std::string::npos);
    Play(10.0);
    EXPECT_TRUE(InGameScene());
}

TEST_F(StartSceneTest, AcceptedBeforeTheBarFillsThenTheGameSceneReplacesTheStart) {
    // Both files must exist before Enter, which runs StartUp. Without the progress file the
    // accepted policy would be reset along with the other device settings.
    WriteSave("LocalData.json", R"({"PrivacyState":true})");
    WriteSave("RecordData.json", R"({"IsFirstLand":true,"GuideState":1})");
    StartScene* scene = Enter();
    m_Engine.Step(1.0 / 60.0);
    EXPECT_TRUE(scene->IsLoading());
    EXPECT_TRUE(GlobalData::Instance().GameLoadSate);
    // The bar fills smoothly towards the load's progress; the game scene takes over once it is
    // nine tenths full.
    float previous = 0.0f;
    // At most 600 frames, or ten seconds, are given to the load.
    for (int frame = 0; frame < 600; ++frame) {
        m_Engine.Step(1.0 / 60.0);
        if (InGameScene()) {
            break;
        }
        float fill = scene->LoadProgressFill();
        EXPECT_GE(fill, previous);
        EXPECT_LT(fill, 0.9f);
        previous = fill;
    }
    EXPECT_TRUE(InGameScene());
    // The last fill seen before the switch must be close to 0.9, so a scene change that comes too
    // early fails here.
    EXPECT_GT(previous, 0.85f);
}
