/*
 * Follows the trip from a task to its detail popup, both inside the restaurant and from the merge
 * board. ShowTaskDetail focuses the piece, raises a blocking canvas, loads the restaurant first if
 * another scene is open, and then shows the popup. Whatever way the trip ends, the blocker must be
 * gone afterwards, or the player could not touch the screen. The failing trips are therefore
 * checked for the log line, for the absent popup and for the freed screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Restaurant.h"
#include "core/ConfigRecords.h"
#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "progression/TaskDetailPanel.h"
#include "restaurant/DecorationDataController.h"

using testing::ElementsAre;
using testing_support::GameStart;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

GameTask TaskOf(const std::string& id, const std::string& furniture) {
    GameTask task;
    task.TaskID = id;
    task.FunitureID = furniture;
    return task;
}

// The task of the detail popup open ("" for none).
std::string DetailTask(TestWorld& w) {
    // Finds the popup by its object name among active objects. An object without the panel counts
    // as no popup.
    engine::GameObject* popup = w.world().FindActiveObject("TaskDetailCanvas");
    auto* panel = popup ? popup->GetComponent<TaskDetailPanel>() : nullptr;
    return panel ? panel->task.TaskID : "";
}

bool Blocked(TestWorld& w) {
    return w.world().FindActiveObject("BlockCanvas") != nullptr;
}

}  // namespace

TEST(DecorationTripTest, FocusingATaskFocusesTheCurrentLevelsPieceWhicheverTaskItIs) {
    Restaurant r;
    MessageLog changes(RuvoMessageType::OnChangeFurnitureSkin);
    // This task names piece 115, yet the message is for 112, and an empty task gives the same.
    // ShowTaskDetail differs: it focuses the piece named in the task it is given.
    r.decoration->FocusTask(TaskOf("0_2_1", "1_115_1"));
    r.decoration->FocusTask(GameTask{});
    EXPECT_THAT(changes.SkinChanges(), ElementsAre("112 -1 quiet", "112 -1 quiet"));
}

TEST(DecorationTripTest, InTheRestaurantTheDetailOpensHalfASecondLaterBehindTheBlocker) {
    Restaurant r;
    r.Open();
    MessageLog changes(RuvoMessageType::OnChangeFurnitureSkin);
    r.decoration->ShowTaskDetail(TaskOf("0_2_1", "1_115_1"));
    EXPECT_THAT(changes.SkinChanges(), ElementsAre("115 -1 quiet"));
    EXPECT_TRUE(Blocked(r.w));
    EXPECT_TRUE(r.decoration->isCompletingTask);
    // The checks at 0.48 s and 0.54 s enclose the half second. The completing flag stays up until
    // the popup is there.
    r.RunFor(0.48);
    EXPECT_EQ(DetailTask(r.w), "");
    r.RunFor(0.06);
    EXPECT_EQ(DetailTask(r.w), "0_2_1");
    EXPECT_FALSE(r.decoration->isCompletingTask);
    // The blocker is looked for one frame after the popup appears, which gives its removal time to
    // take effect.
    r.w.Frame();
    EXPECT_FALSE(Blocked(r.w));
}

TEST(DecorationTripTest, AMissingPopupTemplateEndsTheTripAndFreesTheScreen) {
    Restaurant r;
    r.decoration->taskDetailAddress = "Tasks/NoSuchCanvas";
    LogCapture log;
    r.decoration->ShowTaskDetail(TaskOf("0_2_1", "1_115_1"));
    // Runs past the half second, since the template is looked up when the popup is due and not
    // when the trip starts.
    r.RunFor(0.6);
    EXPECT_EQ(DetailTask(r.w), "");
    EXPECT_TRUE(
        log.Contains("the detail of task 0_2_1 is not shown: no template at "
                     "'Tasks/NoSuchCanvas'"));
    EXPECT_FALSE(Blocked(r.w));
}

namespace {

// The whole game, from its first scene to the board.
struct FromTheBoard : testing::Test {
    FromTheBoard() {
        w.Frame();
        Reach(scene_names::kDecoration);
        scenes.LoadScene(scene_names::kMerge, true, true);
        Reach(scene_names::kMerge);
    }
    std::string Current() const {
        engine::Scene* scene = engine::SceneManager::GetScene(scenes.CurrentScene());
        return scene ? scene->name() : "";
    }
    void Reach(const std::string& name) {
        // Waits for two things, because the scene can already be current while its load is still
        // running. The limit of 1200 frames turns a load that hangs into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 1200 && (Current() != name || scenes.IsLoading()); ++i) w.Frame();
        // A failed check returns from Reach only; the constructor carries on with its next step.
        ASSERT_EQ(Current(), name);
    }

    TestWorld w;
    GameStart start{w};
    SceneController& scenes = *SceneController::Instance();
    DecorationDataController& decoration = *DecorationDataController::Instance();
};

}  // namespace

TEST_F(FromTheBoard, TheTripLoadsTheRestaurantAndWaitsForTheLoadToComplete) {
    ASSERT_FALSE(HasFatalFailure());
    decoration.ShowTaskDetail(TaskOf("0_1_1", "1_112_1"));
    EXPECT_TRUE(decoration.waitForLoading);
    EXPECT_TRUE(scenes.IsLoading());
    bool blockedBeforeDone = false;
    for (int i = 0; i < 1200 && scenes.IsLoading(); ++i) {
        w.Frame();
        // Sampled after each frame of the load and kept once true, because a single look at the
        // end could not tell when the blocker came.
        blockedBeforeDone |= Blocked(w);
    }
    EXPECT_EQ(Current(), scene_names::kDecoration);
    EXPECT_TRUE(blockedBeforeDone) << "the blocker came with the restaurant, before the load ended";
    EXPECT_FALSE(decoration.waitForLoading) << "cleared by the load's completion";
    // No half-second wait after a load: the popup comes at the next poll.
    w.RunFor(0.15);
    EXPECT_EQ(DetailTask(w), "0_1_1");
    w.Frame();
    EXPECT_FALSE(Blocked(w));
}

TEST_F(FromTheBoard, ATripWhileAnotherChangeRunsIsRefusedAndLogged) {
    ASSERT_FALSE(HasFatalFailure());
    // The change to the event scene is still running when the trip asks for the restaurant, so the
    // trip gives up at once, with neither a blocker nor a wait left behind.
    scenes.LoadScene(scene_names::kEvent1001, true, true);
    LogCapture log;
    decoration.ShowTaskDetail(TaskOf("0_1_1", "1_112_1"));
    EXPECT_TRUE(log.Contains("the detail of task 0_1_1 is not shown: the restaurant did not open"));
    EXPECT_FALSE(Blocked(w));
    EXPECT_FALSE(decoration.waitForLoading);
    // A second is longer than the usual half-second delay, so a popup that had been scheduled
    // anyway would show up.
    w.RunFor(1);
    EXPECT_EQ(DetailTask(w), "");
}

TEST_F(FromTheBoard, ALoadThatNeverCompletesEndsTheTripAfterFifteenSeconds) {
    ASSERT_FALSE(HasFatalFailure());
    // The load's completion never reaches the manager.
    MessageManager::Instance()->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, &decoration);
    LogCapture log;
    decoration.ShowTaskDetail(TaskOf("0_1_1", "1_112_1"));
    // With its subscription removed, the controller keeps waiting although the scene itself can
    // load. At 10 s it still blocks the screen; at 15.2 s the limit has passed and the trip has
    // ended.
    w.RunFor(10);
    EXPECT_TRUE(Blocked(w));
    w.RunFor(5.2);
    EXPECT_TRUE(
        log.Contains("the detail of task 0_1_1 is not shown: the restaurant did not finish "
                     "loading"));
    w.Frame();
    EXPECT_FALSE(Blocked(w));
    EXPECT_EQ(DetailTask(w), "");
}
