/*
 * Taps producers, lets their clocks run or skips time, and checks charges, energy, drops and
 * visible effects. Items and catalogue entries are set up before Open; the tests then keep the
 * item data returned by Put and watch the board change it. A tap on an unselected producer only
 * selects it, so a drop takes two. UnlockStart tracks chests and ovens: 1 while the time runs, 2
 * once they can be used. Most cells of interest lie beside (4, 3), where the first free one for a
 * drop is (5, 3).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardScreen.h"
#include "board/EffectItemController.h"
#include "board/InfoDetailController.h"
#include "board/ItemController.h"
#include "board/ItemTy8EffectController.h"
#include "core/GlobalTimer.h"
#include "platform/Notifications.h"
#include "progression/DailyMissionsController.h"
#include "progression/UIController.h"

using testing::Contains;
using testing::Not;
using testing_support::RecordedCalls;

namespace {

// Three charges per stack and two stacks, with a recharge time of 600 seconds. It costs energy to
// use, which the free kinds below do not.
const ItemDataBase kGenerator = kinds::Producer("1_2_4", 2, 4, "", {{"1_1_1", 100}}, 3, 2, 600);

// A board with a producer of that kind at (4, 3), its charges given.
struct ProducerBoard {
    explicit ProducerBoard(const ItemDataBase& kind, int charges = 1) {
        auto& catalogue = *s.data().ItemDataBases;
        catalogue.push_back(kind);
        catalogue.push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
        catalogue.push_back(kinds::Chain("1_1_3", 1, 3, ""));
        producer = s.Put(kind.ID, {4, 3});
        producer->CurrentItemCandrop = charges;
        // The comparison becomes 1 or 0: any charges count as one stack, none as no stack.
        producer->Stack = charges > 0;
        // A fresh stamp means that no recharge time has passed yet, so the given charges survive
        // the opening of the board.
        producer->DropItemTimeStamp = GlobalTimer::GameNow();
        // Type 6 is a chest, which drops only when open. Starting it at 2 makes it usable at once;
        // the test of the unlocking sets it back to 1.
        if (kind.ItemType == 6) producer->UnlockStart = 2;
    }
    // The first tap selects, the second uses.
    void TapTwice() {
        s.Tap({4, 3});
        s.Tap({4, 3});
        s.Settle();
    }
    BoardScreen s;
    std::shared_ptr<IngameItemData> producer;
};

}  // namespace

TEST(ProducerTest, AGeneratorWithOneChargeLeftDropsItAndStartsItsClock) {
    ProducerBoard b(kGenerator, 1);
    b.s.Open();
    b.s.Tap({4, 3});
    EXPECT_EQ(b.s.IdAt({5, 3}), "");  // the first tap only selects
    EXPECT_EQ(b.s.board().CurrentSelectedItem, b.s.ViewAt({4, 3}));
    b.s.Tap({4, 3});
    b.s.Settle();
    EXPECT_EQ(b.s.IdAt({5, 3}), "1_1_1");  // the free cell nearest to it
    EXPECT_EQ(b.producer->CurrentItemCandrop, 0);
    // The last charge of a stack takes the stack with it, and this is when the recharge begins.
    EXPECT_EQ(b.producer->Stack, 0);
    EXPECT_EQ(b.s.data().Energy(), 99);
    EXPECT_THAT(b.s.Sounds(), Contains("sfx_spawn_manual"));
    EXPECT_EQ(platform::Notifications::Journal().Count("cancel"), 1u);
    EXPECT_EQ(DailyMissionsController::GetDailyMissionsSave(3)->Value, "1");
    b.s.w.RunFor(1);
    EXPECT_TRUE(b.s.ViewAt({4, 3})->EffectItemController->Clock);

    // Empty, it refuses and says so for a moment.
    b.s.Tap({4, 3});
    EXPECT_THAT(b.s.Sounds(), Contains("sfx_cant_spawn"));
    // One tap is enough here, because the producer is still selected from the drop. The refusal
    // leaves the energy at 99, and its label is gone again within 1.3 seconds.
    EXPECT_TRUE(b.s.ViewAt({4, 3})->EffectItemController->IsActive(ITEM_EFFECT::goRecharging));
    EXPECT_EQ(UIController::Instance()->InfoDetailController->iid, b.producer);
    b.s.w.RunFor(1.3);
    EXPECT_FALSE(b.s.ViewAt({4, 3})->EffectItemController->IsActive(ITEM_EFFECT::goRecharging));
    EXPECT_EQ(b.s.data().Energy(), 99);
}

TEST(ProducerTest, WithoutEnergyOnlyFreeProducersDrop) {
    struct Case {
        const char* what;
        ItemDataBase kind;
        bool unlimited;
        bool drops;
    };
    // Energy is 0 in every case, so a drop proves that the kind is free or that energy is
    // unlimited. Each producer starts with two charges: one remains after a drop, both after a
    // refusal.
    for (const Case& c : std::vector<Case>{
             {"a generator asks to buy energy", kGenerator, false, false},
             {"a generator drops while energy is unlimited", kGenerator, true, true},
             {"an open chest drops for free",
              kinds::Producer("23_6_1", 6, 1, "", {{"1_1_1", 100}}, 2, 2, 300), false, true},
             {"a free producer drops for free",
              kinds::Producer("203_7_1", 7, 1, "", {{"1_1_1", 100}}, 2, 2, 0), false, true},
         }) {
        SCOPED_TRACE(c.what);
        ProducerBoard b(c.kind, 2);
        b.s.data().SetEnergy(0);
        b.s.data().IsInfinityEnergy = c.unlimited;
        b.s.Open();
        b.TapTwice();
        EXPECT_EQ(b.s.IdAt({5, 3}), c.drops ? "1_1_1" : "");
        EXPECT_EQ(b.producer->CurrentItemCandrop, c.drops ? 1 : 2);
        b.s.w.Frame();
        // The offer to buy energy must appear exactly when the drop was refused for lack of it.
        EXPECT_EQ(b.s.w.world().FindActiveObject("BuyEnergy") != nullptr, !c.drops);
        EXPECT_EQ(b.s.data().Energy(), 0);
    }
}

TEST(ProducerTest, AFullBoardRefusesTheDropAndSpendsNothing) {
    ProducerBoard b(kGenerator, 2);
    // The producer already stands at (4, 3), and the filler takes the remaining cells, so a drop
    // has nowhere to go.
    b.s.FillBoard();
    b.s.data().ItemDataBases->push_back(kinds::Chain("9_1_1", 9, 1, ""));
    b.s.Open();
    b.TapTwice();
    EXPECT_EQ(b.producer->CurrentItemCandrop, 2);
    EXPECT_EQ(b.s.data().Energy(), 100);
    EXPECT_THAT(b.s.Sounds(), Contains("sfx_cant_spawn"));
    EXPECT_TRUE(b.s.ViewAt({4, 3})->EffectItemController->IsActive(ITEM_EFFECT::goFull));
}

TEST(ProducerTest, WhatAnEmptyProducerBecomesFollowsItsLastId) {
    struct Case {
        const char* what;
        std::string lastId;
        std::string after;  // at the producer's cell
    };
    // With a single charge, one use empties the producer and its last id takes effect at once. An
    // empty last id is not the same as vanishing: the producer then stays in its cell.
    for (const Case& c : std::vector<Case>{
             {"it disappears", ItemController::kVanish, ""},
             {"it turns into that item", "1_1_3", "1_1_3"},
             {"it stays and waits", "", "203_7_1"},
         }) {
        SCOPED_TRACE(c.what);
        ProducerBoard b(kinds::Producer("203_7_1", 7, 1, "", {{"1_1_1", 100}}, 2, 2, 600, c.lastId),
                        1);
        b.s.Open();
        b.TapTwice();
        EXPECT_EQ(b.s.IdAt({5, 3}), "1_1_1");
        EXPECT_EQ(b.s.IdAt({4, 3}), c.after);
        // The view is checked as well as the item data, since a producer that vanishes must leave
        // no view behind. The pointer is null for an empty cell.
        BaseItemController* view = b.s.ViewAt({4, 3});
        EXPECT_EQ(view ? view->itemData->ID : "", c.after);
    }
}

TEST(ProducerTest, AProducerWithoutARechargeTimeNeverRecharges) {
    ItemDataBase kind = kGenerator;
    kind.StackRecharge = 0;
    ProducerBoard b(kind, 0);
    // Measured from 0 the elapsed time is huge, so only the recharge time of 0 can be what keeps
    // the producer empty and without a clock.
    b.producer->DropItemTimeStamp = 0;  // a new generator would fill at once
    b.s.Open();
    b.s.w.RunFor(3);
    EXPECT_EQ(b.producer->CurrentItemCandrop, 0);
    EXPECT_FALSE(b.s.ViewAt({4, 3})->EffectItemController->Clock);
}

TEST(ProducerTest, AChestOpensWhenItsUnlockTimeHasPassed) {
    ItemDataBase chest = kinds::Producer("23_6_1", 6, 1, "", {{"1_1_1", 100}}, 2, 2, 30);
    ProducerBoard b(chest, 0);
    b.producer->UnlockStart = 1;
    // The record names the one chest being unlocked by its instance id, and the entry is emptied
    // once the chest opens.
    b.s.record().CurrentUnlockChest = b.producer->InstanceID;
    b.s.Open();
    b.s.w.RunFor(10);
    EXPECT_EQ(b.producer->UnlockStart, 1);
    EXPECT_TRUE(b.s.ViewAt({4, 3})->EffectItemController->Clock);  // filling up
    // After 10 + 21 = 31 seconds the 30 have passed. The chest opens full, with 2 stacks of 2
    // charges, and without a tap.
    b.s.w.RunFor(21);
    EXPECT_EQ(b.producer->UnlockStart, 2);
    EXPECT_EQ(b.producer->CurrentItemCandrop, 4);
    EXPECT_EQ(b.s.record().CurrentUnlockChest, "");
    EXPECT_FALSE(b.s.ViewAt({4, 3})->EffectItemController->Clock);
    EXPECT_TRUE(b.s.ViewAt({4, 3})->EffectItemController->IsActive(ITEM_EFFECT::effChestCanDrop));
    b.TapTwice();
    EXPECT_EQ(b.s.IdAt({5, 3}), "1_1_1");
    EXPECT_EQ(b.s.data().Energy(), 100);
}

TEST(ProducerTest, AnHourSkippedMovesEveryTimerBackAnHour) {
    BoardScreen s;
    const double now = GlobalTimer::GameNow();
    auto& catalogue = *s.data().ItemDataBases;
    ItemDataBase generator = kGenerator;
    // Recharge times of two hours keep all three clocks running after the skip: 100 seconds
    // already passed and 3600 skipped make 3700 of 7200, so nothing fills or opens.
    generator.StackRecharge = 7200;
    catalogue.push_back(generator);
    catalogue.push_back(kinds::Producer("23_6_1", 6, 1, "", {{"1_1_1", 100}}, 2, 2, 7200));
    catalogue.push_back(kinds::WithSecondary(kinds::Chain("7_1_8", 7, 8, ""), 2, 1, 7200));
    catalogue.push_back(kinds::Chain("1_1_1", 1, 1, ""));
    auto empty = s.Put("1_2_4", {0, 0});
    empty->DropItemTimeStamp = now - 100;
    auto chest = s.Put("23_6_1", {3, 3});
    chest->UnlockStart = 1;
    chest->DropItemTimeStamp = now - 100;
    auto seeds = s.Put("7_1_8", {6, 6});
    seeds->SubTypeDropTimeStamp = now - 100;
    auto plain = s.Put("1_1_1", {8, 0});
    s.Open();
    // Skipping moves the start stamps into the past rather than shortening the recharge time. Each
    // kind of timer keeps its own stamp, and the plain item, having no timer, shows no effect.
    s.board().OnUseItemSpeedUp(3600);
    EXPECT_NEAR(empty->DropItemTimeStamp, now - 3700, 1e-6);
    EXPECT_NEAR(chest->DropItemTimeStamp, now - 3700, 1e-6);
    EXPECT_NEAR(seeds->SubTypeDropTimeStamp, now - 3700, 1e-6);
    for (Point p : {Point(0, 0), Point(3, 3), Point(6, 6)}) {
        EXPECT_TRUE(s.ViewAt(p)->EffectItemController->IsActive(ITEM_EFFECT::effUseTimeSkip))
            << p.ToString();
    }
    EXPECT_FALSE(s.ViewAt({8, 0})->EffectItemController->IsActive(ITEM_EFFECT::effUseTimeSkip));
    EXPECT_EQ(empty->CurrentItemCandrop, 0);  // still an hour and more to wait
    EXPECT_EQ(chest->UnlockStart, 1);
    s.w.RunFor(0.6);
    EXPECT_FALSE(s.ViewAt({0, 0})->EffectItemController->IsActive(ITEM_EFFECT::effUseTimeSkip));
}

TEST(ProducerTest, AnOvenStartsWhenPlacedAndASkipCoveringItsTimeOpensIt) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(
        kinds::Producer("31_9_1", 9, 1, "", {{"1_1_1", 100}}, 1, 2, 600));
    auto oven = s.Put("31_9_1", {2, 2});
    s.Open();
    // Unlike the chest, an oven needs no tap and no entry in the record: opening the board sets it
    // going.
    EXPECT_EQ(oven->UnlockStart, 1);
    EXPECT_NEAR(oven->DropItemTimeStamp, GlobalTimer::GameNow(), 1.5);
    // The skip equals the whole 600 seconds, so the oven is completed inside this call, before
    // another frame runs, with 2 stacks of 1 charge.
    s.board().OnUseItemSpeedUp(600);
    EXPECT_EQ(oven->UnlockStart, 2);
    EXPECT_EQ(oven->CurrentItemCandrop, 2);
    EXPECT_THAT(s.Sounds(), Contains("sfx_oven_complete"));
}

TEST(ProducerTest, SecondaryDropsFillTheEmptyNeighboursInOrder) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(
        kinds::WithSecondary(kinds::Chain("7_1_8", 7, 8, ""), 3, 1, 600));
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, ""));
    auto seeds = s.Put("7_1_8", {4, 3});
    seeds->CurrentSubTypeItemCandrop = 3;
    seeds->SubTypeDropTimeStamp = GlobalTimer::GameNow();
    // Six of the eight neighbours are blocked, which leaves (3, 4) and (5, 2) free. Three charges
    // meet two cells, so one charge stays and waits for room.
    for (Point p : {Point(3, 2), Point(3, 3), Point(4, 2), Point(4, 4), Point(5, 3), Point(5, 4)}) {
        s.Put("1_1_1", p, ITEM_STATUS::SEAL_CARTON);
    }
    s.Open();
    EXPECT_EQ(s.IdAt({3, 4}), "1_1_1");
    EXPECT_EQ(s.IdAt({5, 2}), "1_1_1");
    EXPECT_EQ(seeds->CurrentSubTypeItemCandrop, 1);
    EXPECT_TRUE(s.ViewAt({4, 3})->EffectItemController->IsActive(ITEM_EFFECT::effCanDropSub));
    // These drops come by themselves while the board opens, so the sound of a tapped producer must
    // not be heard.
    EXPECT_THAT(s.Sounds(), Not(Contains("sfx_spawn_manual")));
}

TEST(ProducerTest, TheRecipeMarkerShowsWhetherItsIngredientIsOnTheBoard) {
    BoardScreen s;
    ItemDataBase recipe = kinds::Chain("16_8_1", 16, 1, "");
    // The chain helper supplies the other fields; type 8 is what makes the item a recipe with a
    // marker.
    recipe.ItemType = 8;
    s.data().ItemDataBases->push_back(recipe);
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    s.data().ItemDataBases->push_back(kinds::Chain("1_1_2", 1, 2, ""));
    s.data().ItemType8Configs = {{"16_8_1", {"1_1_2"}, "", {{"16_6_2", {"1_1_2"}, "16_6_2"}}}};
    s.Put("16_8_1", {4, 3});
    s.Put("1_1_1", {0, 0});
    s.Put("1_1_1", {2, 0});
    s.Open();
    // The same marker is read before and after the merge, so it must be updated in place. It shows
    // go1 while the ingredient 1_1_2 is missing and go2 once the board holds it.
    ItemTy8EffectController* marker = s.ViewAt({4, 3})->ItemTy8EffectController;
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->go1);
    EXPECT_FALSE(marker->go2);
    s.Drag({0, 0}, {2, 0});  // makes the ingredient
    s.Settle();
    EXPECT_FALSE(marker->go1);
    EXPECT_TRUE(marker->go2);
}
