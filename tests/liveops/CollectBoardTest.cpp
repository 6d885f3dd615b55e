/*
 * Plays the collect event's board through the real board screen: items are written into the save
 * data, the board is opened over the main one, and drags, taps and button clicks are checked
 * against that data, the widgets or the drawn frame. The shared harness registers the item kinds
 * and event settings on construction, so a test adjusts them and places its items before calling
 * Open, which builds the cells from the data. Input helpers let the screen settle before
 * returning, so checks after them see the finished state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BoardScreen.h"

#include "board/BaseItemController.h"
#include "board/EffectItemController.h"
#include "board/IHolder.h"
#include "core/ResourceHelper.h"
#include "core/ToolHelper.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/CollectSealArt.h"
#include "liveops/collect/GameplayCollectController.h"
#include "liveops/collect/ItemCollectController.h"

using Tarnvale::Liveops::Collect::GameplayCollectController;

namespace {

// Joins the ten IDs with commas and none in front: "6001_1_1,6001_1_2" and so on up to
// "6001_1_10".
std::string Chain10() {
    std::string ids;
    for (int level = 1; level <= 10; ++level) {
        ids += (level > 1 ? "," : "") + std::string("6001_1_") + std::to_string(level);
    }
    return ids;
}

// The board screen with the collect board of theme 6001 opened over it.
struct CollectBoard {
    CollectBoard() {
        auto& kinds = *s.data().ItemDataBases;
        for (int level = 1; level <= 10; ++level) {
            // Level 10 has an empty next ID, which ends the chain.
            const std::string next = level < 10 ? "6001_1_" + std::to_string(level + 1) : "";
            kinds.push_back(kinds::Chain("6001_1_" + std::to_string(level), 6001, level, next));
        }
        kinds.push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
        kinds.push_back(kinds::Chain("1_1_2", 1, 2, ""));
        kinds.push_back(kinds::Consumable("209_4_1", 209, 1));
        kinds.push_back(kinds::Chain("204_4_2", 204, 2, ""));
        s.data().ListInfoMaxLevel = {{KeyValueMaxLevel("6001", Chain10())}};
        s.live->CollectID = 6001;
        s.live->CollectIndex = 0;
        s.live->CollectItem = "6001_1_1";
        s.live->IsInCollectEvent = true;
        // Well ahead of the present, so the event cannot run out during a test.
        s.live->CollectEndTime = ToolHelper::LocalNow() + std::chrono::hours(30);
    }

    GameplayCollectData& collect() { return s.data().LiveopsData().GameplayCollectData; }
    // Appends straight to the saved list without checking bounds, occupancy or whether the ID
    // exists. Tests rely on this to feed the board bad data, and must themselves avoid putting two
    // items on one cell by accident.
    std::shared_ptr<IngameItemData> Put(const std::string& id, Point at,
                                        ITEM_STATUS status = ITEM_STATUS::NONE) {
        auto item = std::make_shared<IngameItemData>(id, at);
        item->ITEM_STATUS = status;
        collect().IIDOnBoard.push_back(item);
        return item;
    }
    void Queue(const std::string& id) {
        collect().AddItemInQueue(std::make_shared<IngameItemData>(id, Point()));
    }
    // The filler has no next level, so a board full of it offers no merges among the filler items.
    void FillAllBut(std::initializer_list<Point> free) {
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 6; ++y) {
                if (std::find(free.begin(), free.end(), Point(x, y)) == free.end()) {
                    Put("1_1_2", {x, y});
                }
            }
        }
    }
    void Open() {
        s.Open();
        s.live->OnClickEventCollectBtn();
        board = GameplayCollectController::instance();
        // The board appears and fills over several frames, so the instance is fetched again after
        // each one. The wait is capped at 120 frames so that a board that never fills fails the
        // test instead of hanging it. ASSERT_TRUE returns from the function it stands in, which is
        // why Open must stay void.
        for (int i = 0; i < 120 && !(board && board->isInit); ++i) {
            s.w.Frame();
            board = GameplayCollectController::instance();
        }
        ASSERT_TRUE(board && board->isInit) << "the collect board did not fill";
        s.Settle();
    }
    // Asks the live cell for its position, so it works only after Open, and input lands wherever
    // the layout has put that cell.
    engine::Vec2 ScreenOf(Point at) {
        IHolder* cell = board->GetItemHolder(at);
        return engine::WorldToScreenPoint(cell->GetTransform().gameObject(), cell->GetPosition());
    }
    // Reads the saved data rather than the views. An empty string means no item has that point; if
    // several did, the first in the list would win.
    std::string IdAt(Point at) {
        for (const auto& item : collect().IIDOnBoard) {
            if (item->Point == at) return item->ID;
        }
        return "";
    }
    // NONE is returned both for a plain item and for an empty cell, so a test that must tell them
    // apart needs IdAt as well.
    ITEM_STATUS StatusAt(Point at) {
        for (const auto& item : collect().IIDOnBoard) {
            if (item->Point == at) return item->ITEM_STATUS;
        }
        return ITEM_STATUS::NONE;
    }
    void Drag(Point from, Point to) {
        s.w.Drag(ScreenOf(from), ScreenOf(to), 8);
        s.Settle();
    }
    void Tap(Point at) {
        s.w.Tap(ScreenOf(at));
        s.Settle();
    }
    // Closes the popups as it counts them, so calling it also clears the screen before a later
    // count. The frame after Destroy lets the removal take effect; otherwise the loop could find
    // the same popup again.
    int DiscoveryPopups() {
        int shown = 0;
        while (engine::GameObject* popup = s.w.world().FindActiveObject("DiscoveryRewardsPanel")) {
            engine::Object::Destroy(popup);
            s.w.Frame();
            ++shown;
        }
        return shown;
    }
    float Width(engine::GameObject* object) {
        return object->GetComponent<engine::RectTransform>()->sizeDelta.x;
    }

    BoardScreen s;
    GameplayCollectController* board = nullptr;
};

// Joins the harness to GoogleTest for tests that need one board. Table tests construct a
// CollectBoard per case instead, so no case sees another's items.
struct CollectBoardTest : testing::Test, CollectBoard {};

}  // namespace

TEST_F(CollectBoardTest, OpensOverTheBoardScreenWithItsOwnCellsAndLeavesTheMainBoardInPlace) {
    Put("6001_1_1", {0, 2});
    Put("6001_1_1", {7, 5});
    Put("6001_1_1", {8, 2});  // off the 8 x 6 board
    Put("1_1_1", {7, 5});     // on a taken cell
    Put("999_9_9", {3, 3});   // unknown
    Open();
    EXPECT_EQ(board->MaxX() * board->MaxY(), 48);
    EXPECT_EQ(board->ItemHolders.size(), 48u);
    EXPECT_EQ(ResourceHelper::Instance()->BoardController, &s.board());
    EXPECT_EQ(IdAt({3, 3}), "204_4_1");
    // The off-board item and the second one on (7, 5) move to the queue in the order they were
    // placed. Three stay on the board: the two valid items and the replacement for the unknown ID.
    ASSERT_EQ(collect().ListItemInQueue.size(), 2u);
    EXPECT_EQ(collect().ListItemInQueue[0]->ID, "6001_1_1");
    EXPECT_EQ(collect().ListItemInQueue[1]->ID, "1_1_1");
    EXPECT_EQ(collect().IIDOnBoard.size(), 3u);
}

TEST_F(CollectBoardTest, TheBoardScreenUnderTheOpenBoardIsNotDrawnAndShowsAgainOnClosing) {
    Put("6001_1_1", {0, 0});
    Open();
    auto* inventory = s.board().BtnInventory->GetComponent<engine::Image>();
    // isVisible is asked of one widget of the main screen, which stands for everything the open
    // board covers.
    EXPECT_FALSE(inventory->isVisible());
    board->OnClickClose();
    s.w.Frame();
    EXPECT_TRUE(inventory->isVisible());
}

TEST(CollectBoardDragTest, TheMainBoardsDragRulesHoldOnTheCollectBoard) {
    struct Case {
        const char* what;
        std::vector<std::tuple<std::string, Point, ITEM_STATUS>> items;
        Point from, to;
        std::vector<std::pair<Point, std::string>> after;
    };
    const auto none = ITEM_STATUS::NONE;
    const auto cobweb = ITEM_STATUS::COBWEBBED;
    const auto carton = ITEM_STATUS::SEAL_CARTON;
    // In the swap, the displaced item lands beside the target at (5, 2), not on the dragged item's
    // old cell.
    for (const Case& c : std::vector<Case>{
             {"to an empty cell",
              {{"1_1_1", {2, 2}, none}},
              {2, 2},
              {4, 2},
              {{{2, 2}, ""}, {{4, 2}, "1_1_1"}}},
             {"onto another item: a swap",
              {{"1_1_1", {2, 2}, none}, {"1_1_2", {4, 2}, none}},
              {2, 2},
              {4, 2},
              {{{4, 2}, "1_1_1"}, {{5, 2}, "1_1_2"}}},
             {"onto an equal item: a merge",
              {{"1_1_1", {2, 2}, none}, {"1_1_1", {4, 2}, none}},
              {2, 2},
              {4, 2},
              {{{2, 2}, ""}, {{4, 2}, "1_1_2"}}},
             {"onto an equal cobwebbed item: a merge",
              {{"1_1_1", {2, 2}, none}, {"1_1_1", {4, 2}, cobweb}},
              {2, 2},
              {4, 2},
              {{{2, 2}, ""}, {{4, 2}, "1_1_2"}}},
             {"a merge opens the carton next to it",
              {{"1_1_1", {2, 2}, none}, {"1_1_1", {4, 2}, none}, {"1_1_2", {4, 3}, carton}},
              {2, 2},
              {4, 2},
              {{{4, 2}, "1_1_2"}, {{4, 3}, "1_1_2"}}},
         }) {
        SCOPED_TRACE(c.what);
        CollectBoard t;
        for (const auto& [id, at, status] : c.items) t.Put(id, at, status);
        t.Open();
        t.Drag(c.from, c.to);
        for (const auto& [at, id] : c.after) EXPECT_EQ(t.IdAt(at), id) << at.ToString();
        // The case is recognised by the word "carton" in its label, so rewording the label would
        // drop this check. The ID is 1_1_2 before and after, so only the status shows that the
        // carton opened.
        if (std::string(c.what).find("carton") != std::string::npos) {
            EXPECT_NE(t.StatusAt({4, 3}), carton);
        }
    }
}

TEST_F(CollectBoardTest, TheTrackFollowsTheHighestLevelReached) {
    Open();
    EXPECT_EQ(board->totalItem, 10);
    EXPECT_FLOAT_EQ(Width(board->rtProgressBG.Get()), 1350);
    struct Case {
        int maxLevel;
        float x, fill;
    };
    // Steps are 150 wide and the fill spans the gaps between icons: level 3 gives 2 * 150 = 300,
    // level 10 the full 1350. From level 3 to 6 the content moves three steps, 450. From 6 to 8 it
    // moves only one, stopping at -525, which is 75 less the four steps that ten icons need in a
    // view of six.
    for (const Case& c : {Case{3, 75, 300}, Case{6, -375, 750}, Case{8, -525, 1050}}) {
        board->maxLevel = c.maxLevel;
        board->UpdateProgress();
        EXPECT_FLOAT_EQ(
            board->tfContent->GetComponent<engine::RectTransform>()->anchoredPosition().x, c.x)
            << c.maxLevel;
        EXPECT_FLOAT_EQ(Width(board->rtProgress.Get()), c.fill) << c.maxLevel;
    }
    // listItem counts from 0: index 4 is the level 5 icon, one past the level just made, while
    // index 8 is the level 9 icon itself.
    board->OnItemMerge("6001_1_4", 4);
    EXPECT_LT(board->listItem[4]->imgIcon->color.a, 1.0f);
    board->OnItemMerge("6001_1_9", 9);
    EXPECT_FLOAT_EQ(board->listItem[8]->imgIcon->color.a, 1.0f);
}

TEST_F(CollectBoardTest, TheTrackShowsOnlyWholeIconsWhereverItScrolls) {
    Open();
    for (int maxLevel : {1, 3, 4, 5, 6, 7, 9, 10}) {
        board->maxLevel = maxLevel;
        board->UpdateProgress();
        s.w.Frame();
        const engine::DrawList& frame = s.w.drawn();
        const engine::DrawCommand* view = frame.Find("CollectTrack");
        ASSERT_NE(view, nullptr);
        const engine::Rect inside = view->bounds;
        std::vector<std::string> shown;
        for (const engine::DrawCommand& icon : frame.commands) {
            if (!icon.object.starts_with("Level_")) continue;
            const engine::Rect at = icon.bounds;
            // Icons outside the view are still in the draw list with their full bounds. Those with
            // no overlap are skipped; one that overlaps must lie entirely inside, so a
            // half-scrolled icon fails.
            if (at.Intersect(inside).empty()) continue;  // scrolled out, masked
            shown.push_back(icon.object);
            EXPECT_GE(at.x, inside.x) << icon.object << " at level " << maxLevel;
            EXPECT_GE(at.y, inside.y) << icon.object << " at level " << maxLevel;
            EXPECT_LE(at.max().x, inside.max().x) << icon.object << " at level " << maxLevel;
            EXPECT_LE(at.max().y, inside.max().y) << icon.object << " at level " << maxLevel;
        }
        // The view is 900 wide and a step is 150, which leaves room for exactly six.
        EXPECT_EQ(shown.size(), 6u) << maxLevel;
        EXPECT_THAT(shown, testing::Contains("Level_" + std::to_string(maxLevel))) << maxLevel;
    }
}

TEST_F(CollectBoardTest, OpeningSoundsOnceAndPopsTheBoardInOverAWholeBackdrop) {
    // Opens the screen by hand because the harness's Open would wait until the pop-in is over, and
    // this test needs its first frame.
    s.Open();
    s.live->OnClickEventCollectBtn();
    s.w.Frame();
    // The topmost backdrop drawn is the collect screen's, opaque and whole
    // while its board's parts are still growing.
    const engine::DrawCommand* backdrop = nullptr;
    for (const engine::DrawCommand& c : s.w.drawn().commands) {
        // On equal sorting orders the later command wins, as it is drawn on top. The pointer
        // refers into the current frame's list, so it is used up before another frame is drawn.
        if (c.object == "Background" && (!backdrop || c.sortingOrder >= backdrop->sortingOrder))
            backdrop = &c;
    }
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->color.a, 1);
    EXPECT_EQ(backdrop->bounds, engine::Rect(0, 0, 1080, 1920));
    const engine::GameObject* parts = s.w.world().FindActiveObject("CollectBody");
    ASSERT_NE(parts, nullptr);
    EXPECT_LT(parts->transform().localScale.x, 1);
    s.Settle();
    EXPECT_FLOAT_EQ(parts->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(s.w.drawn().Find("CollectTrack")->bounds.width, 900);
    const std::vector<std::string> sounds = s.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_bubble_get"), 1)
        << testing::PrintToString(sounds);
}

TEST_F(CollectBoardTest, MakingLevelFiveShowsItsDiscoveryOnlyTheFirstTime) {
    Put("6001_1_4", {1, 1});
    Put("6001_1_4", {3, 1});
    Put("6001_1_4", {1, 4});
    Put("6001_1_4", {3, 4});
    Open();
    // Clears whatever opening the board may have popped up, so the next count belongs to the merge
    // alone.
    DiscoveryPopups();
    Drag({1, 1}, {3, 1});
    EXPECT_EQ(IdAt({3, 1}), "6001_1_5");
    EXPECT_EQ(board->maxLevel, 5);
    EXPECT_GE(DiscoveryPopups(), 1);
    // The second pair also makes a level 5, but that level has now been reached, so no popup is
    // due.
    Drag({1, 4}, {3, 4});
    EXPECT_EQ(IdAt({3, 4}), "6001_1_5");
    EXPECT_EQ(DiscoveryPopups(), 0);
}

TEST_F(CollectBoardTest, ThreeRewardsAndOneFreeCellSendTwoToTheQueue) {
    // Reaching level 3 drops three rewards. The merge empties (0, 0), the only free cell, which
    // takes the first reward; the other two queue in their listed order.
    s.live->EventCollectConfig.RewardsDrop = {{3, {"1_1_1", "204_4_2", "1_1_2"}}};
    FillAllBut({{0, 0}});
    // Put does not replace, so the filler on (1, 0) must go first; otherwise two items would claim
    // that cell and one would be queued on opening.
    collect().IIDOnBoard.erase(
        std::remove_if(collect().IIDOnBoard.begin(), collect().IIDOnBoard.end(),
                       [](const auto& i) { return i->Point == Point(1, 0); }),
        collect().IIDOnBoard.end());
    Put("6001_1_2", {1, 0});
    Put("6001_1_2", {0, 0});
    Open();
    Drag({0, 0}, {1, 0});
    EXPECT_EQ(IdAt({1, 0}), "6001_1_3");
    EXPECT_EQ(IdAt({0, 0}), "1_1_1");
    ASSERT_EQ(collect().ListItemInQueue.size(), 2u);
    EXPECT_EQ(collect().ListItemInQueue[0]->ID, "204_4_2");
    EXPECT_EQ(collect().ListItemInQueue[1]->ID, "1_1_2");
    s.w.RunFor(2);
    EXPECT_TRUE(board->itemInQueue->gameObject().activeSelf());
}

TEST_F(CollectBoardTest, ThePlayHintShowsWhenNothingIsLeftToDo) {
    Put("6001_1_1", {0, 0});
    Put("6001_1_1", {5, 5});
    Queue("6001_1_1");
    Open();
    EXPECT_FALSE(board->goBtnPlay->activeSelf());  // a pair and a queue
    board->itemInQueue->OnClick();
    s.Settle();
    EXPECT_TRUE(collect().ListItemInQueue.empty());
    EXPECT_FALSE(board->goBtnPlay->activeSelf());  // three to merge
    // Leaves one level 2 and one level 1 with an empty queue, so there is neither a pair nor
    // anything to place.
    Drag({0, 0}, {5, 5});
    EXPECT_TRUE(board->goBtnPlay->activeSelf());
}

TEST_F(CollectBoardTest, TheQueueButtonPlacesOneItemAtATimeOnlyWithAFreeCell) {
    Queue("1_1_1");
    Queue("1_1_2");
    FillAllBut({{6, 4}});
    Open();
    auto* button = board->itemInQueue.Get();
    ASSERT_TRUE(button->gameObject().activeSelf());
    // The button offers the item queued last, not the first.
    EXPECT_EQ(button->iid->ID, "1_1_2");
    EXPECT_TRUE(button->notification->activeSelf());
    button->OnClick();
    button->OnClick();  // while spawning: nothing
    s.Settle();
    EXPECT_EQ(IdAt({6, 4}), "1_1_2");
    ASSERT_EQ(collect().ListItemInQueue.size(), 1u);
    EXPECT_FALSE(button->notification->activeSelf());
    button->OnClick();  // a full board: nothing
    s.Settle();
    EXPECT_EQ(collect().ListItemInQueue.size(), 1u);
    collect().ListItemInQueue.clear();
    // The list was emptied behind the button's back, so it has to be refreshed by hand before it
    // hides.
    board->InitInQueueItem();
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(CollectBoardTest, ATimeSkipTappedOnTheCollectBoardGoesToTheMainQueue) {
    Put("209_4_1", {2, 2});
    Open();
    Tap({2, 2});
    Tap({2, 2});
    EXPECT_EQ(IdAt({2, 2}), "");
    // s.record() belongs to the main board and collect() to this one. Finding the item at the back
    // of the main queue shows that it was moved there and not simply used up.
    ASSERT_FALSE(s.record().ListItemInQueue.empty());
    EXPECT_EQ(s.record().ListItemInQueue.back()->ID, "209_4_1");
}

TEST_F(CollectBoardTest, AWeeklyResetClosesTheBoardFirst) {
    Put("6001_1_1", {0, 0});
    Open();
    s.live->ResetEventCollect();
    // Gives the closing one frame to finish before both the instance and the scene object are
    // checked.
    s.w.Frame();
    EXPECT_EQ(GameplayCollectController::instance(), nullptr);
    EXPECT_EQ(s.w.world().FindActiveObject("GameplayCollect"), nullptr);
}

TEST(CollectBoardLookTest, EachWeeksThemeSealsAndCobwebsItsItemsInItsOwnLook) {
    struct Case {
        int collectId;
        const char* skin;
    };
    for (const Case& c : {Case{6001, "cat"}, Case{6003, "gem"}, Case{6004, "butterfly"}}) {
        SCOPED_TRACE(c.skin);
        CollectBoard t;
        t.s.live->CollectID = c.collectId;
        // Themes are numbered from 6001, so 6003 has index 2. Both values replace the harness
        // defaults and must be set before Open.
        t.s.live->CollectIndex = c.collectId - 6001;
        // The same ordinary item is used under all three themes, so a difference in the overlay
        // can come only from the theme.
        t.Put("1_1_2", {1, 1}, ITEM_STATUS::SEAL_CARTON);
        t.Put("1_1_2", {2, 1}, ITEM_STATUS::COBWEBBED);
        t.Open();
        const auto looks = collect_seal_art::Looks(c.skin);
        // Looks holds the carton overlay at index 0 and the cobweb at index 1.
        for (const auto& [at, look] : {std::pair{Point(1, 1), looks[0]}, {Point(2, 1), looks[1]}}) {
            auto* view = dynamic_cast<BaseItemController*>(t.board->GetItemHolder(at)->GetIItem());
            ASSERT_TRUE(view && view->EffectItemController);
            engine::GameObject* overlay =
                view->EffectItemController
                    ->ItemsEffect[static_cast<size_t>(ITEM_EFFECT::goImgEffect)]
                    .Get();
            ASSERT_TRUE(overlay);
            EXPECT_EQ(overlay->GetComponent<engine::Image>()->sprite, look) << at.ToString();
        }
    }
    EXPECT_NE(collect_seal_art::Looks("cat")[0], collect_seal_art::Looks("flower")[0]);
    // An unknown theme name falls back to the cat look.
    EXPECT_EQ(collect_seal_art::Looks("no such theme")[1], collect_seal_art::Looks("cat")[1]);
}
