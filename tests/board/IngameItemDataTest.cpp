/*
 * Checks the item record against small catalogue entries built by hand: what its status permits,
 * how charges grow with elapsed time, which drop is chosen, and how the record survives JSON. Time
 * is passed in as a number and rolls can come from a script, so the expected values are exact and
 * nothing waits. In the recharge and forced-drop tests one record runs through successive rows, so
 * a row's result depends on the rows before it. The edge-case tables build a fresh record per row
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <set>

#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"
#include "core/JsonRecord.h"

using testing::ElementsAre;

namespace {

// Rolls the given numbers in turn and remembers the ranges it was asked for.
struct ScriptedRandom {
    // Must hold at least as many numbers as the code under test will roll, because front() on an
    // empty deque is undefined behaviour. Leftover numbers show that a roll was skipped.
    std::deque<int> rolls;
    std::vector<std::pair<int, int>> asked;

    // The returned function captures this, so the script has to outlive it and stay in place.
    // Sources taken from the same script share one queue: a second Source() goes on where the
    // first stopped.
    RandomRange Source() {
        return [this](int minInclusive, int maxExclusive) {
            asked.emplace_back(minInclusive, maxExclusive);
            int roll = rolls.front();
            rolls.pop_front();
            return roll;
        };
    }
};

// Keeps the order of the entries, which matters because weights are read as consecutive ranges and
// counters are compared by position. Numbers become text, as KeyValue holds strings.
std::vector<KeyValue> Table(std::initializer_list<std::pair<const char*, int>> entries) {
    std::vector<KeyValue> table;
    for (auto [key, value] : entries) table.emplace_back(key, std::to_string(value));
    return table;
}

std::vector<std::string> Values(const std::vector<KeyValue>& table) {
    std::vector<std::string> values;
    for (const KeyValue& kv : table) values.push_back(kv.Value);
    return values;
}

// Sets the primary recharge fields and leaves the drop tables and the secondary fields at their
// defaults. The cap on charges is perStack * maxStack, for example 2 * 3 = 6.
ItemDataBase Producer(int stackRecharge, int perStack, int maxStack) {
    ItemDataBase db;
    db.ID = "1_2_4";
    db.ItemType = 2;
    db.StackRecharge = stackRecharge;
    db.NumberDropPerStack = perStack;
    db.MaxStack = maxStack;
    return db;
}

}  // namespace

TEST(PointTest, IndexTextAndComparison) {
    EXPECT_EQ(Point("3_5"), Point(3, 5));
    // With a width of 7, index 26 splits into 26 / 7 = 3 and remainder 5. ToArrayIndex goes the
    // other way: 3 * 7 + 5 = 26, so X is the part multiplied by the width.
    EXPECT_EQ(Point(26, 9, 7), Point(3, 5));
    EXPECT_EQ(Point(3, 5).ToArrayIndex(7), 26);
    EXPECT_EQ(Point(3, 5).ToString(), "Point(3,5)");
    EXPECT_NE(Point(3, 5), Point(5, 3));
    // A part that is not a number reads as 0, and the other part is still kept.
    EXPECT_EQ(Point("x_2"), Point(0, 2));
}

TEST(IngameItemDataTest, StatusDecidesWhatAnItemMayDo) {
    struct Case {
        ITEM_STATUS status;
        bool merge, move, tap;
    };
    for (const Case& c :
         std::initializer_list<Case>{{ITEM_STATUS::NONE, true, true, true},
                                     {ITEM_STATUS::DOUBLE_BUBBLE, false, true, true},
                                     {ITEM_STATUS::COBWEBBED, true, false, true},
                                     {ITEM_STATUS::SEAL_CARTON, false, false, false},
                                     {ITEM_STATUS::SEAL_TO_NONE, false, false, false}}) {
        IngameItemData item;
        // The member has the same name as its enum type, so the type is named in Case, outside the
        // record.
        item.ITEM_STATUS = c.status;
        EXPECT_EQ(item.CanMerge(), c.merge) << static_cast<int>(c.status);
        EXPECT_EQ(item.CanMove(), c.move) << static_cast<int>(c.status);
        EXPECT_EQ(item.CanTap(), c.tap) << static_cast<int>(c.status);
    }
}

TEST(IngameItemDataTest, EveryNewRecordHasItsOwnInstanceId) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        IngameItemData item;
        ASSERT_EQ(item.InstanceID.size(), 32u);
        EXPECT_EQ(item.InstanceID.find_first_not_of("0123456789abcdef"), std::string::npos);
        ids.insert(item.InstanceID);
    }
    // The set drops duplicates, so a single repeated id would leave fewer than 1000 entries.
    EXPECT_EQ(ids.size(), 1000u);
}

TEST(IngameItemDataTest, RechargeAddsWholePeriodsUpToTheCap) {
    // A producer of 600 s a stack, 2 charges a stack, 3 stacks, starting with
    // 1 charge 1,300 s after its reference time (set to 0 here).
    struct Step {
        const char* what;
        double now;
        int charges;
        double reference;
    };
    // Row 1: 1300 / 600 gives 2 whole periods, so 1 + 2 * 2 = 5 charges, and the reference moves
    // to 1200, not 1300; the 100 s left over still count. Row 3: 700 s since 1200 is one period,
    // and 5 + 2 = 7 is cut to 6. Row 4: 3100 s since 1800 is five periods, so the reference
    // reaches 4800 though no charge is added.
    const ItemDataBase db = Producer(600, 2, 3);
    IngameItemData item;
    item.CurrentItemCandrop = 1;
    for (const Step& s : std::initializer_list<Step>{
             {"two periods passed", 1300, 5, 1200},
             {"100 s later: no whole period", 1400, 5, 1200},
             {"500 s after that: one stack, stopped at the cap", 1900, 6, 1800},
             {"standing full for 3,000 s: the reference moves on", 4900, 6, 4800},
             {"the clock set back: nothing changes", 100, 6, 4800},
         }) {
        item.SetCurrentItemCandrop(db, s.now);
        EXPECT_EQ(item.CurrentItemCandrop, s.charges) << s.what;
        EXPECT_EQ(item.DropItemTimeStamp, s.reference) << s.what;
        // Stack is 1 here with 5 or 6 charges at 2 a stack, so it does not count the stacks held.
        EXPECT_EQ(item.Stack, 1) << s.what;
    }
}

TEST(IngameItemDataTest, RechargeEdgeCasesStayInRange) {
    struct Case {
        const char* what;
        int stackRecharge, perStack, maxStack, charges;
        double reference, now;
        int expectCharges, expectStack;
        double expectReference;
    };
    const int kBig = std::numeric_limits<int>::max();
    // The first row leaves 200 s over, so its reference becomes 799,999,800. A period of 0 must be
    // caught before dividing by it. In the last row 1e12 periods do not fit an int: the count
    // stops at kBig, and the reference moves on by just that many seconds.
    for (const Case& c : std::initializer_list<Case>{
             {"a new generator fills at once", 600, 2, 3, 0, 0, 800'000'000, 6, 1,
              800'000'000 - 800'000'000 % 600},
             {"a period of 0 never recharges", 0, 1, 5, 0, 10, 13, 0, 0, 10},
             {"a period of 1 s", 1, 1, 5, 0, 10, 13, 3, 1, 13},
             {"empty and nothing passed", 600, 2, 3, 0, 100, 200, 0, 0, 100},
             {"negative charges rise to 0", 600, 2, 3, -5, 100, 200, 0, 0, 100},
             {"huge tables do not overflow", 1, kBig, kBig, 0, 0, 1e12, kBig, 1,
              1e12 - (1e12 - kBig)},
         }) {
        ItemDataBase db = Producer(c.stackRecharge, c.perStack, c.maxStack);
        IngameItemData item;
        item.CurrentItemCandrop = c.charges;
        item.DropItemTimeStamp = c.reference;
        item.SetCurrentItemCandrop(db, c.now);
        EXPECT_EQ(item.CurrentItemCandrop, c.expectCharges) << c.what;
        EXPECT_EQ(item.Stack, c.expectStack) << c.what;
        EXPECT_EQ(item.DropItemTimeStamp, c.expectReference) << c.what;
    }
}

// Row 1: 250 / 100 gives 2 periods, so 2 * 2 = 4 charges and a reference of 200. Row 2: 100
// periods would give 201 charges, cut to 2 * 3 = 6, yet StackSubType stays at 100. Unlike Stack,
// it reports the uncapped number of periods that passed.
TEST(IngameItemDataTest, SecondaryRechargeNeedsAPeriod) {
    struct Case {
        const char* what;
        int recharge;
        double reference, now;
        int charges, expectCharges, expectStack;
        double expectReference;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"two periods", 100, 0, 250, 0, 4, 2, 200},
             {"capped at the most stacks", 100, 0, 10'000, 1, 6, 100, 10'000},
             {"a recharge of 0 never recharges", 0, 0, 10'000, 1, 1, 0, 0},
             {"the clock set back", 100, 500, 100, 1, 1, 0, 500},
         }) {
        ItemDataBase db;
        db.SubTypeRecharge = c.recharge;
        db.DropPerStackSubType = 2;
        db.MaxStackSubType = 3;
        IngameItemData item;
        item.SubTypeDropTimeStamp = c.reference;
        item.CurrentSubTypeItemCandrop = c.charges;
        item.SetCurrentSubTypeItemCandrop(db, c.now);
        EXPECT_EQ(item.CurrentSubTypeItemCandrop, c.expectCharges) << c.what;
        EXPECT_EQ(item.StackSubType, c.expectStack) << c.what;
        EXPECT_EQ(item.SubTypeDropTimeStamp, c.expectReference) << c.what;
    }
}

TEST(DropChoiceTest, ForcedCountersBringTheirIdRegardlessOfTheRoll) {
    ItemDataBase db;
    db.DropItem = Table({{"A", 60}, {"B", 40}});
    db.DropItemPoint = Table({{"A", 5}, {"B", 2}});
    // This constructor leaves the counter list unset, so the first drop starts from the
    // catalogue's 5 and 2. After a drop the chosen entry returns to its catalogue value and the
    // other one goes down by one.
    IngameItemData item("1_2_4", Point(0, 0));
    ScriptedRandom random;
    random.rolls = {30, 10, 99};
    struct Step {
        const char* pick;
        std::vector<std::string> counters;
    };
    for (const Step& s : std::initializer_list<Step>{
             {"A", {"5", "1"}},  // roll 30 -> A; B one drop closer
             {"A", {"5", "0"}},  // roll 10 -> A; B has run down
             {"B", {"4", "2"}},  // forced, no roll; B starts again
             {"B", {"3", "2"}},  // roll 99 -> B
         }) {
        EXPECT_EQ(item.GetItemCanDropID(db, random.Source()), s.pick);
        ASSERT_TRUE(item.DropItemPoint);
        EXPECT_EQ(Values(*item.DropItemPoint), s.counters);
    }
    // Four drops used three rolls, since the forced one skips the source. The upper bound is
    // exclusive, so 1 and 101 give a roll from 1 to 100.
    EXPECT_EQ(random.asked.size(), 3u);
    EXPECT_THAT(random.asked, testing::Each(std::pair{1, 101}));
}

TEST(DropChoiceTest, EveryWeightCanDropAndGapsFallBackToTheFirstEntry) {
    struct Case {
        const char* what;
        std::vector<KeyValue> weights;
        int roll;
        const char* pick;
    };
    // Weights add up to ranges: 99 and 1 cover 1-99 and 100. With 50, 0, 50 the middle range is
    // empty, so 51 already belongs to B. In the last row the ranges end at 60, so 80 hits none and
    // the first entry is taken.
    for (const Case& c : std::initializer_list<Case>{
             {"the first entry", Table({{"A", 99}, {"B", 1}}), 99, "A"},
             {"the last entry's last per cent", Table({{"A", 99}, {"B", 1}}), 100, "B"},
             {"a weight of 0 never drops", Table({{"A", 50}, {"Z", 0}, {"B", 50}}), 51, "B"},
             {"a gap: the first entry", Table({{"A", 30}, {"B", 30}}), 80, "A"},
         }) {
        ItemDataBase db;
        db.DropItem = c.weights;
        IngameItemData item;
        ScriptedRandom random;
        random.rolls = {c.roll};
        EXPECT_EQ(item.GetItemCanDropID(db, random.Source()), c.pick) << c.what;
    }
}

TEST(DropChoiceTest, CountersNeverFallBelowZeroAndAStaleCopyStartsAgain) {
    ItemDataBase db;
    db.DropItem = Table({{"A", 50}, {"B", 50}});
    db.DropItemPoint = Table({{"A", 0}, {"B", 0}});
    IngameItemData item;  // an empty counter list: another length than the catalogue's
    // Both counters are at 0 and the later entry wins. The result is forced, so no scripted source
    // is needed.
    EXPECT_EQ(item.GetItemCanDropID(db), "B");
    EXPECT_THAT(Values(*item.DropItemPoint), ElementsAre("0", "0"));  // A still forces

    db.DropItemPoint = Table({{"A", 3}, {"B", 2}, {"C", 1}});
    // The catalogue now has three counters against the record's two, so the record starts again
    // from 3, 2, 1. C has a weight of 0, which leaves its counter as its way to drop.
    db.DropItem.push_back({"C", "0"});
    ScriptedRandom random;
    random.rolls = {10};
    EXPECT_EQ(item.GetItemCanDropID(db, random.Source()), "A");
    EXPECT_THAT(Values(*item.DropItemPoint), ElementsAre("3", "1", "0"));
}

TEST(DropChoiceTest, SecondaryCountersStartFromTheCatalogueEveryTime) {
    ItemDataBase db;
    db.SubTypeDrop = Table({{"A", 50}, {"B", 30}});
    db.SubTypeDropPoint = Table({{"A", 2}, {"B", 1}});
    IngameItemData item;
    ScriptedRandom random;
    random.rolls = {40, 70, 95};
    EXPECT_EQ(item.GetItemSubTypeCanDropID(db, random.Source()), "A");
    EXPECT_THAT(Values(*item.SubTypeDropPoint), ElementsAre("2", "0"));
    EXPECT_EQ(item.GetItemSubTypeCanDropID(db, random.Source()), "B");  // B's 0 did not carry over
    // This also proves that the second call rolled. Had B been forced there, the 70 would still be
    // waiting and would give B here. The weights end at 80, so 95 yields an empty id, unlike the
    // primary table, which falls back to its first entry.
    EXPECT_EQ(item.GetItemSubTypeCanDropID(db, random.Source()), "");   // the gap: no drop

    // B starts at 0 in the catalogue, and as the counters are copied afresh on each call, it is
    // forced both times.
    db.SubTypeDropPoint = Table({{"A", 3}, {"B", 0}});
    random.rolls = {1};
    EXPECT_EQ(item.GetItemSubTypeCanDropID(db, random.Source()), "B");
    EXPECT_EQ(item.GetItemSubTypeCanDropID(db, random.Source()), "B");
    EXPECT_EQ(random.rolls.size(), 1u);  // forced twice, never rolled
}

// An unset list and an empty list are different states, and the save has to keep them apart: unset
// is written as null. The two records cover the two constructors.
TEST(IngameItemDataTest, UnsetCounterListsSurviveASaveRoundTrip) {
    IngameItemData fresh("3_1_1", Point(4, 2));
    IngameItemData plain;
    plain.DropItemPoint = Table({{"A", 1}});
    for (const IngameItemData* item : {&fresh, &plain}) {
        nlohmann::ordered_json json = *item;
        std::string error;
        auto read = json_record::Parse<IngameItemData>(json.dump(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->DropItemPoint.has_value(), item->DropItemPoint.has_value());
        EXPECT_EQ(read->SubTypeDropPoint.has_value(), item->SubTypeDropPoint.has_value());
        EXPECT_EQ(read->InstanceID, item->InstanceID);
        EXPECT_EQ(read->Point, item->Point);
        // ordered_json keeps the order in which keys were inserted, so comparing the text checks
        // the field order as well as the values.
        EXPECT_EQ(nlohmann::ordered_json(*read).dump(), json.dump());
    }
    EXPECT_THAT(
        nlohmann::ordered_json(fresh).dump(),
        testing::StartsWith(R"({"ID":"3_1_1","Point":{"X":4,"Y":2},"InstanceID":")" +
                            fresh.InstanceID + R"(","ITEM_STATUS":0,"DropItemPoint":null,)"));
}

TEST(IngameItemDataTest, AFirstBoardEntryGetsTheDefaultsOfANewRecord) {
    std::string error;
    // Keys absent from the text keep what the default constructor gave them: a generated id and a
    // counter list that is present but empty.
    auto item = json_record::Parse<IngameItemData>(
        R"({"ID":"1_1_1","Point":{"X":5,"Y":2},"ITEM_STATUS":2})", error);
    ASSERT_TRUE(item) << error;
    EXPECT_EQ(item->ITEM_STATUS, ITEM_STATUS::COBWEBBED);
    EXPECT_EQ(item->InstanceID.size(), 32u);
    ASSERT_TRUE(item->DropItemPoint);
    EXPECT_TRUE(item->DropItemPoint->empty());
    // A field of the wrong shape fails the whole parse, and the error text names the field.
    EXPECT_FALSE(json_record::Parse<IngameItemData>(R"({"ID":"1_1_1","Point":[1,2]})", error));
    EXPECT_THAT(error, testing::HasSubstr("Point"));
}
