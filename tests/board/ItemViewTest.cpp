/*
 * Plays the board through its views: each test fills a BoardScreen with catalogue entries and item
 * records, opens it, then taps, drags or lets time run. Results are read on two sides, the saved
 * record and the view on the cell, which must keep pointing at the same item. Catalogue entries
 * and records go in before Open, which builds the views from them. Timers are tested by moving an
 * item's time stamp into the past instead of waiting. Sounds, log lines and recorded calls cover
 * effects that leave no trace on the board.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardScreen.h"
#include "board/EffectItemController.h"
#include "board/IHolder.h"
#include "board/ItemController.h"
#include "board/ItemInQueueController.h"
#include "core/GlobalTimer.h"
#include "core/SaveFile.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "online/NotificationPermissionPanelController.h"
#include "platform/Permissions.h"
#include "progression/CurveMove.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing_support::LogCapture;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;

namespace {

GameTask Task(const std::string& id, std::vector<KeyValue> condition) {
    GameTask task;
    task.TaskID = id;
    task.CompleteCondition = std::move(condition);
    return task;
}

// A cell without a view counts as not showing the effect. A true result therefore proves the view
// too, a false one does not.
bool Shows(BaseItemController* view, ITEM_EFFECT effect) {
    return view && view->EffectItemController->IsActive(effect);
}

}  // namespace

TEST(ItemViewTest, AnOpenedTaskMarksTheItemsItNeedsATenthOfASecondLater) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
    // The first task has no condition and the second needs one "3_1_1". With just the first one
    // current, finishing it is what opens the second.
    s.data().ListGameTasks = {Task("0_1_1", {}), Task("0_1_2", {{"3_1_1", "1"}})};
    PlayerLevelData level;
    level.Level = 1;
    level.TaskRequire = {"0_1_1", "0_1_2"};
    s.data().PlayerLevelDatas = {level};
    s.record().CurrentTasks = {"0_1_1"};
    // The list of current tasks is rebuilt from the ids set above. It must hold "0_1_1" before the
    // test looks that task up and finishes it.
    s.data().ReSetListGameCurrentTasks();
    s.Put("3_1_1", {2, 2});
    s.Open();
    EXPECT_FALSE(Shows(s.ViewAt({2, 2}), ITEM_EFFECT::goTask));
    s.data().OnFinishTask(*s.data().GetCurrentTaskData("0_1_1"));
    s.w.Frame();
    // One frame after the finish is still too early for the mark; 0.2 s later it has to be there.
    EXPECT_FALSE(Shows(s.ViewAt({2, 2}), ITEM_EFFECT::goTask));
    s.w.RunFor(0.2);
    EXPECT_TRUE(Shows(s.ViewAt({2, 2}), ITEM_EFFECT::goTask));
    EXPECT_TRUE(s.ViewAt({2, 2})->TaskRequired());
}

TEST(ItemViewTest, LockedChestsInviteAnUnlockOnlyWhileNoneUnlocks) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(
        kinds::Producer("23_6_1", 6, 1, "", {{"204_4_1", 100}}, 2, 2, 600));
    auto first = s.Put("23_6_1", {1, 1});
    s.Put("23_6_1", {5, 1});
    s.Open();
    for (Point p : {Point(1, 1), Point(5, 1)}) {
        EXPECT_TRUE(Shows(s.ViewAt(p), ITEM_EFFECT::goCanOpen));
        EXPECT_TRUE(Shows(s.ViewAt(p), ITEM_EFFECT::goOpenMe));  // before task "0_1_12"
    }
    // One chest being unlocked takes the invitation from both, and clearing the id gives it back
    // to both. No frame runs in between, so the views must follow within the call itself.
    s.data().SetCurrentUnlockChest(first->InstanceID);
    for (Point p : {Point(1, 1), Point(5, 1)})
        EXPECT_FALSE(Shows(s.ViewAt(p), ITEM_EFFECT::goCanOpen));
    s.data().SetCurrentUnlockChest("");
    for (Point p : {Point(1, 1), Point(5, 1)})
        EXPECT_TRUE(Shows(s.ViewAt(p), ITEM_EFFECT::goCanOpen));
}

TEST(ItemViewTest, ABubbleLivesFiftyNineSecondsThenBreaksIntoACoin) {
    struct Case {
        const char* what;
        double age;  // when its view is set up again
        double wait;
        bool bubble;
        bool breakSound;
    };
    // The limit is 59 s. At 58 s a single frame is not enough to reach it, a further 1.05 s is,
    // and a stamp already 59 s old is past it at set-up. The break sound belongs to a bubble that
    // expires in view, so the last case must stay silent.
    for (const Case& c : std::vector<Case>{
             {"58 s old: still a bubble", 58, 0, true, false},
             {"58 s old, and the next tick: a coin with the break", 58, 1.05, false, true},
             {"59 s old: a coin at once, without the break", 59, 0, false, false},
         }) {
        SCOPED_TRACE(c.what);
        BoardScreen s;
        s.data().ItemDataBases->push_back(kinds::Chain("1_1_2", 1, 2, ""));
        s.data().ItemDataBases->push_back(kinds::Chain("204_4_3", 204, 3, ""));
        auto bubble = s.Put("1_1_2", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
        s.data().listBubbleID = {"1_1_2"};
        s.Open();
        // The age is set after Open, so the time spent opening does not count towards it, and the
        // view is then set up again to take the new stamp.
        bubble->BubbleTimeStamp = GlobalTimer::GameNow() - c.age;
        s.ViewAt({2, 2})->ReSetUpData();
        s.w.Frame();  // a change of item happens at the end of the frame
        s.w.RunFor(c.wait);
        auto item = s.At({2, 2});
        ASSERT_TRUE(item);
        EXPECT_EQ(item->ID, c.bubble ? "1_1_2" : "204_4_3");
        EXPECT_EQ(item->ITEM_STATUS, c.bubble ? ITEM_STATUS::DOUBLE_BUBBLE : ITEM_STATUS::NONE);
        EXPECT_EQ(s.ViewAt({2, 2})->itemData, item);
        // A bubble that has become a coin must also leave the list of bubble ids.
        EXPECT_EQ(s.data().listBubbleID.empty(), !c.bubble);
        const std::vector<std::string> sounds = s.Sounds();
        // The flag compares as 0 or 1, so a break that sounded twice would fail too.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_bubble_break"), c.breakSound);
    }
}

TEST(ItemViewTest, ABubbleThatExpiredWhileTheBoardWasClosedIsACoinOnTheNextVisit) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_2", 1, 2, ""));
    s.data().ItemDataBases->push_back(kinds::Chain("204_4_3", 204, 3, ""));
    auto bubble = s.Put("1_1_2", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    // The stamp goes back before Open, so the bubble is far past its 59 s when the view is first
    // built. The coin is there at once and no break is heard.
    bubble->BubbleTimeStamp -= 300;
    s.Open();
    EXPECT_EQ(s.IdAt({2, 2}), "204_4_3");
    EXPECT_THAT(s.Sounds(), Not(Contains("sfx_bubble_break")));
}

TEST(ItemViewTest, ABubbleWithItsAdRunningDoesNotBreak) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_2", 1, 2, ""));
    s.data().ItemDataBases->push_back(kinds::Chain("204_4_3", 204, 3, ""));
    auto bubble = s.Put("1_1_2", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    s.Open();
    // The bubble is overdue from here on, and the running ad is all that holds it. Once the flag
    // is cleared, the next check turns it into a coin, for which 1.1 s is enough.
    bubble->BubbleTimeStamp -= 100;
    s.ViewAt({2, 2})->SetWatchingAdsBubble(true);
    s.w.RunFor(2);
    EXPECT_EQ(s.IdAt({2, 2}), "1_1_2");
    s.ViewAt({2, 2})->SetWatchingAdsBubble(false);
    s.w.RunFor(1.1);
    EXPECT_EQ(s.IdAt({2, 2}), "204_4_3");
}

TEST(ItemViewTest, AnItemTheCatalogueDoesNotKnowIsShownAsACoinAndKeptAsItIs) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    // No catalogue entry exists for this id. The view borrows a coin picture, but the record must
    // keep its own id, or the player would lose the item for good at the next save.
    auto unknown = s.Put("77_1_1", {2, 2});
    s.Put("77_1_1", {3, 2});
    s.Open();
    BaseItemController* view = s.ViewAt({2, 2});
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsPlaceholder());
    EXPECT_EQ(view->itemData, unknown);
    EXPECT_EQ(view->Icon->sprite->name, "icon_204_4_1");
    // Two of them do not merge, and tapping does not use it.
    s.Drag({2, 2}, {3, 2});
    s.Settle();
    s.Tap({3, 2});
    s.Tap({3, 2});
    // The item looks like a coin, so a use of it would show up as more than the 100 gold at the
    // start.
    EXPECT_EQ(s.data().Gold(), 100);
    // The file is read back and decoded, so the check covers what was written and not just the
    // record in memory. Both items must be in it under their own ids.
    s.data().SaveData(false);
    std::string error;
    auto saved = SaveFile::Decode(*engine::ReadFile(s.data().dataPath),
                                  engine::GameSettings().GetString("save", "key"), error);
    ASSERT_TRUE(saved) << error;
    ASSERT_EQ(saved->IIDOnBoard.size(), 2u);
    EXPECT_EQ(saved->IIDOnBoard[0]->ID, "77_1_1");
    EXPECT_EQ(saved->IIDOnBoard[1]->ID, "77_1_1");
}

TEST(ItemViewTest, TheSecondTapUsesAConsumableThatHasAUse) {
    struct Case {
        const char* what;
        std::string id;
        int typeId, level;
        bool used;
    };
    for (const Case& c : std::vector<Case>{
             {"coins", "204_4_2", 204, 2, true},
             {"energy", "202_4_1", 202, 1, true},
             {"a type without a use stays", "36_4_1", 36, 1, false},
             {"a level beyond its table stays", "204_4_9", 204, 9, false},
         }) {
        // The first tap selects and the second one uses. An item that cannot be used stays on its
        // cell and stays selected, while a used one leaves both the cell and the selection empty.
        SCOPED_TRACE(c.what);
        BoardScreen s;
        s.data().ItemDataBases->push_back(kinds::Consumable(c.id, c.typeId, c.level));
        s.Put(c.id, {2, 2});
        s.data().SetEnergy(50);
        s.Open();
        s.Tap({2, 2});
        EXPECT_EQ(s.IdAt({2, 2}), c.id);  // selected only
        s.Tap({2, 2});
        EXPECT_EQ(s.IdAt({2, 2}), c.used ? "" : c.id);
        // The level 2 coin is worth 3, taking gold from 100 to 103, and the level 1 energy adds 1
        // to the 50 set above.
        EXPECT_EQ(s.data().Gold(), c.id == "204_4_2" ? 103 : 100);
        EXPECT_EQ(s.data().Energy(), c.id == "202_4_1" ? 51 : 50);
        EXPECT_EQ(s.board().CurrentSelectedItem == nullptr, c.used);
        int energyIcons = 0;
        for (const auto& icon : FlyInLayer()->children()) {
            // Icons already being destroyed can still be among the children of the layer, so they
            // are left out of the count.
            energyIcons += icon->name() == "PropEnergy" && !icon->IsDestroying();
        }
        EXPECT_EQ(energyIcons, c.id == "202_4_1" ? 1 : 0);  // one energy flies to the bar
    }
}

TEST(ItemViewTest, AnHourglassSkipsTimeForEveryTimer) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Consumable("209_4_2", 209, 2));
    // The recharge of 7200 s is far longer than the skip, so no charge comes due and the stamp
    // shows the shift alone.
    ItemDataBase generator = kinds::Producer("1_2_4", 2, 4, "", {{"1_1_1", 100}}, 3, 2, 7200);
    s.data().ItemDataBases->push_back(generator);
    s.Put("209_4_2", {2, 2});
    auto empty = s.Put("1_2_4", {6, 6});
    empty->DropItemTimeStamp = GlobalTimer::GameNow();
    s.Open();
    const double before = empty->DropItemTimeStamp;
    s.Tap({2, 2});
    s.Tap({2, 2});
    EXPECT_EQ(s.IdAt({2, 2}), "");
    // Time is skipped by moving the start of the recharge 60 s back, which brings its end 60 s
    // nearer.
    EXPECT_NEAR(empty->DropItemTimeStamp, before - 60, 1e-6);
    EXPECT_THAT(s.Sounds(), Contains("sfx_activate_timeskip"));
    EXPECT_THAT(RecordedArguments("APIController::ResourceLog"), Not(testing::IsEmpty()));
}

TEST(ItemViewTest, ADisplacedItemGoesToTheDraggedItemsCellOnAFullBoard) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("9_1_1", 9, 1, ""));
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    s.Put("1_1_1", {0, 0});
    s.FillBoard();
    s.Open();
    // The two records are kept from before the drag, so the checks below prove that the same
    // objects changed places and were not replaced by copies.
    auto dragged = s.At({0, 0});
    auto displaced = s.At({4, 3});
    // Over to (4, 3), released there.
    s.Drag({0, 0}, {4, 3});
    s.Settle();
    EXPECT_EQ(s.At({4, 3}), dragged);
    EXPECT_EQ(s.At({0, 0}), displaced);
    EXPECT_EQ(s.ViewAt({0, 0})->itemData, displaced);
    // The selection follows the dragged item to its new cell.
    EXPECT_EQ(s.board().CurrentSelectedItem, s.ViewAt({4, 3}));
}

TEST(ItemViewTest, AnItemReleasedOverTheInventoryButtonIsStored) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(
        kinds::Producer("23_6_1", 6, 1, "", {{"204_4_1", 100}}, 2, 2, 600));
    auto chest = s.Put("23_6_1", {2, 2});
    // The chest starts out as the one being unlocked, in its own fields and in the player's
    // record. Storing it must undo both, or the record would name a chest that is no longer on the
    // board.
    chest->UnlockStart = 1;
    chest->DropItemTimeStamp = GlobalTimer::GameNow();
    s.record().CurrentUnlockChest = chest->InstanceID;
    s.Open();
    // The inventory button marks the item while it is dragged over it.
    using Type = engine::PointerEvent::Type;
    // The events are sent one by one because the flag has to be set between the move and the
    // release. CurrentMoveItem is the dragged view, so press and move must come first.
    s.w.Pointer(Type::Down, s.ScreenOf({2, 2}));
    s.w.Frame();
    s.w.Pointer(Type::Move, s.ScreenOf({2, 2}) + engine::Vec2{0, 300});
    s.w.Frame();
    dynamic_cast<BaseItemController*>(s.board().CurrentMoveItem)->IsDropInventory = true;
    s.w.Pointer(Type::Up, s.ScreenOf({2, 2}) + engine::Vec2{0, 300});
    s.w.Frame();
    EXPECT_TRUE(s.record().IIDOnBoard.empty());
    ASSERT_EQ(s.record().IIDInInventory.size(), 1u);
    EXPECT_EQ(s.record().IIDInInventory[0], chest);
    // A stored item has no cell, and this point outside the board stands for that.
    EXPECT_EQ(chest->Point, Point(999, 999));
    EXPECT_EQ(chest->UnlockStart, 0);  // stored, it is locked again
    EXPECT_EQ(s.record().CurrentUnlockChest, "");
    // The view has to go with the record, from the cell and from the board's list of views.
    EXPECT_EQ(s.ViewAt({2, 2}), nullptr);
    EXPECT_TRUE(s.board().ItemControllers.empty());
}

TEST(ItemViewTest, EventItemsLeaveTheBoardWhenTheirEventEnds) {
    BoardScreen s;
    const std::vector<std::pair<std::string, int>> items = {
        {"2001_4_1", 2001}, {"2004_4_1", 2004}, {"5001_4_1", 5001}, {"1_1_1", 1}};
    for (size_t x = 0; x < items.size(); ++x) {
        s.data().ItemDataBases->push_back(kinds::Consumable(items[x].first, items[x].second, 1));
        s.Put(items[x].first, {int(x), 0});
    }
    s.Open();
    // The end of the collect event clears types 2001 and 2004 and must leave 5001, which goes with
    // the ranking event below. The ordinary item outlasts both.
    s.board().OnEndEventCollect();
    EXPECT_EQ(s.IdAt({0, 0}), "");
    EXPECT_EQ(s.IdAt({1, 0}), "");
    EXPECT_EQ(s.IdAt({2, 0}), "5001_4_1");
    s.board().OnEndEventRanking();
    EXPECT_EQ(s.IdAt({2, 0}), "");
    EXPECT_EQ(s.IdAt({3, 0}), "1_1_1");
    // The removed views must be gone from the board's list as well, leaving the view of the
    // ordinary item.
    ASSERT_EQ(s.board().ItemControllers.size(), 1u);
    EXPECT_EQ(s.board().ItemControllers[0], s.ViewAt({3, 0}));
}

TEST(ItemViewTest, TheBoardSwitchActsOnTheFirstTap) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("901_10_1", 901, 1, ""));
    s.Put("901_10_1", {2, 2});
    s.Open();
    // One tap is enough here, whereas a consumable needs one to select it and another to use it.
    s.Tap({2, 2});
    EXPECT_EQ(s.data().CurrentBoard, 1);
}

TEST(ItemViewTest, ARecordWhoseCellIsTakenOrOffTheBoardGoesToTheQueue) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    // Put accepts a taken cell and one outside the board. The conflict is settled when the board
    // opens: the record that came first keeps the cell, and the others join the queue in their
    // order, so no item is lost.
    auto first = s.Put("1_1_1", {2, 2});
    auto second = s.Put("1_1_1", {2, 2});
    auto outside = s.Put("1_1_1", {9, 2});
    // The capture must begin before Open, where the message is logged. The check below matches the
    // text letter by letter, including its spelling.
    LogCapture log;
    s.Open();
    EXPECT_THAT(s.record().IIDOnBoard, ElementsAre(first));
    EXPECT_THAT(s.record().ListItemInQueue, ElementsAre(second, outside));
    EXPECT_EQ(s.board().ItemControllers.size(), 1u);
    EXPECT_TRUE(log.Contains("Same Posision: "));
    // The queue button shows the first of them and counts both.
    ItemInQueueController* button = s.board().goInQueue.Get();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->iid, second);
    EXPECT_EQ(button->txtNumber->text, "2");
    EXPECT_TRUE(button->notification->activeSelf());
}

TEST(ItemViewTest, MoreThanFiveEmptyGeneratorsOfferTheNotificationPrompt) {
    // Five generators are the last count without a prompt and six the first with one, so both
    // sides of the limit are tested.
    for (int generators : {5, 6}) {
        SCOPED_TRACE(generators);
        BoardScreen s;
        s.data().ItemDataBases->push_back(
            kinds::Producer("1_2_4", 2, 4, "", {{"1_1_1", 100}}, 3, 2, 600));
        for (int x = 0; x < generators; ++x) {
            // With 150 s of the 600 s recharge gone, 450 s remain, and 450 / 600 is the 0.75
            // expected below.
            s.Put("1_2_4", {x, 0})->DropItemTimeStamp = GlobalTimer::GameNow() - 150;
        }
        // The player has not allowed notifications (the prompt asks only then).
        platform::Permissions::Reset();
        platform::Permissions::SetPlayerAnswer(false);
        s.Open();
        s.Tap({0, 0});
        auto prompts = testing_support::PermissionPrompts();
        // One tap on one generator brings a single prompt, for that generator's item, however many
        // others are empty.
        ASSERT_EQ(prompts.size(), generators > 5 ? 1u : 0u);
        if (generators > 5) {
            EXPECT_EQ(prompts[0]->itemID, "1_2_4");
            EXPECT_NEAR(prompts[0]->percent, 0.75, 0.01);  // 450 of 600 s to go
        }
    }
}

TEST(ItemViewTest, TheBoardFindsAndCountsItsItems) {
    BoardScreen s;
    for (int level = 1; level <= 3; ++level) {
        s.data().ItemDataBases->push_back(kinds::Chain("3_1_" + std::to_string(level), 3, level,
                                                       "3_1_" + std::to_string(level + 1)));
    }
    s.Put("3_1_1", {0, 0});
    auto bubble = s.Put("3_1_2", {1, 0}, ITEM_STATUS::DOUBLE_BUBBLE);
    auto higher = s.Put("3_1_3", {2, 0});
    s.Put("3_1_2", {3, 0});
    // This copy is in the inventory and has no cell, so it adds to the counts by id but not to the
    // holders found below.
    s.record().IIDInInventory.push_back(std::make_shared<IngameItemData>("3_1_2", Point(999, 999)));
    s.Open();
    GamePlayController& board = s.board();
    EXPECT_EQ(board.GetItemCountByItemID("3_1_2", ITEM_STATUS::NONE), 2);  // one stored
    // The bubble and the stored copy make 2, just as the plain item and the stored copy do above.
    // The stored copy counts under either status.
    EXPECT_EQ(board.GetItemCountByItemID("3_1_2", ITEM_STATUS::DOUBLE_BUBBLE), 2);
    EXPECT_EQ(board.CountBubbleItem(), 1);
    EXPECT_EQ(
        board.GetItemControllerByItemID("3_1_2", ITEM_STATUS::DOUBLE_BUBBLE)->GetIngameItemData(),
        bubble);
    // The search looks for a higher level of the same chain than the id given: from level 2 it
    // finds the level 3 item, from level 4 nothing, so callers must expect null.
    EXPECT_EQ(board.GetItemUpperLevel("3_1_2", ITEM_STATUS::NONE)->GetIngameItemData(), higher);
    EXPECT_EQ(board.GetItemUpperLevel("3_1_4", ITEM_STATUS::NONE), nullptr);
    EXPECT_EQ(board.GetItemController(higher->InstanceID), s.ViewAt({2, 0}));
    // Holders are found by id whatever the status, so the bubble's cell is the first and the plain
    // item's at (3, 0) the second.
    ASSERT_EQ(board.GetItemHoldersContainItem("3_1_2").size(), 2u);
    EXPECT_EQ(board.GetItemHoldersContainItem("3_1_2")[1]->GetPoint(), Point(3, 0));
    EXPECT_EQ(board.GetCurrentUnlockItemLevel(3), 0);  // set only by additions, none yet
    EXPECT_FALSE(board.IsFullBoard());
}
