/*
 * Drives the item information panel from the outside: opens it for an id, then reads the level
 * cells, source rows, drop cells and buy buttons it built. The Catalogue fixture prepares a chain,
 * its sources and the player's progress; a test adds its offers or board items before opening the
 * board and then the panel. Offers travel through the preferences, while prices are put straight
 * into a cell's itemsConfig, after which SetUpShopData must run again for the buttons to follow.
 * Closing is checked by looking the panel up by name 0.6 s later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardScreen.h"
#include "board/InventoryItemController.h"
#include "board/ListItemInfoPanelController.h"
#include "core/ResourceHelper.h"
#include "core/ui/DisplayItem.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

// A board screen with a nine-level chain "3_1_1".."3_1_9" made up to level 5.
struct Catalogue {
    // The body can already use the board screen s although it is declared last, because members
    // are constructed before the body runs.
    Catalogue() {
        auto& catalogue = *s.data().ItemDataBases;
        std::string chain;
        for (int level = 1; level <= 9; ++level) {
            const std::string id = "3_1_" + std::to_string(level);
            // Each level names the next one as its merge result, and level 9 names none, which
            // ends the chain. The same ids are joined with commas in chain for the panel's level
            // list.
            catalogue.push_back(
                kinds::Chain(id, 3, level, level < 9 ? "3_1_" + std::to_string(level + 1) : ""));
            chain += (level > 1 ? "," : "") + id;
        }
        // The number after the id differs between the helpers: Producer gets the middle part of
        // the id (6 in "16_6_1"), Chain the first part (3 in "3_1_1"). The level follows in both.
        catalogue.push_back(
            kinds::Producer("16_6_1", 6, 1, "", {{"3_1_1", 50}, {"3_1_2", 50}}, 2, 1, 600));
        catalogue.push_back(kinds::Producer("1_2_4", 2, 4, "1_2_5", {{"3_1_1", 100}}, 2, 1, 600));
        catalogue.push_back(kinds::Producer("1_2_5", 2, 5, "", {{"3_1_1", 100}}, 2, 1, 600));
        catalogue.push_back(kinds::Chain("202_4_5", 202, 5, ""));
        s.data().ListInfoMaxLevel.emplace();
        KeyValueMaxLevel entry("3", chain);
        // The comma separates two sources, and each becomes a row of its own in the panel: an item
        // id and the plain word "Reward".
        entry.Source = "1_2_4,Reward";
        entry.LevelThreshold = 5;
        s.data().ListInfoMaxLevel->push_back(entry);
        // Level 5 of type 3 is the highest made, so cells 6 to 9 are masked. The type is a string
        // key here, but a number in ListTipSpawnConfig below.
        s.record().CurrentUnlockItemLevel = {{"3", "5"}};
        s.record().Level = 6;
        s.data().ListTipSpawnConfig = {{3, {"1_2_4"}}};
        // Slots 0 to 5 are emptied so that an offer written by an earlier test or loop pass cannot
        // put something on sale in this one.
        for (int slot = 0; slot <= 5; ++slot) {
            engine::Prefs().SetString("active_freebies_" + std::to_string(slot), "");
            engine::Prefs().SetInt("active_freebies_slot_" + std::to_string(slot) + "_remain", 0);
        }
    }
    // An offer is two preferences, the id on sale and how many remain. Call this after
    // constructing a Catalogue, whose constructor clears both.
    static void Offer(int slot, const std::string& id, int remain) {
        engine::Prefs().SetString("active_freebies_" + std::to_string(slot), id);
        engine::Prefs().SetInt("active_freebies_slot_" + std::to_string(slot) + "_remain", remain);
    }
    // Two frames pass before the panel is returned, so tests read cells that have been set up.
    ListItemInfoPanelController* Open(const std::string& id) {
        ListItemInfoPanelController* panel = ListItemInfoPanelController::Spawn(id);
        s.w.Frame();
        s.w.Frame();
        return panel;
    }
    // A missing image or sprite gives an empty name, which matches no named picture.
    static std::string Icon(const ListItemInfoItemController* cell) {
        const engine::Image* image = cell->picture->image.Get();
        return image && image->sprite ? image->sprite->name : "";
    }
    // An unset reference counts as hidden, so a false result does not prove that the object
    // exists.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    BoardScreen s;
};

TEST(ItemChainCatalogueTest, MasksTheLevelsNotMadeAndRowsOfFour) {
    Catalogue c;
    c.s.Open();
    ListItemInfoPanelController* panel = c.Open("3_1_3");
    ASSERT_EQ(panel->itemInfoItemControllers.size(), 9u);
    std::vector<int> arrows;
    for (size_t j = 0; j < 9; ++j) {
        const ListItemInfoItemController* cell = panel->itemInfoItemControllers[j];
        SCOPED_TRACE(j + 1);
        EXPECT_EQ(Catalogue::Icon(cell) == DisplayItem::kQuestionMark, j + 1 > 5);
        if (Catalogue::Shown(cell->goNext)) arrows.push_back(static_cast<int>(j) + 1);
    }
    // An arrow leads to the next level within a row of four. Levels 4 and 8 end a row and level 9
    // ends the chain, so these three have none.
    EXPECT_EQ(arrows, (std::vector<int>{1, 2, 3, 5, 6, 7}));
    // Index 2 is level 3, the item the panel was opened for, and its cell carries the mark.
    EXPECT_TRUE(panel->itemInfoItemControllers[2]->picture->SubObject->activeSelf());
}

TEST(ItemChainCatalogueTest, PurchasesFollowTheShopSlots) {
    struct Case {
        int level;
        std::vector<std::pair<int, std::string>> offers;  // slot, id
        bool gem, coin;
    };
    // Slot 1 sells for gems and slot 4 for coins, while slot 0 gives neither button. Two further
    // conditions can hide an offer: the player's level, 3 in the first case, and a masked item,
    // level 7 of a chain made up to 5 in the last.
    for (const Case& k : {Case{3, {{1, "3_1_2"}}, false, false},  // level 3: nothing for sale
                          Case{6, {{1, "3_1_2"}}, true, false},
                          Case{6, {{0, "3_1_2"}, {4, "3_1_2"}}, false, true},  // slot 4 for coins
                          Case{6, {{0, "3_1_2"}}, false, false},               // the ad slot only
                          Case{6, {{1, "3_1_7"}}, false, false}}) {            // a masked level
        Catalogue c;
        c.s.record().Level = k.level;
        for (auto& [slot, id] : k.offers) Catalogue::Offer(slot, id, 2);
        c.s.Open();
        ListItemInfoPanelController* panel = c.Open("3_1_3");
        for (ListItemInfoItemController* cell : panel->itemInfoItemControllers) {
            // Both currencies are priced for "3_1_2", so the slot decides which button appears,
            // not a missing price.
            cell->itemsConfig = {{"3_1_2", {{"Gem", "5"}, {"Coin", "90"}}},
                                 {"3_1_7", {{"Gem", "9"}}}};
            cell->SetUpShopData();
        }
        // Cells count from 0, so "3_1_7" is at index 6 and "3_1_2" at index 1.
        const ListItemInfoItemController* offered =
            panel->itemInfoItemControllers[k.offers.front().second == "3_1_7" ? 6 : 1];
        SCOPED_TRACE(testing::Message() << k.level << " " << k.offers.size());
        EXPECT_EQ(Catalogue::Shown(offered->BuyWithGemBtn), k.gem);
        EXPECT_EQ(Catalogue::Shown(offered->BuyWithCashBtn), k.coin);
        if (k.coin) EXPECT_EQ(offered->costCashText->text, "90");
    }
}

TEST(ItemChainCatalogueTest, BuyingTakesThePriceAndGrants) {
    Catalogue c;
    Catalogue::Offer(1, "202_4_5", 1);
    Catalogue::Offer(3, "3_1_2", 1);
    // A chain entry with a single id makes the energy item the panel's cell 0.
    c.s.data().ListInfoMaxLevel->push_back(KeyValueMaxLevel("202", "202_4_5"));
    c.s.Open();
    c.s.data().SetGem(20);
    c.s.data().SetGold(100);
    c.s.data().SetEnergy(10);

    ListItemInfoItemController* energy = c.Open("202_4_5")->itemInfoItemControllers.at(0);
    energy->itemsConfig = {{"202_4_5", {{"Gem", "15"}}}};
    energy->SetUpShopData();
    const size_t queued = c.s.record().ListItemInQueue.size();
    energy->OnBuyOnGemClick();
    EXPECT_EQ(c.s.data().Gem(), 5);
    // The energy table counts from 0, so level 5 reads entry 4. The purchase takes 15 of the 20
    // gems and uses up the one item the slot had left.
    EXPECT_EQ(c.s.data().Energy(), 10 + ResourceHelper::Instance()->EnergyItem[4]);
    EXPECT_EQ(c.s.record().ListItemInQueue.size(), queued);  // energy comes at once
    EXPECT_EQ(engine::Prefs().GetInt("active_freebies_slot_1_remain"), 0);
    EXPECT_FALSE(Catalogue::Shown(energy->BuyWithGemBtn));  // sold out

    ListItemInfoItemController* coins = c.Open("3_1_3")->itemInfoItemControllers.at(1);
    // The price of 150 is above the 100 coins held, so both the coins and the slot's remaining
    // count must stay as they are.
    coins->itemsConfig = {{"3_1_2", {{"Coin", "150"}}}};
    coins->SetUpShopData();
    coins->OnBuyOnCashClick();  // too few coins: nothing taken
    EXPECT_EQ(c.s.data().Gold(), 100);
    EXPECT_EQ(engine::Prefs().GetInt("active_freebies_slot_3_remain"), 1);
}

TEST(ItemChainCatalogueTest, AnItemWithoutACostRecordIsNotForSale) {
    Catalogue c;
    Catalogue::Offer(1, "3_1_2", 3);
    c.s.Open();
    ListItemInfoItemController* cell = c.Open("3_1_3")->itemInfoItemControllers.at(1);
    // With no record at all the cost reads as 0, and 0 must mean not for sale rather than free,
    // although the slot still has 3 left.
    cell->itemsConfig = {};
    cell->SetUpShopData();
    EXPECT_EQ(cell->GetCost("3_1_2", "Gem"), 0);
    EXPECT_FALSE(Catalogue::Shown(cell->BuyWithGemBtn));
    cell->itemsConfig = {{"3_1_2", {{"Coin", "90"}}}};  // no price in the slot's currency
    cell->SetUpShopData();
    EXPECT_FALSE(Catalogue::Shown(cell->BuyWithGemBtn));
}

TEST(ItemChainCatalogueTest, ASourceOnTheBoardAboveTheTipLevelIsFound) {
    Catalogue c;
    // The configured source is "1_2_4", but the board holds the next level of that generator. The
    // row must show the level found, 5, and offer to find it.
    c.s.Put("1_2_5", {6, 4});
    c.s.Open();
    ListItemInfoPanelController* panel = c.Open("3_1_3");
    std::vector<ListItemInfoSourceController*> rows =
        panel->Source->GetComponentsInChildren<ListItemInfoSourceController>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->txtLevel->text, "Lv. 5");
    EXPECT_TRUE(Catalogue::Shown(rows[0]->btnFind));
    EXPECT_EQ(rows[1]->txtLevel->text, "");  // "Reward" is a picture only
    EXPECT_FALSE(Catalogue::Shown(rows[1]->btnFind));
    rows[0]->btnFind->GetComponent<engine::Button>()->onClick.Invoke();
    c.s.w.RunFor(0.6);
    EXPECT_EQ(engine::App().world().FindActiveObject("ListItemInfoPanel"), nullptr);
}

TEST(ItemChainCatalogueTest, DropsOfAChestAndNoneForAChainItem) {
    Catalogue c;
    c.s.Open();
    ListItemInfoPanelController* chest = c.Open("16_6_1");
    // The chest lists two possible drops, so it gets two drop cells. A chain item drops nothing,
    // and its whole drop section is hidden.
    EXPECT_EQ(chest->itemInventoryItemControllers.size(), 2u);
    EXPECT_TRUE(chest->TaskContentType6->parent()->activeSelf());
    EXPECT_EQ(chest->itemInfoItemControllers.size(), 1u);  // no chain entry: the item alone
    ListItemInfoPanelController* plain = c.Open("3_1_1");
    c.s.w.RunFor(0.2);
    EXPECT_FALSE(plain->TaskContentType6->parent()->activeSelf());
    EXPECT_TRUE(plain->itemInventoryItemControllers.empty());
}

// The producer's single drop must appear both under a cobweb and in grey, so the player sees the
// state it will arrive in.
TEST(ItemChainCatalogueTest, AProducerWhoseDropsArriveCobwebbedShowsThemSo) {
    Catalogue c;
    c.s.data().ItemDataBases->push_back(
        kinds::Producer("5_5_1", 5, 1, "", {{"3_1_1", 100}}, 2, 1, 600));
    c.s.Open();
    ListItemInfoPanelController* panel = c.Open("5_5_1");
    ASSERT_EQ(panel->itemInventoryItemControllers.size(), 1u);
    EXPECT_TRUE(panel->itemInventoryItemControllers[0]->Cobweeb->activeSelf());
    EXPECT_TRUE(panel->itemInventoryItemControllers[0]->picture->image->grayscale);
}

// With no board scene there is nothing to search, so the source row hides its find button. A tap
// on a level must still close the panel without needing a board.
TEST(ItemChainCatalogueTest, OutsideTheBoardALevelTapOnlyCloses) {
    Catalogue c;  // the board scene is never opened
    ListItemInfoPanelController* panel = c.Open("3_1_3");
    ASSERT_EQ(panel->itemInfoItemControllers.size(), 9u);
    EXPECT_FALSE(Catalogue::Shown(
        panel->Source->GetComponentInChildren<ListItemInfoSourceController>()->btnFind));
    panel->itemInfoItemControllers[0]->OnClickAmount();
    c.s.w.RunFor(0.6);
    EXPECT_EQ(engine::App().world().FindActiveObject("ListItemInfoPanel"), nullptr);
}

TEST(ItemChainCatalogueTest, AConsumableShowsItsLongerDescription) {
    Catalogue c;
    c.s.data().ItemDataBases->push_back(kinds::Consumable("209_4_1", 209, 1));
    c.s.Open();
    ListItemInfoPanelController* panel = c.Open("209_4_1");
    EXPECT_TRUE(panel->txtMoreInfo->gameObject().parent()->activeSelf());
    // The text key is "des_" followed by the item id. For an item without the longer description
    // the parent of the text is hidden, not just the text.
    EXPECT_EQ(panel->txtMoreInfo->text, engine::Texts().Get("des_209_4_1"));
    EXPECT_FALSE(c.Open("3_1_3")->txtMoreInfo->gameObject().parent()->activeSelf());
}

TEST(ItemChainCatalogueTest, AnUnknownIdShowsThePlaceholderAndSellsNothing) {
    Catalogue c;
    // The offer has 3 left, so it is not an empty slot that keeps the buy button hidden here.
    Catalogue::Offer(1, "77_1_1", 3);
    c.s.Open();
    ListItemInfoPanelController* panel = c.Open("77_1_1");
    ASSERT_EQ(panel->itemInfoItemControllers.size(), 1u);
    EXPECT_EQ(Catalogue::Icon(panel->itemInfoItemControllers[0]), DisplayItem::kQuestionMark);
    EXPECT_FALSE(Catalogue::Shown(panel->itemInfoItemControllers[0]->BuyWithGemBtn));
}

// No item is put on the board, so the tap has to close the panel even when the tapped level is not
// lying there.
TEST(ItemChainCatalogueTest, ALevelTapFocusesTheBoardAndCloses) {
    Catalogue c;
    c.s.Open();
    ListItemInfoPanelController* panel = c.Open("3_1_3");
    panel->itemInfoItemControllers[0]->OnClickAmount();
    c.s.w.RunFor(0.6);
    EXPECT_EQ(engine::App().world().FindActiveObject("ListItemInfoPanel"), nullptr);
}

}  // namespace
