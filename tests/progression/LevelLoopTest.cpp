/*
 * Checks the level loop from two sides: MainMenuState, which completes a level and grants its
 * rewards, and PanelLevelController, the popup with progress, level-up claim and day's gift. A
 * level is done once the tasks in its TaskRequire are among the player's DoneTasks, so the tests
 * mark tasks, run the completion and read level, balances and queue. The popup tests set the
 * level, spawn the panel and read its widgets. Both sides share the player record and x2Rewards,
 * the multiplier for the next grant.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "platform/Attribution.h"
#include "progression/MainMenuState.h"
#include "progression/PanelLevelController.h"

using testing::ElementsAre;
using testing_support::LiveTutorialsOf;
using testing_support::MessageCounter;
using testing_support::RecordedCalls;

namespace {

PlayerLevelData Level(int level, std::vector<std::string> tasks, std::vector<KeyValue> rewards,
                      std::string furniture = "") {
    PlayerLevelData record;
    record.Level = level;
    record.TaskRequire = std::move(tasks);
    record.Rewards = std::move(rewards);
    record.FunitureID = std::move(furniture);
    record.IconID = "1_112_1";
    return record;
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The HUD over a level table of levels 1 to 8 (each with one task "t<level>"
// unless set otherwise) and the menu state of the restaurant.
class LevelLoop : public HudFixture {
public:
    LevelLoop() {
        data().PlayerLevelDatas.emplace();
        for (int level = 1; level <= 8; ++level) {
            // The default reward "206_4_2" is worth 3 gems, which is the rise that the balances
            // below count on.
            data().PlayerLevelDatas->push_back(
                Level(level, {"t" + std::to_string(level)}, {{"206_4_2", "1"}}));
        }
        menu = engine::GameObject::Create("Menu")->AddComponent<MainMenuState>();
        w.Frame();
    }

    // Levels count from 1 and the table from 0; only levels 1 to 8 have a record to return.
    PlayerLevelData& Record(int level) { return (*data().PlayerLevelDatas)[level - 1]; }
    void Done(const std::string& task) { record().DoneTasks.push_back(task); }

    // Runs the level completion to its end.
    bool Complete() {
        bool result = false;
        // The routine writes its answer through a reference to the local `result`, so it has to
        // end within the time run below, before this method returns.
        menu->StartRoutine(menu->CheckFinishAllTask(result));
        w.RunFor(0.2);
        return result;
    }

    std::vector<std::string> Queue() {
        std::vector<std::string> ids;
        for (const auto& item : record().ListItemInQueue) ids.push_back(item->ID);
        return ids;
    }

    // The level is set before the spawn, because the panel chooses between progress, level-up and
    // gift from the level it finds on opening.
    PanelLevelController* OpenPopup(int level) {
        record().Level = level;
        PanelLevelController* panel = PanelLevelController::Spawn();
        w.Frame();
        return panel;
    }

    MainMenuState* menu = nullptr;
};

}  // namespace

TEST_F(LevelLoop, ADoneLevelRisesGrantsItsRewardsTwiceAfterAnAdThenOnceAndOpensTheNextTasks) {
    record().Level = 6;
    // Granted once, these come to 3 gems, 2 gold, 6 energy and two queued items. The multiplier of
    // 2 turns that into 6, 4, 12 and four.
    Record(6).Rewards = {{"206_4_2", "1"}, {"204_4_1", "2"}, {"202_4_2", "1"}, {"3_1_1", "2"}};
    Done("t6");
    data().x2Rewards = 2;
    EXPECT_TRUE(Complete());
    EXPECT_EQ(data().Level(), 7);
    EXPECT_EQ(data().Gem(), 20 + 2 * 3);
    EXPECT_EQ(data().Gold(), 100 + 2 * 2);
    EXPECT_EQ(data().Energy(), 100 + 2 * 6);
    EXPECT_THAT(Queue(), ElementsAre("3_1_1", "3_1_1", "3_1_1", "3_1_1"));
    // The multiplier falls back to 1 with the grant, so it cannot double the next level as well.
    EXPECT_EQ(data().x2Rewards, 1);
    EXPECT_THAT(record().CurrentTasks, testing::Contains("t7"));

    Done("t7");
    EXPECT_TRUE(Complete());
    EXPECT_EQ(data().Level(), 8);
    // Level 7 has the default reward, so 26 gems become 29 and not 32.
    EXPECT_EQ(data().Gem(), 26 + 3) << "the next completion grants once";
}

TEST_F(LevelLoop, ALevelWithATaskOpenStaysAndTellsNothingHappened) {
    record().Level = 5;
    Record(5).TaskRequire = {"a", "b"};
    Done("a");
    EXPECT_FALSE(Complete());
    EXPECT_EQ(data().Level(), 5);
    EXPECT_EQ(data().Gem(), 20);
}

TEST_F(LevelLoop, RewardsPastTheirTableOrUnknownAreSkippedAndTheRestGranted) {
    record().Level = 2;
    // In order: a known item past its table of amounts, an ID missing from the catalogue, text
    // that is no ID, and a good reward. Only the last one pays, 20 + 3 = 23 gems, and the bad ones
    // before it must not end the grant or stop the level from rising.
    Record(2).Rewards = {{"206_4_9", "1"}, {"999_1_1", "1"}, {"not an id", "1"}, {"206_4_2", "1"}};
    Done("t2");
    EXPECT_TRUE(Complete());
    EXPECT_EQ(data().Gem(), 23);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(LevelLoop, TheStarterFlagAndTheLevelSevenEventGoOutOnceOnTheirArrivals) {
    engine::Prefs().SetInt("should_open_starter", 0);
    // Completing levels 3 to 7 makes five arrivals, at 4 to 8. The starter flag must be up after
    // the first, and the arrival at 7 falls in the middle, so a repeat at 8 would show in the
    // count.
    for (int level = 3; level <= 7; ++level) {
        record().Level = level;
        Done("t" + std::to_string(level));
        ASSERT_TRUE(Complete());
        if (level == 3) EXPECT_EQ(engine::Prefs().GetInt("should_open_starter", 0), 1);
    }
    EXPECT_EQ(data().Level(), 8);
    int seventh = 0;
    for (const auto& event : platform::Attribution::Events().entries()) {
        // Adds 1 for an event that carries the token from the settings, and 0 otherwise.
        seventh += event.name == engine::GameSettings().GetString("attribution", "level_7_token");
    }
    EXPECT_EQ(seventh, 1);
}

TEST_F(LevelLoop, TheFirstPieceShowsTheSecondStoryOnceAndABadFurnitureIsOnlyLogged) {
    // Levels 1 and 2 both give the first piece, so the second completion would show a repeated
    // story.
    Record(1).FunitureID = "1_112_1";
    Record(2).FunitureID = "1_112_1";
    // The middle part is not a number; the completion must still go through and bring the player
    // to level 4.
    Record(3).FunitureID = "1_x_1";
    for (int level = 1; level <= 3; ++level) {
        record().Level = level;
        Done("t" + std::to_string(level));
        ASSERT_TRUE(Complete());
    }
    EXPECT_EQ(data().Level(), 4);
    EXPECT_EQ(LiveTutorialsOf("Story_2"), 1u);
    EXPECT_TRUE(data().IsDoneTutorial("Story_2"));
}

TEST_F(LevelLoop, LevelNinetyTwoHandsOutItsGiftOnceAtTheFrontOfTheQueueWithoutACompletion) {
    // The level table ends at 8, so no completion can happen here and the gift is the only thing
    // left to report.
    record().Level = 92;
    // An item already waits in the queue, which makes it visible that the gift goes in front of
    // it.
    data().AddItemInQueue(std::make_shared<IngameItemData>("3_1_1", Point{}), false);
    EXPECT_TRUE(Complete()) << "no level record: only the gift";
    EXPECT_THAT(Queue(), ElementsAre("901_10_1", "3_1_1"));
    EXPECT_TRUE(w.world().FindActiveObject("RewardPanel"));
    // The second run finds the gift handed out, returns false and leaves the queue at two items.
    EXPECT_FALSE(Complete());
    EXPECT_EQ(Queue().size(), 2u);
}

// --- the popup ---

TEST_F(LevelLoop, ThePopupShowsTheDoneShareOfTheLevelsTasks) {
    Record(5).TaskRequire = {"a", "b", "c", "d"};
    for (const char* task : {"a", "b", "c"}) Done(task);
    PanelLevelController* panel = OpenPopup(5);
    EXPECT_EQ(panel->txtEXP->text, "3/4");
    EXPECT_EQ(panel->txtLevel->text, "5");
    EXPECT_TRUE(Shown(panel->GoLevelInfo));
    EXPECT_FALSE(Shown(panel->goLevelUp));
    const auto* bar = panel->imgProgressBar->gameObject().GetComponent<engine::RectTransform>();
    // Three of four tasks fill 0.75 of the full bar width.
    EXPECT_FLOAT_EQ(bar->size().x, 0.75f * panel->progressBarWidth);
    EXPECT_EQ(panel->Contain->children().size(), 1u) << "one row per level reward";
}

TEST_F(LevelLoop, TheDayStripMarksPassedCurrentAndLockedLevelsAndGreysTheClaim) {
    MilestonesData day;
    day.ID = 2;
    day.LevelRequire = {5, 6, 7};
    // Day 2 covers levels 5 to 7 and the player stands at 6: level 5 is passed, 6 is current and 7
    // is locked, so the day's gift cannot be claimed yet.
    record().Day = 2;
    data().MilestonesDatas = {day};
    PanelLevelController* panel = OpenPopup(6);
    std::vector<std::string> marks;
    for (const auto& dot : panel->mlContain->children()) {
        auto* item = dot->GetComponent<MileStoneItemController>();
        // Takes the first icon that is shown; "?" makes a dot without an icon fail the comparison
        // by name.
        marks.push_back(Shown(item->GoTick)      ? "passed"
                        : Shown(item->GoCurrent) ? "current"
                        : Shown(item->GoLock)    ? "locked"
                                                 : "?");
    }
    EXPECT_THAT(marks, ElementsAre("passed", "current", "locked"));
    EXPECT_TRUE(Shown(panel->GrayBtnMilestonReward));
    EXPECT_FALSE(Shown(panel->BtnMilestonReward));
}

TEST_F(LevelLoop, ADoneLevelOpensTheLevelUpWithTheAdClaimOnlyFromLevelFive) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        Done("t" + std::to_string(level));
        PanelLevelController* panel = OpenPopup(level);
        EXPECT_TRUE(Shown(panel->goLevelUp));
        EXPECT_FALSE(Shown(panel->goLevel));
        // The popup already shows the level to be reached, while the record still holds the
        // finished one.
        EXPECT_EQ(panel->txtLevelUp->text, std::to_string(level + 1));
        // The claim buttons come in only after the level-up has played, so the test lets 3.5 s
        // pass before it looks for them.
        w.RunFor(3.5);
        EXPECT_TRUE(Shown(panel->goLevelUpNoAds));
        EXPECT_EQ(Shown(panel->goLevelUpAds), level >= 5);
        engine::Object::Destroy(&panel->gameObject());
        w.Frame();
    }
}

TEST_F(LevelLoop, ALevelUpClaimActsOncePerPopup) {
    Done("t3");
    PanelLevelController* panel = OpenPopup(3);
    w.RunFor(3.5);
    // The counter is set up before the first click, so that it sees the message the claim sends.
    MessageCounter back(RuvoMessageType::OnBackToMergeScene);
    panel->OnBtnLevelUpClick();
    w.Frame();
    // Tries again through the button and then directly through DoLevelUp; neither may send the
    // message a second time.
    panel->OnBtnLevelUpClick();
    panel->DoLevelUp();
    w.Frame();
    EXPECT_EQ(back.count, 1);
    EXPECT_EQ(data().x2Rewards, 1);
}

TEST_F(LevelLoop, TheDaysGiftIsClaimedOnceAndTheNextDayIsSaved) {
    MilestonesData day;
    day.ID = 1;
    day.LevelRequire = {1, 2, 3};
    day.Rewards = {{"206_4_2", "2"}};
    data().MilestonesDatas = {day};
    record().Day = 1;
    // At level 4 the day's levels 1 to 3 are all passed, so the panel opens on the gift instead of
    // the level progress.
    PanelLevelController* panel = OpenPopup(4);
    EXPECT_TRUE(Shown(panel->GoMileStone));
    EXPECT_TRUE(Shown(panel->BtnMilestonReward));
    EXPECT_FALSE(Shown(panel->GoLevelInfo));
    panel->OnBtnClaimMilestoneClick();
    // The second click comes in the same frame, before the popup has had time to close. Day 2 and
    // 26 gems show that it neither paid nor moved the day on again.
    panel->OnBtnClaimMilestoneClick();
    EXPECT_EQ(record().Day, 2);
    EXPECT_EQ(data().Gem(), 20 + 2 * 3);
    w.RunFor(1);
    EXPECT_FALSE(w.world().FindActiveObject("PanelLevel"));
}

TEST_F(LevelLoop, PlayOpensThePopupWhileADaysGiftWaitsAndGoesToTheBoardAtTheLastLevel) {
    MilestonesData day;
    day.ID = 1;
    day.LevelRequire = {1, 2, 3};
    data().MilestonesDatas = {day};
    // A day's gift is due once the player is above the day's last level: 4 is past 3, while level
    // 3 itself is not.
    record().Level = 4;
    EXPECT_TRUE(MainMenuState::IsMilestoneDue());
    menu->OnClickStartBtn();
    w.Frame();
    EXPECT_TRUE(w.world().FindActiveObject("PanelLevel"));
    // The day is still unclaimed here, yet at the last milestone level no gift counts as due, so
    // it cannot keep the player from the board.
    record().Level = MainMenuState::kLastMilestoneLevel;
    EXPECT_FALSE(MainMenuState::IsMilestoneDue());
    record().Level = 3;
    EXPECT_FALSE(MainMenuState::IsMilestoneDue()) << "level 3 is still to pass";
}
