/*
 * Drives the shop through the calls its buttons make, then checks gems, gold, the item queue,
 * saved slots and visible objects. The item shop tests build a controller by hand, roll its six
 * slots with GenerateItems and read the result back from the preferences, where the time stamp and
 * the rules version decide whether a saved roll is kept. The other shop tests spawn the panel or a
 * single element, let some frames pass and then click. A refused purchase shows in the panel's
 * open tab and in actionAfterClose, so tests that check these spawn the panel first. The last two
 * tests cover the midnight and time stamp helpers the countdowns rest on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/PlayerPrefController.h"
#include "core/ToolHelper.h"
#include "engine/Clock.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/shop/DailyOfferElement.h"
#include "monetization/shop/ItemFreebiesController.h"
#include "monetization/shop/ItemFreebiesElement.h"
#include "monetization/shop/ShopOffers.h"
#include "monetization/shop/ShopPanelController.h"

using testing_support::LogCapture;
using testing_support::RecordedCalls;

namespace {

// A null reference counts as hidden, so EXPECT_FALSE(Shown(x)) also passes for an object that was
// never created. Tests that click an object assert that it exists first.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The trailing defaults are easy to mix up: after the type come limit, ads and level.
// Offer("3_1_1", "Coin", 30, 3, 3, 1) is therefore chain 3 with a limit of 3 and one ad, open from
// level 1. The price is stored as text, in a cost list with a single entry.
ShopItemConfig Offer(const std::string& id, const std::string& currency, int price, int typeId,
                     int limit = 3, int ads = 0, int level = 1) {
    ShopItemConfig record;
    record.ID = id;
    record.Cost = {{currency, std::to_string(price)}};
    record.Ads = ads;
    record.Type_ID = typeId;
    record.LevelThreshold = level;
    record.Limit = limit;
    return record;
}

// The items the tests sell: an ad item, gem items, coin items of three chains
// and an energy item.
std::vector<ShopItemConfig> Catalogue() {
    // The ad item is priced in coins too and belongs to chain 3. Once it sits in slot 0, the coin
    // chains left are 5, 7 and 202, exactly enough for slots 3 to 5. Adding or removing a coin
    // record here changes what the roll tests can expect.
    return {Offer("3_1_1", "Coin", 30, 3, 3, 1), Offer("3_1_2", "Gem", 4, 3, 3),
            Offer("5_1_1", "Coin", 40, 5, 2), Offer("7_1_1", "Coin", 50, 7, 2),
            Offer("202_4_2", "Coin", 60, 202, 1)};
}

// The item shop's controller with its six slot views, not started: the
// tests give it its catalogue and roll by hand.
struct ItemShopFixture : HudFixture {
    // Level 6 lies above the threshold of 1 that the records carry. The rules version is saved up
    // front because a save without it is rolled anew, which would hide whether the clock caused a
    // roll.
    ItemShopFixture() {
        record().Level = 6;
        engine::Prefs().SetInt(ItemFreebiesController::kRulesKey,
                               ItemFreebiesController::kRulesVersion);
    }
    // The rolled slots live in the preferences and not in the controller, so a second shop made in
    // the same test starts from the slots the first one left.
    ItemFreebiesController* NewShop(std::vector<ShopItemConfig> config) {
        engine::GameObject* holder = engine::GameObject::Create("ItemShop", nullptr, false);
        auto* shop = holder->AddComponent<ItemFreebiesController>();
        for (int i = 0; i < ItemFreebiesController::kSlotCount; ++i)
            shop->itemElements[i] = ItemFreebiesElement::Create(holder, i, {});
        shop->itemsConfig = std::move(config);
        return shop;
    }
    // Reads the saved ids through the static lookup, so an id shows up here even when the
    // catalogue has no record for it. An empty slot gives an empty string.
    std::vector<std::string> Slots() {
        std::vector<std::string> ids;
        for (int i = 0; i < ItemFreebiesController::kSlotCount; ++i)
            ids.push_back(ItemFreebiesController::OfferedItem(i));
        return ids;
    }
    // Moves the device clock to half a second after the time stamp `stamp`.
    void SetClock(double stamp) {
        // The shift is relative to the current time and may be negative, so the clock can also go
        // back. The half second guards the rounding to clock ticks: landing a hair below the stamp
        // would make a whole-second reading give the second before it.
        const std::chrono::duration<double> delta(stamp + 0.5 - ToolHelper::ConvertToUnixTimeNow());
        w.clock().SetUtc(w.clock().UtcNow() +
                         std::chrono::round<std::chrono::system_clock::duration>(delta));
        w.Frame(0);
    }
    // `day` days after the test's first day, at `hour`:`minute`.
    double At(int day, int hour, int minute) const {
        // Example: At(1, 8, 0) is firstMidnight + 86400 + 28800, eight in the morning of the
        // second day.
        return firstMidnight + day * 86400.0 + hour * 3600.0 + minute * 60.0;
    }
    // Taken once, when the fixture is built, by cutting the current time down to a multiple of
    // 86400. Later clock changes don't move it, so At() means the same day throughout a test.
    const double firstMidnight = std::floor(ToolHelper::ConvertToUnixTimeNow() / 86400.0) * 86400.0;
};

}  // namespace

// Whether the second GenerateItems rolled is read from a marker planted in slot 0 after the first
// one. Slot 0 takes ad items and the marker has no ads, so a new roll can't pick it again by
// chance: the marker is gone exactly when the slots were rolled.
TEST_F(ItemShopFixture, SlotsAreRolledAgainOnANewDayAndAfterNoonWhenRolledBeforeIt) {
    struct Case {
        const char* what;
        int rolledHour, rolledMinute;
        int openDay, openHour, openMinute;
        bool rolled;
    };
    // Noon itself belongs to the second half of the day. A roll at 11:59 is stale at 12:00, while
    // one made at 12:00 lasts until midnight. The third case shows that hours passing before noon
    // change nothing, the fourth that a new day is enough by itself.
    const Case cases[] = {
        {"11:59 then 12:00", 11, 59, 0, 12, 0, true},
        {"12:00 then 23:59", 12, 0, 0, 23, 59, false},
        {"09:00 then 11:00", 9, 0, 0, 11, 0, false},
        {"12:00 then the next morning", 12, 0, 1, 8, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs().SetInt(ItemFreebiesController::kRulesKey,
                               ItemFreebiesController::kRulesVersion);
        ItemFreebiesController* shop = NewShop(Catalogue());
        ItemFreebiesController::ForgetSlots("Ad_ShopItem");
        shop->GenerateItems();
        // Replaces the stamp the first roll has just written, so the case's own hour counts and
        // not the moment at which the test rolled.
        PlayerPrefController::SetTimeStamp(ItemFreebiesController::ITEM_FREE_TIMESTAMP,
                                           At(0, c.rolledHour, c.rolledMinute));
        engine::Prefs().SetString(ItemFreebiesController::SlotItemKey(0), "marker");
        // The marker needs a record as well, since a saved id that the catalogue lacks would leave
        // the slot empty.
        shop->itemsConfig.push_back(Offer("marker", "Coin", 1, 99));
        SetClock(At(c.openDay, c.openHour, c.openMinute));
        shop->GenerateItems();
        EXPECT_EQ(ItemFreebiesController::OfferedItem(0) != "marker", c.rolled);
        // A roll writes the current time and a kept roll leaves the old stamp alone. The clock
        // stands half a second past the minute, so equality also shows that the fraction was
        // dropped.
        EXPECT_EQ(engine::Prefs().GetInt(ItemFreebiesController::ITEM_FREE_TIMESTAMP),
                  c.rolled ? static_cast<int>(At(c.openDay, c.openHour, c.openMinute))
                           : static_cast<int>(At(0, c.rolledHour, c.rolledMinute)))
            << "the stamp keeps whole seconds";
        // The cases share one clock. Without this step a case placed after the next-morning one
        // would begin on the second day.
        SetClock(At(0, 10, 0));
    }
}

// The picks are random, but the catalogue leaves so little choice that the outcome is fixed up to
// the order of the coin slots. Slot 0 takes the ad item, slots 1 and 2 the gem item, and slots 3
// to 5 share chains 5, 7 and 202. The gem item is of chain 3 like slot 0, so the rule about
// separate chains does not bind the gem slots.
TEST_F(ItemShopFixture, TheRollFillsEachSlotFromItsListAndKeepsCoinChainsApart) {
    ItemFreebiesController* shop = NewShop(Catalogue());
    shop->GenerateItems();
    const std::vector<std::string> slots = Slots();
    EXPECT_EQ(slots[0], "3_1_1") << "the only ad item";
    EXPECT_EQ(slots[1], "3_1_2") << "a single gem record sells in both gem slots";
    EXPECT_EQ(slots[2], "3_1_2");
    std::vector<int> chains;
    for (int j = 3; j < 6; ++j) {
        // SlotItem gives null for an empty slot, and the next lines dereference it.
        ASSERT_TRUE(shop->SlotItem(j));
        EXPECT_NE(shop->SlotItem(j)->Type_ID, 3) << "slot " << j << " repeats slot 0's chain";
        chains.push_back(shop->SlotItem(j)->Type_ID);
    }
    std::sort(chains.begin(), chains.end());
    // After sorting, equal chains would be neighbours, and std::unique returns the end only when
    // there are none.
    EXPECT_EQ(std::unique(chains.begin(), chains.end()), chains.end());
    EXPECT_EQ(ItemFreebiesController::RemainingCount(1), 3) << "a slot starts at its limit";
}

// The one record has an ad and a coin price, so it can fill slot 0 and the three coin slots, while
// slots 1 and 2 find nothing priced in gems. Keeping chains apart is a preference that gives way
// after a bounded number of draws, so a small catalogue still fills its coin slots.
TEST_F(ItemShopFixture, FewChainsRepeatAfterTheSharedDrawsAndEmptyListsLeaveSlotsEmpty) {
    LogCapture log;
    ItemFreebiesController* shop = NewShop({Offer("3_1_1", "Coin", 30, 3, 3, 1)});
    shop->GenerateItems();
    const std::vector<std::string> slots = Slots();
    EXPECT_EQ(slots[0], "3_1_1");
    EXPECT_EQ(slots[1], "") << "no gem record";
    EXPECT_EQ(slots[3], "3_1_1") << "after 99 draws a chain may repeat";
    EXPECT_EQ(slots[5], "3_1_1");
    EXPECT_TRUE(log.Contains("item shop slot 1 has no item"));
    EXPECT_FALSE(Shown(shop->itemElements[1]->purchaseBtns[ItemFreebiesElement::GemButton]));
}

TEST_F(ItemShopFixture, SavedSlotsWithoutTheCurrentRulesOrWithAVanishedIdAreHandled) {
    ItemFreebiesController* shop = NewShop(Catalogue());
    shop->GenerateItems();
    // The clock has not moved since the roll, so the next GenerateItems keeps the saved slots and
    // has to look this id up.
    engine::Prefs().SetString(ItemFreebiesController::SlotItemKey(4), "gone_1_1");
    LogCapture log;
    shop->GenerateItems();
    EXPECT_FALSE(shop->SlotItem(4)) << "a saved id the catalogue lacks leaves the slot empty";
    EXPECT_TRUE(log.Contains("'gone_1_1'"));

    // Removing the version makes the save look like an older one. The slots are rolled although
    // neither the day nor the half of the day has changed, which also repairs slot 4.
    engine::Prefs().DeleteKey(ItemFreebiesController::kRulesKey);
    shop->GenerateItems();
    EXPECT_TRUE(shop->SlotItem(4)) << "older saves roll anew";
    // The number is spelled out, so this expectation does not move along with kRulesVersion.
    EXPECT_EQ(engine::Prefs().GetInt(ItemFreebiesController::kRulesKey), 11);
}

// Slot 1 holds the gem item for certain: price 4, limit 3. The gems go 10, 6, 2 and the third
// click is refused, which leaves the count at 1. After the refill the last one sells for 100 - 4 =
// 96.
TEST_F(ItemShopFixture, BuyingASlotSpendsQueuesAndCountsDownToSoldOut) {
    ItemFreebiesController* shop = NewShop(Catalogue());
    shop->GenerateItems();
    ItemFreebiesElement* gemSlot = shop->itemElements[1].Get();
    data().SetGem(10);
    const int queued = data().CountItemInQueue();
    gemSlot->OnClickPurchaseBtn();
    EXPECT_EQ(data().Gem(), 6);
    EXPECT_EQ(ItemFreebiesController::RemainingCount(1), 2);
    EXPECT_EQ(data().CountItemInQueue(), queued + 1);
    gemSlot->OnClickPurchaseBtn();
    gemSlot->OnClickPurchaseBtn();  // 2 gems left: refused
    EXPECT_EQ(data().Gem(), 2);
    EXPECT_EQ(ItemFreebiesController::RemainingCount(1), 1);

    // Plenty of gems, so that the refusal after the last sale can come from the empty count alone.
    data().SetGem(100);
    gemSlot->OnClickPurchaseBtn();
    EXPECT_EQ(ItemFreebiesController::RemainingCount(1), 0);
    EXPECT_TRUE(Shown(gemSlot->soldOut));
    auto* button =
        gemSlot->purchaseBtns[ItemFreebiesElement::GemButton]->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    // Calls the handler directly, past the button that is no longer interactable, so the handler
    // itself has to refuse.
    gemSlot->OnClickPurchaseBtn();
    EXPECT_EQ(data().Gem(), 96) << "a sold-out slot sells nothing";
    EXPECT_EQ(ItemFreebiesController::RemainingCount(1), 0);
}

TEST_F(ItemShopFixture, AnEnergyItemAddsEnergyAndQueuesNothing) {
    ItemFreebiesController* shop =
        NewShop({Offer("3_1_1", "Coin", 30, 3, 3, 1), Offer("202_4_2", "Coin", 60, 202, 1)});
    shop->GenerateItems();
    // Which coin slot gets the energy item is up to the draw, and with two coin chains for three
    // slots it may sit in several. The search ends with the last one, which serves as well as
    // another.
    int energySlot = -1;
    for (int j = 3; j < 6; ++j) {
        if (ItemFreebiesController::OfferedItem(j) == "202_4_2") energySlot = j;
    }
    ASSERT_NE(energySlot, -1);
    data().SetGold(1000);
    const int energy = data().Energy();
    const int queued = data().CountItemInQueue();
    shop->itemElements[energySlot]->OnClickPurchaseBtn();
    EXPECT_EQ(data().Energy(), energy + 6);
    EXPECT_EQ(data().CountItemInQueue(), queued);
    // 1000 - 60. The energy goes straight to the player, which is why the queue keeps its length.
    EXPECT_EQ(data().Gold(), 940);
}

TEST_F(ItemShopFixture, ARefreshCostsTwentyGemsAndWithNineteenKeepsTheSlots) {
    // The panel starts on tab 2, so finding tab 0 later proves that the refused refresh switched
    // it.
    ShopPanelController* panel = ShopPanelController::Spawn("ItemsShop");
    w.Frames(3);
    ItemFreebiesController* shop = NewShop(Catalogue());
    shop->GenerateItems();
    // Zero works as a marker: the catalogue's limits are 1 to 3, so a fresh roll can't leave a
    // remaining count of 0. It survives the refused refresh and is replaced by the paid one.
    engine::Prefs().SetInt(ItemFreebiesController::SlotRemainKey(3), 0);
    data().SetGem(19);
    shop->OnClickRefreshItemList();
    EXPECT_EQ(data().Gem(), 19);
    EXPECT_EQ(ItemFreebiesController::RemainingCount(3), 0);
    EXPECT_EQ(panel->CurrentTab(), 0) << "the gems tab opens";
    data().SetGem(20);
    shop->OnClickRefreshItemList();
    EXPECT_EQ(data().Gem(), 0);
    EXPECT_GT(ItemFreebiesController::RemainingCount(3), 0) << "rolled anew";
}

// --- the shop's currency offers ---

TEST_F(HudFixture, TheBoxPriceGrowsByFifteenAndTooFewCoinsOpenTheCoinTab) {
    ShopPanelController* panel = ShopPanelController::Spawn("GemsShop");
    w.Frames(3);
    engine::GameObject* holder = engine::GameObject::Create("Boxes");
    BoxesShopElement* box = BoxesShopElement::Create(holder, "3_1_1", {});
    w.Frame();
    // Fixes the starting price, so the sums below don't depend on what the element came up with.
    box->itemCost = 30;
    // Pays for exactly four boxes, 210 coins in all. The fifth costs 90 and finds 0 coins, so it
    // must be refused and must not raise the price again.
    data().SetGold(30 + 45 + 60 + 75);
    const int queued = data().CountItemInQueue();
    for (int price : {30, 45, 60, 75}) {
        EXPECT_EQ(box->Price(), price);
        box->OnClickPurchaseBtn();
    }
    EXPECT_EQ(data().Gold(), 0);
    EXPECT_EQ(box->Price(), 90);
    EXPECT_EQ(box->costText->text, "90");
    EXPECT_EQ(data().CountItemInQueue(), queued + 4);
    box->OnClickPurchaseBtn();
    EXPECT_EQ(box->Price(), 90) << "too few coins buy nothing";
    // The panel was opened on the gems tab, so tab 1 can only come from the refused click.
    EXPECT_EQ(panel->CurrentTab(), 1);
    EXPECT_TRUE(panel->actionAfterClose) << "a box leaves the relax corner on offer";
}

// The pack gives 250 coins for 10 gems. With 9 gems nothing changes hands, the gems tab opens and
// actionAfterClose stays set; the completed purchase clears it.
TEST_F(HudFixture, GemsForCoinsNeedTheGemsAndEndTheRelaxOffer) {
    ShopPanelController* panel = ShopPanelController::Spawn("CoinShop");
    w.Frames(3);
    engine::GameObject* holder = engine::GameObject::Create("Cash");
    CashPackController* pack = CashPackController::Create(holder, 250, 10, {});
    data().SetGem(9);
    data().SetGold(0);
    pack->OnBtnBuyClick();
    EXPECT_EQ(data().Gold(), 0);
    EXPECT_EQ(panel->CurrentTab(), 0);
    EXPECT_TRUE(panel->actionAfterClose);
    data().SetGem(10);
    pack->OnBtnBuyClick();
    EXPECT_EQ(data().Gem(), 0);
    EXPECT_EQ(data().Gold(), 250);
    EXPECT_FALSE(panel->actionAfterClose);
}

TEST_F(HudFixture, TheAdBoxDrawsItsAmountInItsRangeAndMinWhenTheRangeIsEmpty) {
    engine::GameObject* holder = engine::GameObject::Create("AdBoxes");
    GemCoinShopElement* box = GemCoinShopElement::Create(holder, "Ad_Coin", "Coin", 50, 101, {});
    // The upper bound is exclusive: 50 to 101 draws 50 up to 100. The draw is random, so fifty
    // rounds make a wrong bound likely to show but don't prove its absence.
    for (int i = 0; i < 50; ++i) {
        box->RewardValueReset();
        EXPECT_GE(box->StoredValue(), 50);
        EXPECT_LT(box->StoredValue(), 101);
    }
    // With both bounds at 50 the half-open range is empty, and the minimum is the answer instead
    // of a draw.
    box->rewardValueMax = 50;
    box->RewardValueReset();
    EXPECT_EQ(box->StoredValue(), 50);
    box->rewardValueMax = 10;
    box->RewardValueReset();
    EXPECT_EQ(box->StoredValue(), 50) << "max below min draws min";
    EXPECT_EQ(box->rewardValueText->text, "x50");

    // The stored amount lives under the element's id followed by "reward_value". A stored 0 counts
    // as no amount yet, and showing the element draws one.
    engine::Prefs().SetInt("Ad_Gemreward_value", 0);
    GemCoinShopElement* gems = GemCoinShopElement::Create(holder, "Ad_Gem", "Gem", 5, 11, {});
    w.Frame();
    EXPECT_GE(gems->StoredValue(), 5) << "an amount of 0 is drawn anew when shown";
}

// --- the panel ---

TEST_F(HudFixture, TheShopOpensOnItsFocusTabAndShowsTheCounters) {
    struct Case {
        const char* focus;
        int tab;
    };
    for (const Case& c : {Case{"ItemsShop", 2}, Case{"", 0}, Case{"CoinShop", 1}, Case{"x", 0}}) {
        SCOPED_TRACE(c.focus);
        ShopPanelController* panel = ShopPanelController::Spawn(c.focus);
        w.Frames(3);
        EXPECT_EQ(panel->CurrentTab(), c.tab);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Shown(panel->shopElements[k]), k == c.tab);
            EXPECT_EQ(Shown(panel->tabOn[k]), k == c.tab);
            EXPECT_EQ(Shown(panel->tabOff[k]), k != c.tab);
        }
        EXPECT_EQ(panel->coinText->text, std::to_string(data().Gold()));
        EXPECT_EQ(panel->rubyText->text, std::to_string(data().Gem()));
        // Closes the panel and lets a second pass before the next case spawns its own.
        panel->OnClickClose();
        w.RunFor(1);
    }
}

// The level picks the variant: up to 13 it is 0, from 14 to 31 it is 1, from 32 on it is 2. Within
// a variant the first chest decides first: unclaimed today gives 21, claimed gives 22, and with
// the second chest claimed as well variant 2 reaches 23.
TEST_F(HudFixture, TheDailySuppliesFollowTheLevelAndTodaysEnergyChests) {
    // Claims are stored as the day of the year, so -1 below stands for a chest not claimed today
    // on whatever date the test runs.
    const int today = ToolHelper::DayOfYear(ToolHelper::LocalNow());
    struct Case {
        int level;
        int chest1, chest2;  // the day of the last claim
        int variant;
        int state;  // 21, 22 or 23 of the variant's states, 0 for none
    };
    // The levels sit on both sides of each change, 13 and 14, 31 and 32. The last case has the
    // second chest claimed today but the first one yesterday, and is back at 21.
    const Case cases[] = {{13, today, today, 0, 0},     {14, -1, -1, 1, 21},
                          {31, today, -1, 1, 22},       {32, -1, -1, 2, 21},
                          {32, today, -1, 2, 22},       {32, today, today, 2, 23},
                          {40, today - 1, today, 2, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        record().Level = c.level;
        engine::Prefs().SetInt("Ad_EnergyChest", c.chest1);
        engine::Prefs().SetInt("Ad_EnergyChest_2_22", c.chest2);
        ShopPanelController* panel = ShopPanelController::Spawn("ItemsShop");
        w.Frames(3);
        EXPECT_EQ(Shown(panel->DailySupplies0), c.variant == 0);
        EXPECT_EQ(Shown(panel->DailySupplies1), c.variant == 1);
        EXPECT_EQ(Shown(panel->DailySupplies2), c.variant == 2);
        for (int v = 0; v < 3; ++v) EXPECT_EQ(Shown(panel->bundlePacks[v]), v == c.variant);
        if (c.variant == 1) {
            EXPECT_EQ(Shown(panel->DailySupplies1_21), c.state == 21);
            EXPECT_EQ(Shown(panel->DailySupplies1_22), c.state == 22);
        }
        if (c.variant == 2) {
            EXPECT_EQ(Shown(panel->DailySupplies2_21), c.state == 21);
            EXPECT_EQ(Shown(panel->DailySupplies2_22), c.state == 22);
            EXPECT_EQ(Shown(panel->DailySupplies2_23), c.state == 23);
        }
        panel->OnClickClose();
        w.RunFor(1);
    }
}

TEST_F(HudFixture, TheFreeDailySupplyMarksShowUntilClaimedToday) {
    record().Level = 6;
    engine::Prefs().DeleteKey("Get_Free");
    ShopPanelController* panel = ShopPanelController::Spawn("ItemsShop");
    w.Frames(3);
    ASSERT_FALSE(panel->pigNotification.empty());
    EXPECT_TRUE(Shown(panel->pigNotification[0]));
    // Looked up while the row is still active and kept, because the second click below goes to the
    // same row after it has been hidden.
    engine::GameObject* free = panel->gameObject().FindInSubtree("DailyOffer_Get_Free");
    ASSERT_TRUE(free);
    const int queued = data().CountItemInQueue();
    free->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(data().CountItemInQueue(), queued + 1);
    EXPECT_EQ(data().GetGameData().ListItemInQueue.back()->ID, "205_7_1");
    EXPECT_FALSE(Shown(panel->pigNotification[0]));
    EXPECT_FALSE(panel->actionAfterClose);
    EXPECT_FALSE(free->activeSelf()) << "the row shows its claimed look";
    // Invokes the click on the hidden row, so the limit of one a day must hold in the handler and
    // not merely in what is visible.
    free->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(data().CountItemInQueue(), queued + 1) << "once a day";
}

TEST_F(HudFixture, AnEnergyChestPaidWithGemsMovesTheSuppliesToTheirNextState) {
    record().Level = 32;
    // Clears both chests' claims and their date entries, so the supplies begin in state 21.
    for (const char* key : {"Ad_EnergyChest", "Ad_EnergyChest_2_22", "Ad_EnergyChest_date",
                            "Ad_EnergyChest_2_22_date"})
        engine::Prefs().DeleteKey(key);
    data().SetGem(100);
    ShopPanelController* panel = ShopPanelController::Spawn("ItemsShop");
    w.Frames(3);
    ASSERT_TRUE(Shown(panel->DailySupplies2_21));
    const int queued = data().CountItemInQueue();
    // No ad can be ready here: the chest rows offer their gem way out.
    struct Step {
        const char* row;
        // Points at the panel's own reference instead of copying it, so the check reads what the
        // panel holds after the click.
        engine::Ref<engine::GameObject>* state;
    };
    for (const Step& step :
         {Step{"DailyOfferGem_Ad_EnergyChest", &panel->DailySupplies2_22},
          Step{"DailyOfferGem_Ad_EnergyChest_2_22", &panel->DailySupplies2_23}}) {
        SCOPED_TRACE(step.row);
        // Searched inside the loop because the second row is expected to be active only after the
        // first claim has moved the supplies on.
        engine::GameObject* gem = engine::App().world().FindActiveObject(step.row);
        ASSERT_TRUE(gem);
        gem->GetComponent<engine::Button>()->onClick.Invoke();
        w.RunFor(0.3);
        EXPECT_TRUE(Shown(*step.state));
        EXPECT_FALSE(panel->actionAfterClose);
    }
    EXPECT_EQ(data().CountItemInQueue(), queued + 2);
    // Both chests cost the same kGemCost, and the 100 gems have to cover the two of them.
    EXPECT_EQ(data().Gem(), 100 - 2 * DailyOfferElement::kGemCost);
    EXPECT_FALSE(engine::App().world().FindActiveObject("DailyOfferGem_Ad_EnergyChest_2_22"))
        << "claimed today: no way to buy it again";
}

TEST_F(HudFixture, TheGemsTabOpensAtTheTopOnTheDaysPackStrip) {
    record().Level = 10;
    ShopPanelController* panel = ShopPanelController::Spawn("GemsShop");
    w.RunFor(0.2);
    auto* strip = panel->shopElements[0]->GetComponentInChildren<StarterPackController>();
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->IsPanel);
    const std::optional<PackStaterData> day = daily_packs::Read();
    ASSERT_TRUE(day);
    ASSERT_EQ(day->Pack.size(), 3u);
    for (const KeyValue& box : day->Pack)
        EXPECT_TRUE(engine::App().world().FindActiveObject("DailyBox_" + box.Key)) << box.Key;
    ASSERT_TRUE(panel->verticalScrollbar);
    // Scrolls to the bottom first, since a normalized y of 1 is the top. The tab is already open,
    // so this checks that clicking the current tab still brings it back to the top.
    panel->verticalScrollbar->SetNormalizedPosition({0, 0});
    panel->OnTabClick(0);
    EXPECT_FLOAT_EQ(panel->verticalScrollbar->normalizedPosition().y, 1);
}

TEST_F(HudFixture, ACountdownStartedAtMidnightAimsAtTheNextOne) {
    // A whole number of days. Exactly at midnight the answer must be the following midnight,
    // otherwise a countdown started then would have zero seconds to run; one second earlier the
    // answer is this midnight itself.
    const double midnight = 86400.0 * 9500;
    EXPECT_EQ(ToolHelper::NextMidnightAfter(midnight), midnight + 86400);
    EXPECT_EQ(ToolHelper::NextMidnightAfter(midnight - 1), midnight);
    EXPECT_EQ(ToolHelper::NextMidnightAfter(midnight + 43200.5), midnight + 86400);
}

TEST_F(HudFixture, TimeStampsKeepWholeSecondsAndReadOldFloats) {
    // The fraction .9 is cut off, not rounded up.
    PlayerPrefController::SetTimeStamp("relax_open_timestamp", 851234567.9);
    EXPECT_EQ(PlayerPrefController::TimeStamp("relax_open_timestamp"), 851234567);
    engine::Prefs().SetFloat("relax_open_timestamp", 851234560.0f);
    // Floats of this size are 64 apart, so an old stamp may come back off by some seconds. The
    // tolerance allows for one such step.
    EXPECT_NEAR(PlayerPrefController::TimeStamp("relax_open_timestamp"), 851234560, 64);
    engine::Prefs().DeleteKey("relax_open_timestamp");
    // With the key gone, the second argument is returned.
    EXPECT_EQ(PlayerPrefController::TimeStamp("relax_open_timestamp", 7), 7);
}
