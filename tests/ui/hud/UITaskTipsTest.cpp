/*
 * Tests the task banner of the HUD and the descriptions it shows. The banner tests enter the game,
 * call Show with a task id and step frames, then read visibility, scale and title from the object
 * tree. The last test builds task records by hand and passes them straight to GetTaskDescribe,
 * which needs a started game but no scene.
 */
#include "screens/hud/UITaskTips.h"

#include "HudTest.h"
#include "core/GlobalData.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/TaskDescribe.h"

#include <gtest/gtest.h>

namespace {

using hudtest::HudTest;

class TaskTips : public HudTest {
protected:
    // The lookup is dereferenced unchecked, so EnterGame must come first. The object is found even
    // while the banner is hidden, which is how Show can be called on it.
    UITaskTips* Banner() { return HudObject("UITaskTips")->GetComponent<UITaskTips>(); }
    std::string Title() {
        return HudObject("UITaskTips/Describe")->GetComponent<engine::ui::Text>()->GetText();
    }
};

TEST_F(TaskTips, TheBannerPopsInHoldsThreeSecondsAndGoesAway) {
    EnterGame();
    ASSERT_FALSE(Shown("UITaskTips"));
    Banner()->Show(1);
    EXPECT_TRUE(Shown("UITaskTips"));
    EXPECT_EQ(Title(), GetTaskDescribe(*GlobalData::Instance().TaskConfig.GetData(1)));
    // After half a second the pop-in is over and the banner stands at full size.
    Step(30);
    EXPECT_EQ(HudObject("UITaskTips")->LocalScale(), glm::vec3(1.0f));
    // This makes 180 frames, three seconds in all; the next 60 take it to four, by when it must be
    // gone.
    Step(150);
    EXPECT_TRUE(Shown("UITaskTips"));
    Step(60);
    EXPECT_FALSE(Shown("UITaskTips"));
}

TEST_F(TaskTips, ShownAgainWithinThreeSecondsItStartsOverFromNothing) {
    EnterGame();
    Banner()->Show(1);
    Step(120);
    Banner()->Show(2);
    // No frame has been played since the second Show, so the restart itself must reset the scale.
    EXPECT_EQ(HudObject("UITaskTips")->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(Title(), GetTaskDescribe(*GlobalData::Instance().TaskConfig.GetData(2)));
    // The first showing would have ended here; the second one holds on.
    Step(120);
    EXPECT_TRUE(Shown("UITaskTips"));
    // Now four seconds have passed since the second Show.
    Step(120);
    EXPECT_FALSE(Shown("UITaskTips"));
}

TEST_F(TaskTips, ATaskTheTableDoesNotKnowShowsABlankTitle) {
    EnterGame();
    Banner()->Show(99999);
    // An unknown id gives a single space, not an empty string.
    EXPECT_EQ(Title(), " ");
}

TEST_F(TaskTips, TheBannerRunsOnRealTimeDuringTheFastForward) {
    EnterGame();
    engine::Time::SetTimeScale(20.0f);
    Banner()->Show(1);
    // At a time scale of 20 these 60 frames are 20 seconds of game time, far past the banner's
    // three, but one second of real time.
    Step(60);
    EXPECT_TRUE(Shown("UITaskTips"));
}

TEST_F(TaskTips, DescriptionsFillThePlaceholdersOfEachConditionKindWithRedValuesButTheLevel) {
    StartUp();
    TaskConfigData::TaskData grade;
    grade.TaskDescribeKey = "Task_Describe_Grade";
    // The block is assigned first, since the arrow writes below need one to exist.
    grade.TaskDataA = TaskConfigData::TaskDataA{};
    grade.TaskDataA->Id = 10013;
    grade.TaskDataA->Count = 25;
    EXPECT_EQ(GetTaskDescribe(grade), "Reach <#FF0000>airport grade</color> <#FF0000>25</color>");

    TaskConfigData::TaskData part;
    part.TaskDescribeKey = "Task_Describe_B";
    part.TaskDataB = TaskConfigData::TaskDataB{};
    part.TaskDataB->Module = GameDefine::AirportModule::WaitingModule;
    part.TaskDataB->Id = 1;
    part.TaskDataB->Level = 7;
    // The names are looked up by number, where 8 is WaitingModule. The level stands outside the
    // colour tags.
    EXPECT_EQ(GetTaskDescribe(part), "Raise the <#FF0000>" + GlobalData::GetPartName(8, 1) +
                                         "</color> (<#FF0000>" + GlobalData::GetModuleName(8) +
                                         "</color>) to level 7");

    TaskConfigData::TaskData build;
    build.TaskDescribeKey = "Task_Describe_C";
    // The values are module, part id and count, in that order.
    build.TaskDataC = TaskConfigData::TaskDataC{GameDefine::AirportModule::WaitingModule, 1, 5};
    EXPECT_EQ(GetTaskDescribe(build), "Build <#FF0000>5</color> × <#FF0000>" + GlobalData::GetPartName(8, 1) +
                                          "</color> in the <#FF0000>" + GlobalData::GetModuleName(8) +
                                          "</color>");

    TaskConfigData::TaskData levels;
    levels.TaskDescribeKey = "Task_Describe_D";
    levels.TaskDataD = TaskConfigData::TaskDataD{};
    levels.TaskDataD->Module = GameDefine::AirportModule::ToiletModule;
    levels.TaskDataD->Id = 1;
    levels.TaskDataD->Count = 3;
    levels.TaskDataD->Level = 10;
    EXPECT_EQ(GetTaskDescribe(levels), "Raise <#FF0000>3</color> × <#FF0000>" +
                                           GlobalData::GetPartName(5, 1) + "</color> (<#FF0000>" +
                                           GlobalData::GetModuleName(5) + "</color>) to level 10");

    TaskConfigData::TaskData plain;
    plain.TaskDescribeKey = "Task_Describe_C";
    // Without a data block the language text comes back as it is, with nothing filled in.
    EXPECT_EQ(GetTaskDescribe(plain), GlobalData::GetLanguage("Task_Describe_C"));
}

} // namespace
