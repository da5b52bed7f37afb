/*
 * Drives the task list from saved records to the rows on screen and back to the save on disk.
 * SaveTasks replaces the saved list, Open shows the panel on it, and ShownTasks reads back which
 * task each visible row holds, so the rows can be compared with ChooseTaskRows. The claiming test
 * follows one tap through payment, the save file, the sliding rows and the refusal of a second
 * claim. Records must be saved before the panel opens, as the rows are chosen from them.
 */
#include "boosts/BoostTest.h"
#include "core/EventManager.h"
#include "data/ZstringHelper.h"
#include "engine/Json.h"
#include "engine/ui/Toggle.h"
#include "progression/TaskActions.h"
#include "progression/UITaskItem.h"
#include "ui/TaskDescribe.h"
#include "ui/UIPanelAttrs.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameDefine::GameProp;

// Saved task records built from the first rows of the task table: `achieved` flags, in save order.
class TaskPanel : public boosttest::BoostTest {
protected:
    static const std::vector<TaskConfigData::TaskData>& Table() {
        return GlobalData::Instance().TaskConfig.GetData();
    }

    // Record i takes the id of table row i, so the flags line up with both the table and the
    // returned ids. More flags than table rows would throw in at().
    std::vector<std::int32_t> SaveTasks(const std::vector<bool>& achieved) {
        std::vector<RecordSaveData::TaskData> tasks;
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < achieved.size(); ++i) {
            RecordSaveData::TaskData task;
            task.id = Table().at(i).TaskId;
            task.Success = achieved[i];
            const std::int32_t target = GlobalData::Instance().TaskConfig.GetTaskMax(task.id);
            // An achieved task gets its full target as progress, so that its count agrees with its
            // Success flag. Finished is not set here, which leaves the reward unclaimed.
            task.Times = achieved[i] ? Decimal(target) : Decimal(0);
            tasks.push_back(task);
            ids.push_back(task.id);
        }
        // The whole list is replaced, so nothing from a new game or an earlier case mixes with
        // these records.
        Save().Data().TaskList = tasks;
        return ids;
    }

    engine::GameObject* Open() {
        // The panel is handed the upper bar's flying-prop list, which the claim test needs for its
        // reward flight. The 0.6 s step lets the panel open before it is looked up.
        Manager().ShowPanel(std::make_shared<UITaskAttr>(UpBar->GetComponent<UIFlyPropList>()));
        Step(0.6);
        return Dialog("UITaskPanel");
    }

    // The task ids the visible rows show, top to bottom.
    static std::vector<std::int32_t> ShownTasks(engine::GameObject* panel) {
        std::vector<std::int32_t> shown;
        for (engine::GameObject* row : panel->FindChild("Parent/Items")->Children()) {
            // Rows without a task are inactive but still children of the list, so they have to be
            // skipped. With no records the result is empty.
            if (row->ActiveSelf()) {
                shown.push_back(row->GetComponent<UITaskItem>()->TaskId());
            }
        }
        return shown;
    }

public:
    static glm::vec2 Slot(engine::GameObject* row) { return engine::ui::RectOf(*row).AnchoredPosition(); }
    // Public because the test bodies are derived classes: they could not form the pointer
    // &TaskPanel::OnClaimChange to a protected member.
    void OnClaimChange(const std::any&) { ++ClaimChanges; }
    int ClaimChanges = 0;
};

