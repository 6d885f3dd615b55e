/*
 * Checks the timed daily orders of DailyTasksManager: how many may run, which table rows are
 * picked, what replaces a finished or expired order, and what a new day resets. A running order is
 * saved as a pair of task ID and start time, so the tests plant such pairs in the player record,
 * call the manager and compare keys and times. The order table is filled by hand with small rows.
 * Main tasks and board items are set beside it, because they decide which types are held back and
 * which rows are preferred.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"

using testing::ElementsAre;

namespace {

ItemDataBase Item(const std::string& id, int typeId) {
    ItemDataBase item;
    item.ID = id;
    item.ItemTypeID = typeId;
    item.ItemLevel = 1;
    return item;
}

// Rows "<type>_<set>_<n>" asking for one item "<type>_1_1".
DailyGameTask Row(int type, int set, int n = 1, std::vector<KeyValue> rewards = {{"Coin", "5"}},
                  int unlock = 1) {
    DailyGameTask row;
    // The ID carries type, set and number, so Row(101, 4) gives "101_4_1"; the tests build the
    // same text by hand to find an order again.
    row.GameTask.TaskID =
        std::to_string(type) + "_" + std::to_string(set) + "_" + std::to_string(n);
    row.GameTask.CompleteCondition = {{std::to_string(type) + "_1_1", "1"}};
    row.GameTask.Rewards = std::move(rewards);
    row.GameTask.BoardConfig = -1;
    row.ItemType = type;
    row.LevelUnlock = unlock;
    row.SetNo = set;
    // An order that has run longer than 600 is timed out; the start-up test uses an age of 700 to
    // get past it.
    row.TimeLimit = 600;
    return row;
}

struct DailyOrders : ::testing::Test {
    testing_support::TestWorld w;
    // Members are initialised in the order they are declared, so the scene has to stand before
    // `data`, which dereferences its pointer.
    testing_support::GameScene scene{w, true};
    DataController& data = *scene.data;
    DailyTasksManager& daily = *DailyTasksManager::Instance();

    DailyOrders() {
        w.Frame();
        data.SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
        // Puts an empty list in the holder first, because push_back below dereferences it.
        data.ItemDataBases.emplace();
        // The conditions of Row name "<type>_1_1", and these entries carry the same IDs. Types 101
        // to 113 cover the twelve rows that Types(12) adds, 101 to 112.
        for (int type = 101; type <= 113; ++type) {
            data.ItemDataBases->push_back(Item(std::to_string(type) + "_1_1", type));
        }
    }
    GameData& record() { return data.GetGameData(); }
    // One set-1 row for each of `types` item types from 101 on.
    void Types(int types) {
        for (int t = 0; t < types; ++t) daily.ListDailyGameTask.push_back(Row(101 + t, 1));
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const KeyValue& e : record().ListCurrentDailyTasks) keys.push_back(e.Key);
        return keys;
    }
    // Writes the need as separate entries of one item each, so two entries call for two items on
    // the board even though the ID is the same.
    void MainTaskNeeds(const std::string& item, int entries) {
        GameTask task;
        task.TaskID = "0_1_1";
        for (int i = 0; i < entries; ++i) task.CompleteCondition.emplace_back(item, "1");
        data.ListGameCurrentTasks = {task};
    }
    void PutOnBoard(const std::string& item) {
        record().IIDOnBoard.push_back(std::make_shared<IngameItemData>(item, Point(0, 0)));
    }
};

}  // namespace

TEST_F(DailyOrders, TheNumberOfOrdersStopsAtTheLimitOfTheLevel) {
    struct Case {
        int level, types, current, after;
    };
    // A case gives the level, the types in the table, the orders running and the orders expected
    // afterwards. At level 12 the limit is 6: twelve types fill an empty list only up to 6, and a
    // list that already holds 7 is not cut back. At level 95 the same table fills 6 up to 12.
    for (const Case& c : {Case{12, 6, 6, 6}, Case{12, 6, 5, 6}, Case{12, 12, 0, 6},
                          Case{12, 12, 7, 7}, Case{95, 12, 6, 12}, Case{95, 12, 12, 12}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.current) +
                     " current");
        daily.ListDailyGameTask.clear();
        Types(c.types);
        record().Level = c.level;
        record().ListCurrentDailyTasks.clear();
        // The running orders take the first types of the table, which leaves the later types free
        // to be added.
        for (int t = 0; t < c.current; ++t) {
            record().ListCurrentDailyTasks.emplace_back(daily.ListDailyGameTask[t].GameTask.TaskID,
                                                        "0");
        }
        daily.CheckNewDailyUnlock();
        EXPECT_EQ(static_cast<int>(record().ListCurrentDailyTasks.size()), c.after);
    }
    EXPECT_EQ(DailyTasksManager::DailyLimit(94), 6);
    EXPECT_EQ(DailyTasksManager::DailyLimit(95), 12);
}

TEST_F(DailyOrders, ResetGivesEveryUnlockedTypeASetOneOrderInTableOrder) {
    // Only two rows qualify at level 3: the first is of set 2 and the last unlocks at level 9.
    // Type 102 stands before 101 in the table, so the result shows table order and not order by
    // number.
    daily.ListDailyGameTask = {Row(102, 2), Row(102, 1), Row(101, 1), Row(103, 1, 1, {}, 9)};
    record().Level = 3;
    // An order left from before, with an ID the table lacks, has to be gone after the reset.
    record().ListCurrentDailyTasks = {{"999_1_1", "5"}};
    daily.ResetDailyTask();
    EXPECT_THAT(Keys(), ElementsAre("102_1_1", "101_1_1"));
    EXPECT_NEAR(std::stod(record().ListCurrentDailyTasks[0].Value), GlobalTimer::GameNow(), 1);
}

TEST_F(DailyOrders, AFinishedOrderMovesASetUpAndATimedOutOneASetDown) {
    struct Case {
        int set;
        bool done;
        int expected;
    };
    // Sets run from 1 to 12 here. A finished set 12 and a timed-out set 1 have nowhere to go and
    // stay in their set, while set 4 goes to 5 when done and to 3 when timed out.
    for (const Case& c :
         {Case{12, true, 12}, Case{1, false, 1}, Case{4, true, 5}, Case{4, false, 3}}) {
        SCOPED_TRACE(std::to_string(c.set) + (c.done ? " done" : " timed out"));
        daily.ListDailyGameTask.clear();
        for (int set = 1; set <= 12; ++set) daily.ListDailyGameTask.push_back(Row(101, set));
        const std::string id = "101_" + std::to_string(c.set) + "_1";
        // The first entry has the same type but another ID. A replacement that looked for the type
        // alone would hit index 0, while the order in question sits at index 1.
        record().ListCurrentDailyTasks = {{"101_9_9", "1"}, {id, "1"}};
        daily.ResetDailyTask1Type({id, "1"}, c.done);
        ASSERT_EQ(record().ListCurrentDailyTasks.size(), 2u);
        EXPECT_EQ(record().ListCurrentDailyTasks[1].Key,
                  "101_" + std::to_string(c.expected) + "_1");
        EXPECT_GT(std::stod(record().ListCurrentDailyTasks[1].Value), 1);  // counts from now
    }
}

TEST_F(DailyOrders, NoOrderAsksForATypeTheMainTasksStillNeed) {
    daily.ListDailyGameTask = {Row(101, 1), Row(102, 1)};
    MainTaskNeeds("101_1_1", 2);
    daily.ResetDailyTask();
    EXPECT_THAT(Keys(), ElementsAre("102_1_1"));
    EXPECT_TRUE(daily.IsMainTaskRequiredItemTypeID(101));
    // One item on the board covers one of the two entries, so the type stays blocked until the
    // second item arrives.
    PutOnBoard("101_1_1");
    EXPECT_TRUE(daily.IsMainTaskRequiredItemID("101_1_1"));  // two entries, one item
    PutOnBoard("101_1_1");
    EXPECT_FALSE(daily.IsMainTaskRequiredItemTypeID(101));
    // With both entries covered, type 101 may be ordered again and takes its place at the front,
    // as in the table.
    daily.ResetDailyTask();
    EXPECT_THAT(Keys(), ElementsAre("101_1_1", "102_1_1"));
}

TEST_F(DailyOrders, ARowRewardingWhatTheMainTasksNeedIsPreferred) {
    // Both rows are set 1 of type 101 and differ only in the reward; the second one pays the very
    // item that the main task asks for.
    daily.ListDailyGameTask = {Row(101, 1, 1), Row(101, 1, 2, {{"102_1_1", "1"}})};
    MainTaskNeeds("102_1_1", 1);
    // One pass could succeed by luck. An even pick between the two rows would give the second one
    // ten times in a row with a chance of 1 in 1024.
    for (int i = 0; i < 10; ++i) {
        daily.ResetDailyTask();
        EXPECT_THAT(Keys(), ElementsAre("101_1_2"));
    }
}

TEST_F(DailyOrders, TheStartUpTimeOutReplacesOrDropsEachExpiredEntryOnce) {
    // Type 101 has no set below 2... a timed-out set-2 order of type 102
    // has no set-1 row and drops out.
    daily.ListDailyGameTask = {Row(101, 1, 1), Row(101, 1, 2), Row(102, 2)};
    const double now = GlobalTimer::GameNow();
    const std::string old = std::to_string(now - 700);
    // The first entry drops out and the rest move up one place, so the type 101 order is expected
    // at index 0, the unknown one at 1 and the fresh one at 2.
    record().ListCurrentDailyTasks = {
        {"102_2_1", old}, {"101_1_1", old}, {"999_1_1", old}, {"101_1_2", std::to_string(now)}};
    daily.CheckDailyTaskTimeOut();
    ASSERT_EQ(record().ListCurrentDailyTasks.size(), 3u);
    // Compares only type and set, because either of the two set-1 rows may be the replacement.
    EXPECT_EQ(record().ListCurrentDailyTasks[0].Key.substr(0, 6), "101_1_");
    EXPECT_EQ(record().ListCurrentDailyTasks[1].Key, "999_1_1");  // unknown: left alone
    // The text of the start time must be unchanged, which shows that the fresh order was not
    // started again.
    EXPECT_EQ(record().ListCurrentDailyTasks[2].Value, std::to_string(now));
}

TEST_F(DailyOrders, AStartTimeThatIsNoNumberOrLiesAheadCountsAsNow) {
    const double now = 1000;
    EXPECT_EQ(DailyTasksManager::StartTimeOf({"a", "900.5"}, now), 900.5);
    EXPECT_EQ(DailyTasksManager::StartTimeOf({"a", "soon"}, now), now);
    EXPECT_EQ(DailyTasksManager::StartTimeOf({"a", ""}, now), now);
    // Taken as it stands, 5000 at time 1000 would give an elapsed time of -4000; counting it as
    // now gives 0.
    EXPECT_EQ(DailyTasksManager::StartTimeOf({"a", "5000"}, now), now);
    daily.ListDailyGameTask = {Row(101, 1, 1), Row(101, 1, 2)};
    record().ListCurrentDailyTasks = {{"101_1_1", "garbage"}};
    daily.CheckDailyTaskTimeOut();
    EXPECT_THAT(Keys(), ElementsAre("101_1_1"));  // not timed out
}

TEST_F(DailyOrders, ANewDayResetsTheDailyCountersOrdersAndMissions) {
    daily.ListDailyGameTask = {Row(101, 1)};
    record().BuyEnergyByGem = 3;
    record().DailyMissionMilstone = 2;
    // Mission 1 is planted as claimed; the value "1" at the end shows that the new day started it
    // again and counted the day's start.
    record().ListDailyMission = {{"1", "-1"}};
    daily.ResetNewDayData();
    EXPECT_EQ(record().BuyEnergyByGem, 0);
    EXPECT_THAT(Keys(), ElementsAre("101_1_1"));
    EXPECT_EQ(record().DailyMissionMilstone, 0);
    EXPECT_EQ(DailyMissionsController::GetDailyMissionsSave(1)->Value, "1");
}
