/*
 * Plays merges on a board and checks what follows from them: the charges of a merged producer, the
 * sound and bonus coin, opened seals, bubbles, and the hint for an idle player. Each test fills
 * the catalogue and places its items first, then calls Open, and only then drags items or lets
 * time run; the outcome is read from item data, views and recorded sounds. Table cases build a new
 * board each, so placed items never leak from one case to the next. The bubble tests also swap the
 * board's random source for a fixed list of rolls, which makes the chances exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "BoardScreen.h"
#include "board/EffectItemController.h"
#include "board/GamePlayState.h"
#include "board/ItemController.h"
#include "core/GlobalTimer.h"
#include "core/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Skeleton.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Rolls handed out in order; the board may ask for no more.
RandomRange Rolls(std::vector<int> rolls) {
    // The queue sits behind a shared pointer so that copies of the returned function keep drawing
    // from one list instead of restarting it. It also lets the lambda pop without being mutable.
    auto left = std::make_shared<std::deque<int>>(rolls.begin(), rolls.end());
    return [left](int minInclusive, int) {
        // An extra roll fails the test but still yields a value in range, so the merge can run to
        // its end. Rolls left over are not reported: a list that is too long passes unnoticed.
        if (left->empty()) {
            ADD_FAILURE() << "an unexpected roll";
            return minInclusive;
        }
        int roll = left->front();
        left->pop_front();
        return roll;
    };
}

// Cartons on every neighbour of `at` that has no item, so nothing drops there.
void Enclose(BoardScreen& s, Point at) {
    // Occupied cells are skipped, so the items under test must be placed before this runs. It must
    // also come before Open, because opening the board is enough to make secondary charges drop
    // into free neighbours.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            Point n{at.X + dx, at.Y + dy};
            if ((dx || dy) && !s.At(n)) s.Put("1_1_1", n, ITEM_STATUS::SEAL_CARTON);
        }
    }
}

}  // namespace

TEST(MergeTest, TheMergedProducerKeepsOrStartsItsCharges) {
    struct Case {
        const char* what;
        ItemDataBase from, into;
        int dragged, target;  // charges of the two merged items
        int subDragged, subTarget;
        // What the item at the target cell must hold after the merge.
        int stack, charges, subCharges;
    };
    using kinds::Chain;
    using kinds::Producer;
    // A full generator of this kind holds perStack x 3 charges and needs 600 seconds to recharge.
    // Only the charges per stack vary, because the conversion between old and new stacks depends
    // on them.
    auto generator = [](const char* id, int level, const char* next, int perStack) {
        return Producer(id, 2, level, next, {{"1_1_1", 100}}, perStack, 3, 600);
    };
    // The first case has 3 + 2 = 5 charges at 2 per old stack, which is two whole stacks; at 3 per
    // new stack that makes 6. In the second, 0 + 1 charge fills no old stack, so the minimum of
    // one applies and gives 3. Secondary charges follow the same rule: 3 + 2 at 2 per stack become
    // 2 x 3 = 6. When the old kind has 0 per stack there is nothing to convert by, and one new
    // stack is expected.
    for (const Case& c : std::vector<Case>{
             {"two generators: their charges in the old stacks, at least one",
              generator("1_2_4", 4, "1_2_5", 2), generator("1_2_5", 5, "", 3), 3, 2, 0, 0, 1, 6, 0},
             {"two nearly empty generators still make one stack", generator("1_2_4", 4, "1_2_5", 2),
              generator("1_2_5", 5, "", 3), 0, 1, 0, 0, 1, 3, 0},
             {"chain items into a generator: one stack", Chain("1_1_3", 1, 3, "1_2_4"),
              generator("1_2_4", 4, "", 3), 0, 0, 0, 0, 1, 3, 0},
             {"chain items into a refilled producer: full", Chain("1_1_3", 1, 3, "1_3_4"),
              Producer("1_3_4", 3, 4, "", {{"1_1_1", 100}}, 2, 4, 600), 0, 0, 0, 0, 4, 8, 0},
             {"producers counting no charges per stack start anew",
              Producer("1_7_3", 7, 3, "1_2_4", {{"1_1_1", 100}}, 0, 3, 0),
              generator("1_2_4", 4, "", 3), 0, 0, 0, 0, 1, 3, 0},
             {"chain items into a secondary dropper: one secondary stack",
              Chain("1_1_3", 1, 3, "7_2_8"),
              kinds::WithSecondary(generator("7_2_8", 8, "", 3), 2, 4, 600), 0, 0, 0, 0, 1, 3, 2},
             {"two secondary droppers: their secondary charges in the old stacks",
              kinds::WithSecondary(generator("7_2_7", 7, "7_2_8", 3), 2, 4, 600),
              kinds::WithSecondary(generator("7_2_8", 8, "", 3), 3, 4, 600), 0, 0, 3, 2, 1, 3, 6},
             {"secondary droppers counting no charges per stack start anew",
              kinds::WithSecondary(generator("7_2_7", 7, "7_2_8", 3), 0, 4, 600),
              kinds::WithSecondary(generator("7_2_8", 8, "", 3), 3, 4, 600), 0, 0, 3, 2, 1, 3, 3},
         }) {
        SCOPED_TRACE(c.what);
        BoardScreen s;
        s.data().ItemDataBases->push_back(c.from);
        s.data().ItemDataBases->push_back(c.into);
        s.data().ItemDataBases->push_back(Chain("1_1_1", 1, 1, ""));
        const double now = GlobalTimer::GameNow();
        // Both items are of the kind being merged, but their charges differ, so a result that
        // counted only one of them would show.
        for (auto [at, charges, sub] : {std::tuple{Point(1, 1), c.dragged, c.subDragged},
                                        std::tuple{Point(4, 3), c.target, c.subTarget}}) {
            auto item = s.Put(c.from.ID, at);
            item->CurrentItemCandrop = charges;
            item->CurrentSubTypeItemCandrop = sub;
            // Stamping both clocks with the present keeps any recharge from being due when the
            // board opens, which would change the charges before the drag.
            item->DropItemTimeStamp = item->SubTypeDropTimeStamp = now;
        }
        // Secondary charges would drop into free neighbours.
        Enclose(s, {1, 1});
        Enclose(s, {4, 3});
        s.Open();
        s.Drag({1, 1}, {4, 3});
        s.Settle();
        auto made = s.At({4, 3});
        ASSERT_TRUE(made);
        EXPECT_EQ(made->ID, c.into.ID);
        EXPECT_EQ(made->Stack, c.stack);
        EXPECT_EQ(made->CurrentItemCandrop, c.charges);
        EXPECT_EQ(made->CurrentSubTypeItemCandrop, c.subCharges);
        EXPECT_NEAR(made->DropItemTimeStamp, now, 2);  // the recharge starts at the merge
        EXPECT_FALSE(s.At({1, 1}));
    }
}

TEST(MergeTest, SoundsAndTheBonusCoinFollowTheLevel) {
    struct Case {
        const char* what;
        ItemDataBase from, into;
        const char* sound;
        bool coin;
    };
    using kinds::Chain;
    // The sound carries the level of the two merged items, not of the result: two level 6 items
    // making a level 7 play sfx_merge_06. From level 8 on the number stays at 08. The coin case
    // uses a result of the same level as the one from the 204 chain, so only the chain explains
    // why the latter brings none.
    for (const Case& c : std::vector<Case>{
             {"level 1", Chain("8_1_1", 8, 1, "8_1_2"), Chain("8_1_2", 8, 2, ""), "sfx_merge_01",
              false},
             {"into level 7: a coin", Chain("8_1_6", 8, 6, "8_1_7"), Chain("8_1_7", 8, 7, ""),
              "sfx_merge_06", true},
             {"level 9 sounds like level 8", Chain("8_1_9", 8, 9, "8_1_10"),
              Chain("8_1_10", 8, 10, ""), "sfx_merge_08", true},
             {"coins bring no coin", Chain("204_4_6", 204, 6, "204_4_7"),
              Chain("204_4_7", 204, 7, ""), "sfx_merge_06", false},
         }) {
        SCOPED_TRACE(c.what);
        BoardScreen s;
        s.data().ItemDataBases->push_back(c.from);
        s.data().ItemDataBases->push_back(c.into);
        // The bonus coin must be in the catalogue in every case, so that its absence from the
        // board means it was not awarded.
        s.data().ItemDataBases->push_back(Chain("204_4_3", 204, 3, ""));
        s.Put(c.from.ID, {1, 1});
        s.Put(c.from.ID, {4, 3});
        s.Open();
        s.Drag({1, 1}, {4, 3});
        s.Settle();
        EXPECT_EQ(s.IdAt({4, 3}), c.into.ID);
        EXPECT_THAT(s.Sounds(), Contains(c.sound));
        EXPECT_EQ(s.IdAt({5, 3}), c.coin ? "204_4_3" : "");  // the free cell nearest to it
    }
}

TEST(MergeTest, AMergeOpensTheSealsBesideItButNotDiagonally) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_2", 1, 2, ""));
    s.Put("1_1_1", {0, 0});
    s.Put("1_1_1", {4, 3});
    // Two seals share a side with the merge cell (4, 3) and two touch only its corner, with one
    // seal of each kind in both groups. The dragged item starts at (0, 0), well away from them.
    s.Put("1_1_1", {3, 3}, ITEM_STATUS::SEAL_CARTON);
    s.Put("1_1_1", {4, 4}, ITEM_STATUS::SEAL_TO_NONE);
    s.Put("1_1_1", {5, 4}, ITEM_STATUS::SEAL_CARTON);
    s.Put("1_1_1", {5, 2}, ITEM_STATUS::SEAL_TO_NONE);
    s.Open();
    s.Drag({0, 0}, {4, 3});
    s.Settle();
    // Opening depends on the seal: a carton goes one step down to a cobweb, while SEAL_TO_NONE
    // frees its item at once.
    EXPECT_EQ(s.At({3, 3})->ITEM_STATUS, ITEM_STATUS::COBWEBBED);
    EXPECT_EQ(s.At({4, 4})->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_EQ(s.At({5, 4})->ITEM_STATUS, ITEM_STATUS::SEAL_CARTON);
    EXPECT_EQ(s.At({5, 2})->ITEM_STATUS, ITEM_STATUS::SEAL_TO_NONE);
    // The opened ones show what they hold.
    EXPECT_TRUE(s.ViewAt({4, 4})->Icon->enabled());
    EXPECT_FALSE(s.ViewAt({4, 4})->EffectItemController->IsActive(ITEM_EFFECT::goImgEffect));
    EXPECT_FALSE(s.ViewAt({5, 4})->Icon->enabled());
}

// A board with two level 1 items ready to merge and bubble chances set to round numbers. Tests
// adjust the record and the live bubble list after construction and before Merge, which opens the
// board.
struct BubbleBoard {
    BubbleBoard() {
        auto& kinds = *s.data().ItemDataBases;
        // The local reference hides the namespace of the same name, yet kinds::Chain still
        // resolves, because lookup of a name before :: ignores variables.
        kinds.push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
        kinds.push_back(kinds::Chain("1_1_2", 1, 2, "1_1_3"));
        kinds.push_back(kinds::Chain("1_1_3", 1, 3, ""));
        kinds.push_back(kinds::Consumable("209_4_1", 209, 1));
        kinds.push_back(kinds::Chain("300_1_1", 300, 1, ""));
        DoubleBubbleConfig& config = s.data().DoubleBubbleConfig;
        config.Max = {20, 6, 0, 0};
        config.PerLevel = {10, 1, 0, 0};
        config.BasePercent = {0, 0, 10, 5};
        // Rolls are compared with "less than": a second roll of 14 gives the time skip and 15 a
        // copy, and a third roll of 24 gives the gift and 25 none.
        config.Change209_4_1_Percent = 15;
        config.LuckyGiftPercent = 25;
        config.MaxDoubleBubble = 3;
        s.data().CanDropBubble = true;
        s.Put("1_1_1", {1, 1});
        s.Put("1_1_1", {4, 3});
        // This flag is static and goes false once a gift has appeared, so it would outlive the
        // board and block gifts in later cases without this reset.
        ItemController::canAddBubbleLuckyGift = true;
    }
    void Merge(std::vector<int> rolls) {
        s.Open();
        // The rolls go in after Open, so that they are spent from the drag onward and anything
        // drawn while opening cannot use them up.
        s.board().random = Rolls(std::move(rolls));
        s.Drag({1, 1}, {4, 3});
        s.Settle();
    }
    std::vector<std::string> Bubbles() {
        std::vector<std::string> ids;
        // Ids come out in the order of the record, so a copy is listed ahead of the gift that
        // followed it.
        for (const auto& item : s.record().IIDOnBoard) {
            if (item->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) ids.push_back(item->ID);
        }
        return ids;
    }
    BoardScreen s;
};

TEST(BubbleTest, ALuckyMergeMakesACopyInABubbleAndMaybeALuckyGift) {
    BubbleBoard b;
    b.s.record().Tutorials = {"tutorialDoubBubble"};
    // The chance is 2 x 10 = 20 per cent: 19 makes a bubble, 15 and above a
    // copy, and below 25 the lucky gift follows.
    b.Merge({19, 15, 24});
    EXPECT_THAT(b.Bubbles(), ElementsAre("1_1_2", "300_1_1"));
    EXPECT_EQ(b.s.At({5, 3})->ID, "1_1_2");  // the free cell nearest to the merge
    // The copy is entered in the live list, the lucky gift is not.
    EXPECT_THAT(b.s.data().listBubbleID, ElementsAre("1_1_2"));
    EXPECT_FALSE(ItemController::canAddBubbleLuckyGift);
    // One stored vector supplies both begin and end, which must belong to the same container.
    const std::vector<std::string> sounds = b.s.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_bubble_spawn"), 2);
}

TEST(BubbleTest, BubblesDependOnTheirChanceTutorialAndTheLiveList) {
    struct Case {
        const char* what;
        bool tutorialDone;
        std::vector<std::string> live;
        std::vector<int> rolls;
        std::vector<std::string> bubbles;
    };
    // Short roll lists check where the process stops. After the unlucky 20 nothing more may be
    // drawn, and with 1_1_2 already live a third roll for the gift would be reported as
    // unexpected. Before the tutorial a 99 would be far too high for a time skip, so getting one
    // shows that the tutorial state decides.
    for (const Case& c : std::vector<Case>{
             {"an unlucky roll", true, {}, {20}, {}},
             {"a low second roll: a time skip", true, {}, {0, 14, 99}, {"209_4_1"}},
             {"before the tutorial: always a time skip and no gift",
              false,
              {},
              {0, 99},
              {"209_4_1"}},
             {"a bubble of a live id: none, and no gift either", true, {"1_1_2"}, {0, 50}, {}},
             {"the gift missed", true, {}, {0, 50, 25}, {"1_1_2"}},
         }) {
        SCOPED_TRACE(c.what);
        BubbleBoard f;
        if (c.tutorialDone) f.s.record().Tutorials = {"tutorialDoubBubble"};
        f.s.data().listBubbleID = c.live;
        f.Merge(c.rolls);
        EXPECT_EQ(f.Bubbles(), c.bubbles);
    }
}

TEST(MergeHintTest, TheIdlePairIsChosenByPriorityThenByFirstSeen) {
    struct Case {
        const char* what;
        std::vector<std::tuple<std::string, Point, ITEM_STATUS>> items;
        std::vector<Point> hinted;  // empty: no hint
    };
    const auto none = ITEM_STATUS::NONE;
    const auto cobweb = ITEM_STATUS::COBWEBBED;
    // In the first case both pairs are plain, so the order of placing decides and 1_1_2 wins. In
    // the second, 1_1_2 is again seen first, but the pair with a cobweb takes precedence. A
    // cobwebbed item needs a plain partner, since two cobwebs give no hint.
    for (const Case& c : std::vector<Case>{
             {"equal sums: the id seen first",
              {{"1_1_2", {0, 0}, none},
               {"1_1_1", {2, 0}, none},
               {"1_1_2", {4, 0}, none},
               {"1_1_1", {6, 0}, none}},
              {{0, 0}, {4, 0}}},
             {"a cobweb wins over plain items",
              {{"1_1_2", {0, 0}, none},
               {"1_1_2", {2, 0}, none},
               {"1_1_1", {4, 4}, none},
               {"1_1_1", {6, 4}, cobweb}},
              {{4, 4}, {6, 4}}},
             {"two cobwebs and no plain item: no hint",
              {{"1_1_1", {0, 0}, cobweb}, {"1_1_1", {2, 0}, cobweb}},
              {}},
             {"items at the top of their chain: no hint",
              {{"1_1_3", {0, 0}, none}, {"1_1_3", {2, 0}, none}},
              {}},
         }) {
        SCOPED_TRACE(c.what);
        BoardScreen s;
        for (const char* id : {"1_1_1", "1_1_2"}) {
            // The fifth character of ids such as 1_1_2 is the level digit, so '2' - '0' gives 2.
            // This holds only while the first two parts have one digit each.
            s.data().ItemDataBases->push_back(kinds::Chain(id, 1, id[4] - '0', "1_1_3"));
        }
        s.data().ItemDataBases->push_back(kinds::Chain("1_1_3", 1, 3, ""));
        for (auto& [id, at, status] : c.items) s.Put(id, at, status);
        s.Open();
        s.board().ResetPassiveTutorial();
        s.w.RunFor(1.5);
        EXPECT_EQ(s.board().icCanMerge1, nullptr);  // 2 idle seconds at the first levels
        s.w.RunFor(1.6);
        std::vector<Point> hinted;
        // With no hint both pointers are null and the list stays empty, which is what such cases
        // expect. Otherwise the order matters: the first hinted item must match the first point.
        for (IItem* item : {s.board().icCanMerge1, s.board().icCanMerge2}) {
            if (item) hinted.push_back(item->GetIngameItemData()->Point);
        }
        EXPECT_EQ(hinted, c.hinted);
    }
}

TEST(MergeHintTest, ATouchStopsTheHintAndADragBeginningKillsIt) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    s.Put("1_1_1", {0, 0});
    s.Put("1_1_1", {3, 0});
    s.Open();
    s.board().ResetPassiveTutorial();
    s.w.RunFor(3.1);
    ASSERT_NE(s.board().icCanMerge1, nullptr);
    // The pair nudges towards each other, again and again.
    float furthest = 0;
    // Sampling 120 frames catches the peak of the movement. Both items lie in one row, so the left
    // one moves to positive x and the right one mirrors it exactly in every frame.
    for (int frame = 0; frame < 2 * 60; ++frame) {
        s.w.Frame();
        auto& left = s.ViewAt({0, 0})->EffectItemController->picture->transform();
        auto& right = s.ViewAt({3, 0})->EffectItemController->picture->transform();
        EXPECT_EQ(left.localPosition.x, -right.localPosition.x);
        furthest = std::max(furthest, left.localPosition.x);
    }
    EXPECT_FLOAT_EQ(furthest, EffectItemController::kNudgeDistance);
    // The drop cell is empty, so no merge takes place and the hint can only have been cleared by
    // the drag. The partner that was never touched must also return to its resting place.
    s.Drag({0, 0}, {5, 0});
    EXPECT_EQ(s.board().icCanMerge1, nullptr);
    EXPECT_EQ(s.ViewAt({3, 0})->EffectItemController->picture->transform().localPosition.x, 0);
}

TEST(MergeHintTest, AFullBoardWithoutAPairPointsAtTheInventory) {
    // 63 items fill the board and 62 leave one cell free, so the pair of runs pins the condition
    // to a board that is completely full.
    for (int items : {62, 63}) {
        SCOPED_TRACE(items);
        BoardScreen s;
        s.data().ItemDataBases->push_back(kinds::Chain("9_1_1", 9, 1, ""));
        s.record().Level = 4;
        s.FillBoard();  // nothing merges
        // The item is removed before Open, so the board starts with a free cell.
        if (items == 62) s.record().IIDOnBoard.pop_back();
        s.Open();
        s.board().ResetPassiveTutorial();
        s.w.RunFor(7);
        GamePlayState* screen = ResourceHelper::Instance()->GamePlayState;
        // The hand walks the last plain chain item in spawn order to the bag.
        EXPECT_EQ(screen->itemInventory, items == 63 ? s.board().ItemControllers.back() : nullptr);
        EXPECT_EQ(screen->handTutorial->gameObject().activeSelf(), items == 63);
    }
}