TEST_F(TaskPanel, RowsShowAchievedTasksFirstThenOpenOnesInSaveOrder) {
    struct Case {
        const char* Name;
        std::vector<bool> Achieved;
        std::vector<std::size_t> Expected; // indexes into the saved records
    };
    // At most three rows are filled. In the first case records 1, 2, 4, 5 and 6 are achieved, so
    // 1, 2 and 4 take the rows and no open task fits. In the second, record 2 leads and the open
    // records 0 and 1 fill the rest.
    const std::vector<Case> cases = {
        {"five achieved, two open", {false, true, true, false, true, true, true}, {1, 2, 4}},
        {"one achieved, five open", {false, false, true, false, false, false}, {2, 0, 1}},
        {"nothing left to claim", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::int32_t> ids = SaveTasks(c.Achieved);
        std::vector<std::int32_t> expected;
        for (std::size_t index : c.Expected) {
            expected.push_back(ids[index]);
        }
        EXPECT_EQ(ChooseTaskRows(), expected);
        engine::GameObject* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(ShownTasks(panel), expected);
        Manager().PanelManager().CloseAllPanel();
        // The old panel is destroyed and a step run before the next case, so that Open builds its
        // rows from the new records.
        engine::GameObject::Destroy(panel);
        Step(0.1);
    }
}

TEST_F(TaskPanel, AnOpenTaskShowsWholeStepsOfProgressAndAnAchievedOneItsClaimButton) {
    SaveTasks({false, true});
    const std::int32_t open = Table().at(0).TaskId;
    const std::int32_t target = GlobalData::Instance().TaskConfig.GetTaskMax(open);
    // With a target below 2 the whole part of the progress would be 0, and the test could not tell
    // a cut fraction from no progress.
    ASSERT_GE(target, 2);
    // 7.9 of 10 reads 7/10.
    Save().SetTaskTimes(open, Decimal(target - 1) + *Decimal::Parse("0.9"));
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The achieved task was saved second but takes row 0, so the open task, saved first, is looked
    // up in row 1.
    engine::GameObject* achievedRow = panel->FindChild("Parent/Items/TaskItem0");
    engine::GameObject* openRow = panel->FindChild("Parent/Items/TaskItem1");
    EXPECT_EQ(openRow->GetComponent<UITaskItem>()->TaskId(), open);
    EXPECT_EQ(Shown(openRow, "Progress"), std::to_string(target - 1) + "/" + std::to_string(target));
    EXPECT_FALSE(openRow->FindChild("ReceiveBtn")->ActiveSelf());
    EXPECT_FALSE(openRow->FindChild("FinishFlag")->GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_TRUE(achievedRow->FindChild("ReceiveBtn")->ActiveSelf());
    EXPECT_FALSE(achievedRow->FindChild("Progress")->ActiveSelf());
    EXPECT_TRUE(achievedRow->FindChild("FinishFlag")->GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_EQ(Shown(openRow, "Describe"), GetTaskDescribe(Table().at(0)));
    EXPECT_EQ(Shown(achievedRow, "Reward/Count"),
              "+" + ZstringHelper::FormatMoney(Table().at(1).TaskReward.Count));
}

TEST_F(TaskPanel, ClaimingTheTopRowPaysOnceSlidesItOutAndBringsTheNextTaskIntoTheThirdSlot) {
    // Four records for three rows: the fourth is off screen until the claim frees a place.
    const std::vector<std::int32_t> ids = SaveTasks({true, true, false, false});
    const IdCount reward = Table().at(0).TaskReward;
    const Decimal before = Save().GetGamePropCount(reward.Id);
    EventManager::Add(GameDefine::TaskClaimChangEvent, this, &TaskPanel::OnClaimChange);
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* top = panel->FindChild("Parent/Items/TaskItem0");
    // The places are noted before the tap, because the claim moves the rows and the later checks
    // need the original layout.
    const glm::vec2 firstSlot = Slot(top);
    const glm::vec2 secondSlot = Slot(panel->FindChild("Parent/Items/TaskItem1"));
    const glm::vec2 thirdSlot = Slot(panel->FindChild("Parent/Items/TaskItem2"));

    // Looked at as the tap ends: a short flight (a few gems to a near counter) is over in half a second.
    Step(1.0 / 60.0);
    testsupport::TapObject(m_Engine, top->FindChild("ReceiveBtn"));
    EXPECT_FALSE(panel->FindChild("Parent/Header/CloseBtn")->ActiveSelf()) << "hidden while the reward flies";
    // Half a second on, the reward has been paid and announced once, but NoTouch still covers the
    // panel because the rows are not settled.
    Step(0.5 - 1.0 / 60.0);
    EXPECT_EQ(Save().GetGamePropCount(reward.Id), before + Decimal(reward.Count));
    EXPECT_EQ(ClaimChanges, 1);
    EXPECT_TRUE(panel->FindChild("Parent/NoTouch")->ActiveSelf());
    // The claim is on disk already, not only in memory.
    std::ifstream file(SaveFolder() / "RecordData.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto written = engine::ParseJson(text);
    ASSERT_TRUE(written.has_value());
    bool finishedOnDisk = false;
    for (const auto& task : (*written)["TaskList"]) {
        // One record must match both the id and the Finished flag. The result gathers over the
        // loop, so later records cannot clear a match.
        finishedOnDisk |= task["id"] == ids[0] && task["Finished"] == true;
    }
    EXPECT_TRUE(finishedOnDisk);

    Step(1.5);
    EXPECT_FALSE(panel->FindChild("Parent/NoTouch")->ActiveSelf());
    EXPECT_TRUE(panel->FindChild("Parent/Header/CloseBtn")->ActiveSelf());
    EXPECT_EQ(ShownTasks(panel), (std::vector<std::int32_t>{ids[1], ids[2], ids[3]}));
    const std::vector<engine::GameObject*>& rows = panel->FindChild("Parent/Items")->Children();
    // The row object is reused: after sliding out it moves to the end of the children and shows
    // the fourth record's task.
    EXPECT_EQ(rows.back(), top) << "the claimed row comes back as the last one";
    EXPECT_NEAR(Slot(top).y, thirdSlot.y, 0.5f);
    EXPECT_NEAR(Slot(top).x, thirdSlot.x, 0.5f);
    EXPECT_NEAR(Slot(rows[0]).y, firstSlot.y, 0.5f);
    EXPECT_NEAR(Slot(rows[1]).y, secondSlot.y, 0.5f);

    // The claimed task cannot pay again.
    EXPECT_EQ(ClaimTaskAction{ids[0]}.Apply().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(Save().GetGamePropCount(reward.Id), before + Decimal(reward.Count));
}

TEST_F(TaskPanel, OnlyAnAchievedUnclaimedTaskOfTheTableCanBeClaimed) {
    const std::vector<std::int32_t> ids = SaveTasks({false, true});
    Save().SetTaskFinished(ids[1]);
    struct Case {
        std::int32_t Id;
        ActionRefusal Refusal;
    };
    // The third id is in the task table but has no saved record, the last is in neither, and both
    // count as invalid. The open task is locked and the finished one already done.
    for (const Case& c :
         {Case{ids[0], ActionRefusal::Locked}, Case{ids[1], ActionRefusal::AlreadyDone},
          Case{Table().at(2).TaskId, ActionRefusal::Invalid}, Case{-1, ActionRefusal::Invalid}}) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(ClaimTaskAction{c.Id}.Check().Refusal, c.Refusal);
    }
    EXPECT_EQ(Save().Data().TaskList.size(), 2u) << "checking creates no save record";
}

} // namespace
