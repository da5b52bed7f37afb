/*
 * Plays a seven-row step table through the tutorial panel and checks what moves it on: taps for
 * typed dialogue, a button for a pointing step, GuideNext for report steps, and a timed finish at
 * the end marker. The fixture hands the table to GuideFixture as JSON text, so the tests share the
 * same steps. They wait for a step to be shown, tap or report, then read the step index. Steps are
 * reached by playing the ones before them, hence the loops that answer up to the step under test.
 */
#include "construction/CameraController.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/FollowCamera.h"
#include "engine/ui/Text.h"
#include "passengers/TargetPointBase.h"
#include "support/EventLog.h"
#include "tutorial/GuideFixture.h"

#include <gtest/gtest.h>

namespace {

using tutorialtest::GuideFixture;

// The service points' report: sent only when the tutorial stands at the step it names.
struct Reporter : TargetPointBase {
    using TargetPointBase::GuideNext;
};

engine::Json Row(int index, int kind, std::string english = "", std::string path = "", float delay = 0.0f) {
    engine::Json row{{"Index", index},
                     {"DelayTime", delay},
                     {"CameraPos", kind},
                     {"TimeScale", 1.0},
                     {"PartData", {{"Module", -1}, {"Id", 0}, {"Index", 0}}},
                     {"LightPos", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                     {"ObjectPath", path}};
    // The same text goes in all language columns, so the character counts hold whichever language
    // the game shows.
    for (const char* column : {"English", "Chinese", "TraditionalChinese", "French", "German", "Italian",
                               "Portuguese", "Spanish", "Japanese", "Russian", "Malaysian", "Indonesian"}) {
        row[column] = english;
    }
    return row;
}

// Two 100-character lines, a pointing step, two report steps, a last line and the end marker.
std::string SmallTable() {
    // A full line takes 1.5 seconds, about 67 characters a second, so counts at a given moment are
    // easy to work out.
    const std::string hundred(100, 'a');
    return engine::Json::array({Row(0, 0, hundred), Row(1, 0, hundred),
                                Row(2, 2, "", "Canvas/NormalLayer/UIGamePanel/UpBar/Clock"), Row(3, 4),
                                Row(4, 4), Row(5, 0, "bye"), Row(6, -1)})
        .dump();
}

class GuidePanel : public GuideFixture {
protected:
    GuidePanel() : GuideFixture(SmallTable()) {}

    // Looked up afresh on each call and dereferenced at once, so the tutorial panel must still be
    // open.
    static engine::ui::Text& Dialogue() {
        return *engine::GameObject::Find("Canvas/GuideLayer/UIGuidePanel/DialogueLayer/Box/DialogueText")
                    ->GetComponent<engine::ui::Text>();
    }
    static bool ArrowShown() {
        return engine::GameObject::Find("Canvas/GuideLayer/UIGuidePanel/DialogueLayer/Box/Next")
            ->ActiveSelf();
    }
    void TapDialogue() { TapObject("Canvas/GuideLayer/UIGuidePanel/DialogueLayer/Box"); }
    // Takes the first camera controller found under the scene's roots. Null normally means that
    // nobody is followed; if there is no controller, a test failure is recorded as well.
    engine::GameObject* Followed() {
        for (engine::GameObject* root : m_Engine.ActiveScene().Roots()) {
            if (auto* camera = root->GetComponentInChildren<CameraController>()) {
                return camera->VirtualCamera()->FollowTarget();
            }
        }
        ADD_FAILURE() << "no camera controller";
        return nullptr;
    }
};

TEST_F(GuidePanel, AHundredCharactersTypeInOneAndAHalfSecondsATapHurriesThemASecondTapGoesOn) {
    WaitUntilShown();
    ASSERT_EQ(GuideIndex(), 0);
    // 1.4 of the 1.5 seconds puts out about 93 characters; the 0.15 played next passes the end.
    Play(1.4);
    EXPECT_LT(Dialogue().VisibleCharacters(), 100);
    EXPECT_FALSE(ArrowShown());
    Play(0.15);
    EXPECT_EQ(Dialogue().VisibleCharacters(), 100);
    EXPECT_TRUE(ArrowShown());
    TapDialogue();
    EXPECT_EQ(GuideIndex(), 1);

    WaitUntilShown();
    Play(0.5);
    // Half a second types about 33 characters; the bounds of 20 and 45 leave room for frame
    // timing.
    const int typed = Dialogue().VisibleCharacters();
    EXPECT_GT(typed, 20);
    EXPECT_LT(typed, 45);
    TapDialogue();
    EXPECT_EQ(GuideIndex(), 1) << "the first tap only hurries the text";
    Play(0.15);
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(Panel()->IsShowingDialogueText());
    // Five times faster: the rest of the second is a fifth of a second.
    Play(0.1);
    EXPECT_EQ(Dialogue().VisibleCharacters(), 100);
    TapDialogue();
    EXPECT_EQ(GuideIndex(), 2);
}

TEST_F(GuidePanel, DialogueTapsDoNothingWhileAStepPointsAtAControl) {
    while (GuideIndex() < 2) {
        WaitUntilShown();
        Answer();
    }
    WaitUntilShown();
    ASSERT_EQ(GuideIndex(), 2);
    // Calls the handler directly, so the panel itself has to refuse the step, whatever lies on top
    // of the dialogue. Twice, because a first tap may only hurry the typing.
    Panel()->OnClickedNext();
    Panel()->OnClickedNext();
    EXPECT_EQ(GuideIndex(), 2);
    EXPECT_EQ(Panel()->BtnObject(), engine::GameObject::Find("Canvas/NormalLayer/UIGamePanel/UpBar/Clock"));
    // The tap lands on the tutorial's own button, not on the clock that the step points at.
    TapObject("Canvas/GuideLayer/UIGuidePanel/UpgradeBtn");
    EXPECT_EQ(GuideIndex(), 3);
}

TEST_F(GuidePanel, AReportWithAPassengerIsFollowedUntilTheNextReportAndReportsOfOtherStepsAreIgnored) {
    while (GuideIndex() < 3) {
        WaitUntilShown();
        Answer();
    }
    // The airport reports a moment of another step: nothing moves on.
    Reporter::GuideNext(12, nullptr);
    // Step 4 is the very next one, yet its early report is not kept: after step 3's report the
    // index stops at 4 and waits for a fresh one.
    Reporter::GuideNext(4, nullptr);
    Play(0.2);
    EXPECT_EQ(GuideIndex(), 3);

    engine::GameObject* passenger = engine::GameObject::Create("Passenger");
    Reporter::GuideNext(3, passenger);
    EXPECT_EQ(GuideIndex(), 4);
    Play(1.0);
    EXPECT_EQ(Followed(), passenger);
    // This report carries no passenger, so the camera lets go of the one it followed.
    Reporter::GuideNext(4, nullptr);
    EXPECT_EQ(GuideIndex(), 5);
    EXPECT_EQ(Followed(), nullptr);
}

TEST_F(GuidePanel, TheGameStartsOnlyOnceTheFlightHomeHasLanded) {
    testsupport::EventLog events({std::string(GameDefine::GuideStartGameEvent)});
    while (GuideIndex() < 5) {
        WaitUntilShown();
        Answer();
        // The index is read again after the answer, which may have moved it: answering step 2
        // leads to 3, and 3 is reported in the same round.
        if (GuideIndex() >= 3 && GuideIndex() < 5) {
            Reporter::GuideNext(GuideIndex(), nullptr);
        }
    }
    WaitUntilShown();
    Answer();
    ASSERT_EQ(GuideIndex(), 6);
    ASSERT_TRUE(Panel() != nullptr && Panel()->IsFinishing());
    // At the end marker the panel is still finishing, so the event, the saved state and the flag
    // must all be unchanged until the time played below has passed.
    EXPECT_EQ(events.Count(GameDefine::GuideStartGameEvent), 0u);
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetGuideState(), 0);
    EXPECT_TRUE(GlobalData::Instance().IsGuide);
    Play(1.6);
    EXPECT_EQ(events.Count(GameDefine::GuideStartGameEvent), 1u);
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetGuideState(), 1);
    EXPECT_FALSE(GlobalData::Instance().IsGuide);
    EXPECT_EQ(Panel(), nullptr);
}

} // namespace
