/*
 * Runs the inventory button, its panel, the item queue and the ad-earned slot on a complete board
 * screen. A test fills the player's record and the catalogue first, then calls Open, and in the
 * panel tests clicks the holder to bring up the cells. After an action it lets frames or time run
 * until the animations finish, then compares the record with what the screen shows. The panel
 * rebuilds its cells when slots or items change, so tests fetch them again instead of keeping
 * pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AdsSource.h"
#include "BoardScreen.h"
#include "board/InventoryHolder.h"
#include "board/InventoryItemController.h"
#include "board/InventoryPanelController.h"
#include "board/ItemInQueueController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/offers/FreeGiftConfig.h"
#include "monetization/shop/StarterPackIcon.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

using testing_support::MessageCounter;
using testing_support::RecordedArguments;

namespace {

// The board screen with a few kinds of items and an offer icon.
struct InventoryScreen : BoardScreen {
    // Adds the kinds before Open, so that records naming these ids find their catalogue entry. The
    // chest has a type and a recharge time of its own, and BoardConfig 1 puts the last kind on the
    // other board.
    InventoryScreen() {
        auto& kinds = *data().ItemDataBases;
        kinds.push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
        kinds.push_back(kinds::Chain("901_10_1", 901, 1, ""));
        ItemDataBase chest = kinds::Chain("5_6_1", 5, 1, "");
        chest.ItemType = 6;
        chest.StackRecharge = 3600;
        kinds.push_back(chest);
        ItemDataBase secondBoard = kinds::Chain("8_1_1", 8, 1, "");
        secondBoard.BoardConfig = 1;
        kinds.push_back(secondBoard);
    }

    InventoryHolder& holder() { return *board().BtnInventory->GetComponent<InventoryHolder>(); }
    InventoryPanelController& panel() { return *holder().ipc; }
    // A hidden notification counts as no toast, whatever text it still holds.
    std::string Toast() {
        engine::GameObject* toast = UIController::Instance()->goNotification.Get();
        if (!toast->activeSelf()) return "";
        return toast->GetComponentInChildren<engine::Text>()->text;
    }
    // The cells of the open panel, by their controllers' kind.
    std::vector<InventoryItemController*> Cells() { return panel().inventoryItemControllers; }
};

// The point 999,999 is the position a stored item carries; the drop test checks that storing sets
// it. The storage time is now, so tests that need a longer stay move it back themselves.
std::shared_ptr<IngameItemData> Stored(const std::string& id) {
    auto item = std::make_shared<IngameItemData>(id, Point(999, 999));
    item->InInventoryTimeStamp = GlobalTimer::GameNow();
    return item;
}

}  // namespace

TEST(InventoryDropTest, TheButtonTakesPlainItemsAndRefusesTheRest) {
    struct Case {
        const char* name;
        const char* id;
        ITEM_STATUS status;
        int unlockStart;
        bool full;
        bool stored;
        const char* toast;
        bool tutorialMessage;
    };
    const Case cases[] = {
        {"a plain item", "3_1_1", ITEM_STATUS::NONE, 0, false, true, "", true},
        {"a board switch", "901_10_1", ITEM_STATUS::NONE, 0, false, false, "", false},
        {"a chest that opens", "5_6_1", ITEM_STATUS::NONE, 1, false, false,
         "A chest that is opening can't be stored.", false},
        {"a full inventory", "3_1_1", ITEM_STATUS::NONE, 0, true, false, "Storage is full!", true},
        {"a bubble", "3_1_1", ITEM_STATUS::DOUBLE_BUBBLE, 0, false, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryScreen s;
        s.record().Level = 4;
        auto item = s.Put(c.id, {3, 3}, c.status);
        // A non-zero UnlockStart together with a drop time of now makes the chest count as still
        // opening when it is dropped on the button.
        item->UnlockStart = c.unlockStart;
        item->DropItemTimeStamp = GlobalTimer::GameNow();
        // Three items fill the three slots a new record has.
        if (c.full) s.record().IIDInInventory = {Stored("3_1_1"), Stored("3_1_1"), Stored("3_1_1")};
        const size_t storedBefore = s.record().IIDInInventory.size();
        s.Open();
        // Created after Open, so messages sent while the screen is built are not counted.
        MessageCounter tutorial(RuvoMessageType::OnTutorial20000000);
        s.DragToInventory({3, 3});

        const auto& stored = s.record().IIDInInventory;
        // Compares pointers, so the very object from the board must be in the list, and exactly
        // once. The size check after it shows that a refused item pushed nothing out.
        EXPECT_EQ(std::count(stored.begin(), stored.end(), item) == 1, c.stored);
        EXPECT_EQ(stored.size(), storedBefore + (c.stored ? 1 : 0));
        EXPECT_EQ(s.Toast(), c.toast);
        // The message does not mean that the item was stored: a full inventory and a bubble send
        // it too, while the board switch and the opening chest do not.
        EXPECT_EQ(tutorial.count, c.tutorialMessage ? 1 : 0);
        // A full inventory offers the inventory pack (from level 4).
        EXPECT_EQ(s.data().inventoryPackTimeStamp > 0, c.full);
        if (c.stored) {
            EXPECT_EQ(item->Point, Point(999, 999));
            EXPECT_EQ(s.holder().txtSlot->text, "1/3");
            EXPECT_EQ(s.Sounds().front(), "sfx_spawn_manual");
        }
        s.Settle();
        // A refused item stays on the board, where its drag left it.
        if (!c.stored) {
            ASSERT_TRUE(s.ViewAt(item->Point));
            EXPECT_EQ(s.ViewAt(item->Point)->itemData, item);
        }
        // The button's effect has to be off after a refusal as well as after a success.
        EXPECT_FALSE(s.holder().effect->activeSelf());
    }
}

TEST(InventoryPanelTest, TheBoardScreenBringsItsOwnOfferIcons) {
    InventoryScreen s;
    s.record().Level = 6;
    s.Open();
    StarterPackIcon* offers = StarterPackIcon::Instance();
    ASSERT_TRUE(offers);
    EXPECT_TRUE(offers->isInMergePlay);
    // The top bar must point at the very icon that is the current instance, not at another one of
    // the same type.
    EXPECT_EQ(TopBarController::Instance()->goStarterPackIcon.Get(), &offers->gameObject());
    auto* daily = s.w.world().FindActiveObject("DailyOfferIconRoot");
    ASSERT_TRUE(daily);
    EXPECT_TRUE(daily->GetComponent<DailyOfferIcon>()->isInGameMerge);
}

TEST(InventoryPanelTest, CellsSlotsAndNewTags) {
    InventoryScreen s;
    s.record().IIDInInventory = {Stored("3_1_1")};
    // Six slots, two of them bought and not yet shown. Tags start at index 6 - 2 = 4, so cells 4
    // and 5 carry one.
    s.record().InventorySlot = 6;
    s.record().InventorySlotBought = 2;
    s.Open();
    s.holder().OnPointerClick();
    s.w.Frame();

    auto cells = s.Cells();
    ASSERT_EQ(cells.size(), 7u);  // one stored, five empty, the slot on sale
    EXPECT_EQ(cells[0]->iid->ID, "3_1_1");
    EXPECT_FALSE(cells[1]->iid);
    auto* buy = dynamic_cast<InventoryItemBuySlotController*>(cells.back());
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->txtCost->text, "15");  // "Buy_Slot"[6 - 2]
    // Stops before the cell on sale, which is no slot yet. The later loop covers that cell too and
    // so checks newTag for null first.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cells[i]->newTag->activeSelf(), i >= 4) << "cell " << i;
    }
    // Shown once: the next rebuild has no new tags.
    s.panel().SetUpData();
    s.w.Frame();
    // SetUpData has replaced the cells, so the list is read again here.
    for (InventoryItemController* cell : s.Cells()) {
        if (cell->newTag) {
            EXPECT_FALSE(cell->newTag->activeSelf());
        }
    }
}

TEST(InventoryPanelTest, BuyingASlotSpendsGemsOrOpensTheShop) {
    // Either side of the price of 10 gems: with 9 the balance, the slots and the label must stay
    // as they were.
    for (int gems : {9, 10}) {
        SCOPED_TRACE(gems);
        InventoryScreen s;
        s.data().SetGem(gems);
        s.record().Level = 5;                             // the shop opens from level 5
        s.data().AddListIAP("halvex.tarnvale.starter1");  // and no starter offer shows instead
        s.Open();
        s.holder().OnPointerClick();
        MessageCounter changed(RuvoMessageType::OnUpdateInventory);
        s.panel().OnBuySlot();
        const bool bought = gems >= 10;
        EXPECT_EQ(s.record().InventorySlot, bought ? 4 : 3);
        EXPECT_EQ(s.data().Gem(), bought ? 0 : gems);
        EXPECT_EQ(changed.count, bought ? 1 : 0);
        EXPECT_EQ(s.holder().txtSlot->text, bought ? "0/4" : "0/3");
        auto shop = RecordedArguments("ShopPanelController::Spawn");
        // The call to open the shop is recorded with its arguments. The size is asserted first
        // because shop[0] is read below.
        ASSERT_EQ(shop.size(), bought ? 0u : 1u);
        if (!bought) {
            EXPECT_EQ(shop[0]["focusRegion"], "GemsShop");
        }
    }
}

TEST(InventoryPanelTest, NoSlotIsSoldFromThirtyTwoOn) {
    InventoryScreen s;
    // 34 slots less 2 bought gives 32, the same difference that picks the price for a slot. From
    // there on no price is set, and the panel shows just the 34 slots.
    s.record().InventorySlot = 34;
    s.record().InventorySlotBought = 2;
    s.Open();
    s.holder().OnPointerClick();
    auto cells = s.Cells();
    EXPECT_EQ(cells.size(), 34u);
    EXPECT_FALSE(s.panel().BuySlotCost);
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](InventoryItemController* cell) {
        return dynamic_cast<InventoryItemBuySlotController*>(cell) != nullptr;
    }));
}

TEST(InventoryPanelTest, TakingOutPlacesTheItemWithItsClocksMovedOn) {
    InventoryScreen s;
    auto item = Stored("3_1_1");
    item->DropItemTimeStamp = GlobalTimer::GameNow() - 50;
    // The item went in an hour ago. Time spent in storage must not count towards its recharge, so
    // taking it out moves its drop time forward by those 3600 s.
    item->InInventoryTimeStamp = GlobalTimer::GameNow() - 3600;
    // Read before the click, because the panel changes this same shared object.
    const double dropStamp = item->DropItemTimeStamp;
    s.record().IIDInInventory = {item};
    s.Open();
    s.holder().OnPointerClick();
    MessageCounter spawned(RuvoMessageType::OnItemSpawned);
    s.Cells()[0]->OnItemClick();
    s.Settle();

    EXPECT_TRUE(s.record().IIDInInventory.empty());
    ASSERT_EQ(s.record().IIDOnBoard.size(), 1u);
    // The board receives the same object, not a copy.
    EXPECT_EQ(s.record().IIDOnBoard[0], item);
    ASSERT_TRUE(s.ViewAt(item->Point));
    EXPECT_DOUBLE_EQ(item->DropItemTimeStamp, dropStamp + 3600);
    EXPECT_EQ(spawned.count, 1);
    // The stored cell became an empty one before the slot on sale.
    EXPECT_EQ(s.Cells().size(), 4u);
    // Looks at the order on screen, which is separate from the controller list: the slot on sale
    // must remain last after the emptied cell is added.
    const auto& order = s.panel().TaskContent->children();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_TRUE(order.back()->GetComponent<InventoryItemBuySlotController>());
}

TEST(InventoryPanelTest, AFullBoardOrAnItemOfTheOtherBoardStaysStored) {
    // Two reasons to refuse. With a full board the cell looks normal and the click fails; an item
    // of the other board is masked from the start.
    for (const char* id : {"3_1_1", "8_1_1"}) {
        SCOPED_TRACE(id);
        InventoryScreen s;
        const bool otherBoard = std::string(id) == "8_1_1";
        if (!otherBoard) s.FillBoard("3_1_1");
        s.record().IIDInInventory = {Stored(id)};
        s.Open();
        s.holder().OnPointerClick();
        InventoryItemController* cell = s.Cells()[0];
        EXPECT_EQ(cell->mask->activeSelf(), otherBoard);
        cell->OnItemClick();
        s.Settle();
        EXPECT_EQ(s.record().IIDInInventory.size(), 1u);
    }
}

TEST(ItemQueueTest, ATapPlacesTheHeadItemAndTheNextOneFollows) {
    InventoryScreen s;
    auto first = Stored("3_1_1");
    auto second = Stored("3_1_1");
    s.record().ListItemInQueue = {first, second};
    s.Open();
    // The button shows the head of the queue. It is read from the board again after the tap, since
    // the next item may come with a new button.
    ItemInQueueController* button = s.board().goInQueue.Get();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->iid, first);
    MessageCounter spawned(RuvoMessageType::OnItemSpawned);
    button->OnClick();
    // The item is still on its way at this point, so listeners must not hear of it yet.
    s.w.RunFor(0.1);
    EXPECT_EQ(spawned.count, 0);  // the message follows the landing
    s.Settle();
    EXPECT_EQ(spawned.count, 1);
    ASSERT_TRUE(s.ViewAt(first->Point));
    ASSERT_TRUE(s.board().goInQueue.Get());
    EXPECT_EQ(s.board().goInQueue->iid, second);
    EXPECT_FALSE(s.board().goInQueue->notification->activeSelf());  // one left
}

TEST(ItemQueueTest, AFullBoardKeepsTheQueue) {
    InventoryScreen s;
    s.FillBoard("3_1_1");
    s.record().ListItemInQueue = {Stored("3_1_1")};
    s.Open();
    ItemInQueueController* button = s.board().goInQueue.Get();
    ASSERT_TRUE(button);
    button->OnClick();
    s.Settle();
    EXPECT_EQ(s.record().ListItemInQueue.size(), 1u);
    // The same button object is still there, so the refused tap did not replace it.
    EXPECT_EQ(s.board().goInQueue.Get(), button);
}

TEST(ItemQueueTest, TheBoardSwitchComesFirstAtItsLevels) {
    for (int level : {91, 92}) {
        SCOPED_TRACE(level);
        InventoryScreen s;
        s.data().ItemDataBases->push_back(kinds::Chain("5001_4_1", 5001, 1, ""));
        s.record().Level = level;
        // The switch is last in the list, yet at level 92 it moves to the head. At 91 it stays
        // back and 5001_4_1 goes ahead of the plain item. List order alone therefore does not
        // decide what the button shows.
        s.record().ListItemInQueue = {Stored("3_1_1"), Stored("5001_4_1"), Stored("901_10_1")};
        s.Open();
        ASSERT_TRUE(s.board().goInQueue.Get());
        EXPECT_EQ(s.board().goInQueue->iid->ID, level == 92 ? "901_10_1" : "5001_4_1");
    }
}

TEST(InventoryAdsSlotTest, TwoAdsEarnASlotOnceADay) {
    InventoryScreen s;
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 3);
    testing_support::StartAdsWithMediation(s.w);
    FreeGift slot;
    slot.Reward = KeyValue("211_4_1", "1");
    // In the configuration Progress is the number of ads a claim needs and Quota the number of
    // claims a day. The player's own gift data uses the same two names for how far they have got.
    slot.Progress = 2;
    slot.Quota = 1;
    FreeGift coins;
    coins.Reward = KeyValue("Coin", "30");
    coins.Progress = 1;
    coins.Quota = 2;
    // FreeType 1 picks the second tier, where the slot gift comes after the coins. Its index of 1
    // is the key to its progress below; an index counted over slot gifts alone would be 0.
    s.data().FreeGiftConfig.FreeGifts = {FreeGifts{0, {slot}}, FreeGifts{1, {coins, slot}}};
    s.record().FreeType = 1;
    s.Open();
    s.holder().OnPointerClick();
    // Looks the cell up afresh on each call, because watching an ad or claiming rebuilds the
    // panel. It gives null when the last cell is of another kind, which is how the end of the test
    // sees that the offer has gone.
    auto adsCell = [&s]() -> InventoryItemAdsSlotController* {
        auto cells = s.Cells();
        return cells.empty() ? nullptr
                             : dynamic_cast<InventoryItemAdsSlotController*>(cells.back());
    };
    ASSERT_TRUE(adsCell());
    EXPECT_EQ(adsCell()->ID, 1);  // its index in today's tier
    EXPECT_EQ(adsCell()->txtProgress->text, "0/2");

    // The first ad counts one of two: the overlay shows it and goes by itself.
    adsCell()->OnItemClick();
    s.w.RunFor(3.5);
    EXPECT_EQ(s.record().ListFreeGift.size(), 1u);
    EXPECT_EQ(s.data().GetFreeGiftData(1).Progress, 1);
    EXPECT_EQ(adsCell()->txtProgress->text, "1/2");
    EXPECT_FALSE(s.panel().goClaim->activeSelf());
    s.w.RunFor(1.5);  // the ad played 1 s
    EXPECT_FALSE(s.panel().goAfterWatchAd->activeSelf());
    // An ad by itself adds no slot; the count changes with the claim.
    EXPECT_EQ(s.record().InventorySlot, 3);

    // The second one opens the claim, with fireworks; the claim takes the slot once.
    adsCell()->OnItemClick();
    s.w.RunFor(4);
    ASSERT_TRUE(s.panel().goClaim->activeSelf());
    EXPECT_EQ(s.audio->effects().back(), "sfx_firework");
    s.panel().OnClickClaim();
    // A second click before time runs on must add nothing: the slots go from 3 to 4, not to 5.
    s.panel().OnClickClaim();
    s.w.RunFor(1);
    EXPECT_EQ(s.record().InventorySlot, 4);
    EXPECT_EQ(s.record().InventorySlotBought, 1);
    // The player's count stands at 2 against a configured quota of 1, so the gift is used up for
    // today.
    EXPECT_EQ(s.data().GetFreeGiftData(1).Quota, 2);  // the last claim of the day
    EXPECT_FALSE(s.panel().goAfterWatchAd->activeSelf());
    // No claim is left today: the ad cell has gone; the new slot shows its tag.
    EXPECT_FALSE(adsCell());
    EXPECT_EQ(s.Cells().size(), 5u);  // four slots and the one on sale
    // Four slots with one bought put the tag on index 4 - 1 = 3, the fourth cell.
    EXPECT_TRUE(s.Cells()[3]->newTag->activeSelf());
}

TEST(InventoryAdsSlotTest, NoCellWithoutASlotGiftToday) {
    InventoryScreen s;
    FreeGift slot;
    slot.Reward = KeyValue("211_4_1", "1");
    slot.Progress = 1;
    slot.Quota = 1;
    s.data().FreeGiftConfig.FreeGifts = {FreeGifts{0, {slot}}};
    // The only tier does hold a slot gift, but -1 picks no tier and must not be used as an index,
    // so no ad cell is made.
    s.record().FreeType = -1;  // today's tier not chosen yet
    s.Open();
    s.holder().OnPointerClick();
    s.w.RunFor(0.2);
    auto cells = s.Cells();
    EXPECT_EQ(cells.size(), 4u);
    // The objects on screen are counted too, so a cell that was created but not listed would be
    // noticed: three slots and the one on sale.
    EXPECT_EQ(s.panel().TaskContent->children().size(), 4u);
}
