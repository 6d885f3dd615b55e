/*
 * Checks the task list and the task detail popup: which buttons and ticks a task shows, how rows
 * are ordered, and what a claim takes and gives. The TaskList fixture puts tasks and board items
 * straight into the game data, and the panels read them when they are opened. Data must therefore
 * be in place before OpenList or OpenDetail is called; a later change to the board is used on
 * purpose to test a claim that is no longer covered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "board/IngameItemData.h"
#include "core/ui/DisplayItem.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "progression/TaskDetailPanel.h"
#include "progression/TaskPanelController.h"

using testing::ElementsAre;
using testing_support::LiveTutorialsOf;

namespace {

// Builds a type 1 task, which is completed by owning the needed items; needs and rewards are pairs
// of item id and count.
GameTask ItemTask(const std::string& id, std::vector<KeyValue> needs,
                  std::vector<KeyValue> rewards = {}) {
    GameTask task;
    task.TaskID = id;
    task.TaskType = 1;
    task.CompleteCondition = std::move(needs);
    task.Rewards = std::move(rewards);
    return task;
}

// The needed level is stored as text under the requirement key "2".
GameTask LevelTask(const std::string& id, int type, int level) {
    GameTask task;
    task.TaskID = id;
    task.TaskType = type;
    task.UnlockRequirements = {{"2", std::to_string(level)}};
    return task;
}

// An empty reference counts as not shown, so a missing object fails an EXPECT_TRUE instead of
// crashing the test.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

class TaskList : public HudFixture {
public:
    // Makes `tasks` the current tasks.
    void Current(const std::vector<GameTask>& tasks) {
        // A current task has to be known in three places: the full task list, the saved ids and
        // the list of current tasks. The first two are appended to and the third is replaced, so
        // call this once per test.
        for (const GameTask& task : tasks) {
            data().ListGameTasks.push_back(task);
            record().CurrentTasks.push_back(task.TaskID);
        }
        data().ListGameCurrentTasks = tasks;
    }
    void OnBoard(const std::string& id, int count) {
        for (int i = 0; i < count; ++i) {
            record().IIDOnBoard.push_back(std::make_shared<IngameItemData>(id, Point{i, 0}));
        }
    }
    // The frame after the spawn gives the list time to build its rows before a test looks for
    // them.
    TaskPanelController* OpenList() {
        TaskPanelController* list = TaskPanelController::Spawn();
        w.Frame();
        return list;
    }
    TaskDetailPanel* OpenDetail(const GameTask& task) {
        // The template has to be registered before it is fetched, because the result is
        // dereferenced without a check.
        TaskDetailPanel::RegisterTemplate();
        auto detail = engine::Templates::Get(TaskDetailPanel::kAddress);
        TaskDetailPanel* panel = TaskDetailPanel::Spawn(*detail, task);
        w.Frame();
        return panel;
    }
    // Rows are named "Task_" plus the task id, so the child names give the order on screen.
    std::vector<std::string> RowOrder(TaskPanelController& list) {
        std::vector<std::string> ids;
        for (const auto& row : list.TaskContent->children()) ids.push_back(row->name());
        return ids;
    }
};

}  // namespace

// The level is reached at equality: with 7 needed, level 6 shows only the go button and level 7
// only the finish button.
TEST_F(TaskList, ALevelTaskWaitsWithAGoButtonUntilItsLevelThenOffersTheFinish) {
    Current({LevelTask("0_6_4", 4, 7)});
    for (int level : {6, 7}) {
        SCOPED_TRACE(level);
        record().Level = level;
        TaskPanelController* list = OpenList();
        TaskItemController* row = list->GetTaskItemController("0_6_4");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->txtTaskDes->text, "7");
        EXPECT_TRUE(Shown(row->goType4_5));
        EXPECT_FALSE(Shown(row->goType1));
        EXPECT_EQ(Shown(row->BtnFinish), level == 7);
        EXPECT_EQ(Shown(row->BtnGo), level == 6);
        // The list is rebuilt for each level, so each pass tests what a newly opened list shows.
        engine::Object::Destroy(&list->gameObject());
        w.Frame();
    }
}

// Each need is ticked on its own: 2 of 3 has no tick, 1 of 1 has one. The finish button needs all
// of them, so one open need keeps the go button.
TEST_F(TaskList, AnItemTaskShowsTheCountOwnedWithoutATickUntilReached) {
    Current({ItemTask("0_1_4", {{"3_1_1", "3"}, {"3_1_2", "1"}})});
    OnBoard("3_1_1", 2);
    OnBoard("3_1_2", 1);
    TaskItemController* row = OpenList()->GetTaskItemController("0_1_4");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Content->children().size(), 2u);
    auto* first = row->Content->children()[0]->GetComponent<DisplayItem>();
    auto* second = row->Content->children()[1]->GetComponent<DisplayItem>();
    EXPECT_EQ(first->txtText->text, "2/3");
    EXPECT_FALSE(Shown(first->SubObject)) << "no tick before 3";
    EXPECT_TRUE(Shown(second->SubObject));
    EXPECT_TRUE(Shown(row->BtnGo));
    EXPECT_FALSE(Shown(row->BtnFinish));
}

// Tasks c and e lead because of their types 4 and 5, even though c needs level 9 and the player is
// at 3. Then comes b, whose item is on the board, and a and d keep their given order.
TEST_F(TaskList, LevelFourTasksLeadThenCompletableTasksThenTheRestInOrder) {
    record().Level = 3;
    Current({ItemTask("a", {{"3_1_2", "5"}}), ItemTask("b", {{"3_1_1", "1"}}), LevelTask("c", 4, 9),
             ItemTask("d", {{"3_1_2", "6"}}), LevelTask("e", 5, 2)});
    OnBoard("3_1_1", 1);
    EXPECT_THAT(RowOrder(*OpenList()),
                ElementsAre("Task_c", "Task_e", "Task_b", "Task_a", "Task_d"));
}

// Of three items two are taken, leaving one. The gem item adds 3 to the 20 gems, and the two 3_1_2
// go to the queue.
TEST_F(TaskList, TheClaimTakesTheItemsGrantsTheRewardsAndShowsTheFollowUpOnce) {
    const GameTask task = ItemTask("0_2_1", {{"3_1_1", "2"}}, {{"206_4_2", "1"}, {"3_1_2", "2"}});
    Current({task});
    OnBoard("3_1_1", 3);
    TaskDetailPanel* detail = OpenDetail(task);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(Shown(detail->claimBtn));
    EXPECT_FALSE(Shown(detail->playBtn));
    detail->OnClickClaim();
    // The second press comes before any time has passed. A repeated claim would show up as too few
    // items, too many gems or a second live tutorial.
    detail->OnClickClaim();
    w.RunFor(1.5);
    EXPECT_EQ(data().CountItem("3_1_1"), 1);
    EXPECT_TRUE(data().IsDoneTask("0_2_1"));
    EXPECT_THAT(record().CurrentTasks, testing::Not(testing::Contains("0_2_1")));
    EXPECT_EQ(data().Gem(), 23);
    EXPECT_EQ(data().CountItemInQueue(), 2);
    EXPECT_TRUE(data().IsDoneTutorial("13000000"));
    EXPECT_EQ(LiveTutorialsOf("13000000"), 1u);
    w.RunFor(1);
    EXPECT_FALSE(w.world().FindActiveObject("TaskDetailCanvas")) << "the claim closes the popup";
}

// The claim button was shown while both items were there, so coverage has to be checked again at
// the press. With one item left nothing is taken, the task stays open and the gems stay at 20.
TEST_F(TaskList, AClaimOfATaskNoLongerCoveredTakesNothing) {
    const GameTask task = ItemTask("0_1_5", {{"3_1_1", "2"}}, {{"206_4_2", "1"}});
    Current({task});
    OnBoard("3_1_1", 2);
    TaskDetailPanel* detail = OpenDetail(task);
    ASSERT_TRUE(Shown(detail->claimBtn));
    record().IIDOnBoard.pop_back();  // merged away on the board meanwhile
    detail->OnClickClaim();
    w.RunFor(1.5);
    EXPECT_FALSE(data().IsDoneTask("0_1_5"));
    EXPECT_EQ(data().CountItem("3_1_1"), 1);
    EXPECT_EQ(data().Gem(), 20);
}
