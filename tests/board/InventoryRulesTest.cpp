/*
 * Checks the arithmetic behind selling inventory slots and behind holding an item's recharge
 * clocks still while it is stored. The price tests feed a GameData record and a price list to the
 * rules, where slots held less slots granted picks the entry. The clock tests pass times in as
 * plain numbers, so nothing waits. A stored item first has its stamps shifted, then its charges
 * recounted, both with the same take-out time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <vector>

#include "TestWorld.h"
#include "board/IngameItemData.h"
#include "board/InventoryRules.h"
#include "board/ItemDataBase.h"
#include "core/GameData.h"

using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Prices that name their own index: price i is 100 + i.
std::vector<int> IndexPrices(int count) {
    std::vector<int> prices(static_cast<size_t>(count));
    std::iota(prices.begin(), prices.end(), 100);
    return prices;
}

}  // namespace

TEST(InventoryRulesTest, TheGameShipsAPriceForEverySlotItSells) {
    TestWorld w;
    std::vector<int> prices = InventoryRules::ReadSlotPrices();
    ASSERT_EQ(prices.size(), static_cast<size_t>(InventoryRules::kMostBuyableSlots));
    GameData data;
    EXPECT_EQ(InventoryRules::NextSlotPrice(data, prices), prices[3]);  // a new player has 3
}

// The steps add to one shared record, so their order matters. The price index is InventorySlot
// less InventorySlotBought: after two granted slots it is 6 - 2 = 4, still 104, and 27 more slots
// make it 31, hence 131. At 32 the list has run out and the answer is nullopt.
TEST(InventoryRulesTest, OnlySlotsBoughtWithGemsRaiseThePrice) {
    struct Step {
        const char* what;
        int slots, granted;  // added
        std::optional<int> price;
        int unseen;
    };
    const Step steps[] = {
        {"a new player", 0, 0, 103, 0},
        {"one slot bought", 1, 0, 104, 0},
        {"two slots granted", 2, 2, 104, 2},
        {"up to the last one sold", 27, 0, 131, 2},
        {"no more are sold", 1, 0, std::nullopt, 2},
        {"granted slots still come", 1, 1, std::nullopt, 3},
    };
    const std::vector<int> prices = IndexPrices(InventoryRules::kMostBuyableSlots);
    GameData data;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        data.InventorySlot += s.slots;
        data.InventorySlotBought += s.granted;
        EXPECT_EQ(InventoryRules::NextSlotPrice(data, prices), s.price);
        EXPECT_EQ(InventoryRules::UnseenGrantedSlots(data), s.unseen);
    }
    // This brings InventorySlotBoughtNewActive level with the granted count, 3 by now, so the
    // unseen difference falls to 0.
    InventoryRules::MarkGrantedSlotsSeen(data);
    EXPECT_EQ(InventoryRules::UnseenGrantedSlots(data), 0);
    EXPECT_EQ(data.InventorySlotBoughtNewActive, data.InventorySlotBought);
}

// The index misses the list in three ways: 5 - 0 is one past a list of five, 3 - 0 finds nothing
// in an empty list, and 3 - 4 = -1 lies before the start. Each case must give no price and log one
// error.
TEST(InventoryRulesTest, APriceListTooShortOrARecordOutOfStepSellsNothing) {
    struct Case {
        const char* what;
        int slots, granted, prices;
    };
    const Case cases[] = {
        {"past the end of a short list", 5, 0, 5},
        {"an empty list", 3, 0, 0},
        {"more granted than held", 3, 4, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        GameData data;
        data.InventorySlot = c.slots;
        data.InventorySlotBought = c.granted;
        EXPECT_EQ(InventoryRules::NextSlotPrice(data, IndexPrices(c.prices)), std::nullopt);
        EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    }
}

TEST(InventoryRulesTest, AGeneratorStoredForAnHourKeepsItsRemainingRecharge) {
    ItemDataBase generator;
    generator.ID = "1_2_4";
    generator.ItemType = 2;
    generator.NumberDropPerStack = 5;
    generator.MaxStack = 2;
    generator.StackRecharge = 600;
    generator.SubType = 1;
    generator.SubTypeRecharge = 300;
    generator.DropPerStackSubType = 1;
    generator.MaxStackSubType = 1;

    const double storedAt = 100000;
    IngameItemData item("1_2_4", Point(999, 999));
    item.CurrentItemCandrop = 0;
    item.DropItemTimeStamp = storedAt - 500;  // 100 s left of its recharge
    item.SubTypeDropTimeStamp = storedAt - 200;
    item.InInventoryTimeStamp = storedAt;

    const double takenOutAt = storedAt + 3600;
    // Both stamps move on by the 3600 s in storage. DropItemTimeStamp goes from 99500 to 103100,
    // so it is due at 103700, 100 s after the take-out. Unshifted, it would look 4100 s old and
    // long since recharged.
    InventoryRules::ShiftClocksForTimeStored(item, takenOutAt);
    item.SetCurrentItemCandrop(generator, takenOutAt);
    item.SetCurrentSubTypeItemCandrop(generator, takenOutAt);
    EXPECT_EQ(item.CurrentItemCandrop, 0);
    EXPECT_DOUBLE_EQ(item.DropItemTimeStamp + generator.StackRecharge - takenOutAt, 100);
    EXPECT_EQ(item.CurrentSubTypeItemCandrop, 0);
    EXPECT_DOUBLE_EQ(item.SubTypeDropTimeStamp + generator.SubTypeRecharge - takenOutAt, 100);

    // One recharge has now finished, which gives one stack of 5, not the two stacks that MaxStack
    // allows.
    item.SetCurrentItemCandrop(generator, takenOutAt + 100);
    EXPECT_EQ(item.CurrentItemCandrop, 5);
}

// A stamp of 0 means no clock is running. Adding the 4000 s of storage to it would turn it into a
// time that looks real.
TEST(InventoryRulesTest, AClockThatNeverStartedStaysUnstarted) {
    IngameItemData item("3_1_1", Point(999, 999));
    item.InInventoryTimeStamp = 5000;
    InventoryRules::ShiftClocksForTimeStored(item, 9000);
    EXPECT_EQ(item.DropItemTimeStamp, 0);
    EXPECT_EQ(item.SubTypeDropTimeStamp, 0);
}
