/*
 * Feeds item, task and daily-task tables to the devtools checks and holds the error lines they log
 * against expected ones. The early tests pass JSON text straight to the checks, the later ones use
 * fixture folders, and the last two let a TableCheckController load the tables itself during its
 * first frame. The item table is checked first, because CheckData takes the filled item check to
 * look up the item IDs in tasks. A fault in the data shows up as a logged line while the return
 * value stays true; false stands for a table that could not be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/devtools/CheckValidItemdatabase.h"
#include "core/devtools/CheckValidTask.h"
#include "core/devtools/TableChecks.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The error lines the checks log, in order.
struct ErrorLines {
    // The callback holds this, so the object must stay where it was built. Registering in the
    // constructor body means `lines` already exists when a line arrives, and the destructor
    // unhooks the sink before the members go.
    ErrorLines() {
        sink = engine::log::AddSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLines() { engine::log::RemoveSink(sink); }
    int sink;
    std::vector<std::string> lines;
};

// Rows without the enclosing brackets, so that a test can put its own row in front. The "0" merge
// of 201_1_2 ends its chain and is not reported as an unknown ID.
const std::string kChain = R"(
  {"ID": "201_1_1", "ItemType": 1, "ItemLevel": 1, "MergeID": "201_1_2"},
  {"ID": "201_1_2", "ItemType": 1, "ItemLevel": 2, "MergeID": "0"},
  {"ID": "202_4_1", "ItemType": 4, "ItemLevel": 1, "MergeID": ""})";

std::vector<std::string> ItemErrors(const std::string& producer) {
    ErrorLines errors;
    CheckValidItemdatabase check;
    EXPECT_TRUE(check.Run("[" + producer + "," + kChain + "]"));
    return errors.lines;
}

}  // namespace

TEST(CheckValidItemdatabaseTest, ReportsEachFaultWithItsText) {
    struct Case {
        const char* what;
        const char* producer;
        std::vector<std::string> errors;
    };
    // The DropItem weights must total 100: 60 + 40 passes, 60 + 39 = 99 gives the Total line. Its
    // text says DropItemPoint, but the counters (5 + 0, 5 + 2) are not what is summed. Two drops
    // without a counter list log the same line twice; with a list present, just the drop it lacks
    // is named. The weight "1,5" logs two lines, the failed parse and then the wrong total. The
    // last ID 999_999_999 is accepted though no row has it, while 201_1_9 is reported.
    const std::initializer_list<Case> cases{
        {"a sound generator",
         R"({"ID":"101_2_1","ItemType":2,"DropItem":[{"Key":"201_1_1","Value":"60"},{"Key":"202_4_1","Value":"40"}],
             "DropItemPoint":[{"Key":"201_1_1","Value":"5"},{"Key":"202_4_1","Value":"0"}],"DropItemLastID":"999_999_999"})",
         {}},
        {"weights adding up to 99",
         R"({"ID":"101_2_1","DropItem":[{"Key":"201_1_1","Value":"60"},{"Key":"202_4_1","Value":"39"}],
             "DropItemPoint":[{"Key":"201_1_1","Value":"5"},{"Key":"202_4_1","Value":"2"}]})",
         {"Invalid 101_2_1 DropItemPoint Total"}},
        {"no forced-drop counters",
         R"({"ID":"101_2_1","DropItem":[{"Key":"201_1_1","Value":"50"},{"Key":"202_4_1","Value":"50"}]})",
         {"Invalid NO DropItemPoint ItemID 101_2_1", "Invalid NO DropItemPoint ItemID 101_2_1"}},
        {"a drop without its counter and an unknown drop",
         R"({"ID":"101_2_1","DropItem":[{"Key":"201_1_1","Value":"50"},{"Key":"209_4_1","Value":"50"}],
             "DropItemPoint":[{"Key":"201_1_1","Value":"5"}]})",
         {"DropItem Invalid ItemID 209_4_1",
          "Invalid 101_2_1 DropItemPoint NOT CONTAIN ItemID 209_4_1"}},
        {"a weight that is not a number",
         R"({"ID":"101_2_1","DropItem":[{"Key":"201_1_1","Value":"1,5"}],"DropItemPoint":[{"Key":"201_1_1","Value":"1"}]})",
         {"'1,5' is not a number (value)", "Invalid 101_2_1 DropItemPoint Total"}},
        {"unknown merge, counter and last ids",
         R"({"ID":"101_2_1","MergeID":"101_2_2","DropItemPoint":[{"Key":"9_9_9","Value":"1"}],"DropItemLastID":"201_1_9"})",
         {"MergeID Invalid ItemID 101_2_2", "DropItemPoint Invalid ItemID 9_9_9",
          "DropItemLastID Invalid ItemID 201_1_9"}},
        {"secondary drops",
         R"({"ID":"101_2_1","SubTypeDrop":[{"Key":"201_1_1","Value":"100"},{"Key":"201_1_2","Value":"0"}],
             "SubTypeDropPoint":[{"Key":"201_1_1","Value":"0"},{"Key":"7_7_7","Value":"1"}]})",
         {"Invalid 101_2_1 SubTypeDropPoint NOT CONTAIN ItemID 201_1_2",
          "SubTypeDropPoint Invalid ItemID 7_7_7"}},
        {"secondary drops without counters",
         R"({"ID":"101_2_1","SubTypeDrop":[{"Key":"201_1_1","Value":"100"}]})",
         {"Invalid NO SubTypeDropPoint ItemID 101_2_1"}},
    };
    for (const Case& c : cases) {
        // Order and number of lines both count, so a repeated error fails the case and an empty
        // list demands silence.
        EXPECT_THAT(ItemErrors(c.producer), ElementsAreArray(c.errors)) << c.what;
    }
}

TEST(CheckValidItemdatabaseTest, AnUnreadableTableIsAnError) {
    ErrorLines errors;
    CheckValidItemdatabase check;
    // The error gives the row index and the field, here row 0 and ItemType; the numeric ID before
    // it draws no complaint.
    EXPECT_FALSE(check.Run(R"([{"ID": 5, "ItemType": "two"}])"));
    EXPECT_THAT(errors.lines,
                ElementsAre("Item_Data cannot be read: [0].ItemType: expected a whole number"));
}

TEST(CheckValidTaskTest, ReportsUnknownItemsAndMissingLists) {
    CheckValidItemdatabase items;
    ASSERT_TRUE(items.Run("[" + kChain.substr(kChain.find('{')) + "]"));
    // Coin and Gem are valid rewards without being rows of the item table. A null list and an
    // absent one are both reported as NULL, as 0_1_2 shows for its two lists, whereas the empty
    // lists of 0_1_3 are fine.
    const std::string tasks = R"([
      {"TaskID":"0_1_1","CompleteCondition":[{"Key":"201_1_2","Value":"1"},{"Key":"1_1_9","Value":"1"}],
       "Rewards":[{"Key":"Coin","Value":"5"},{"Key":"Gem","Value":"1"},{"Key":"5_5_5","Value":"1"}]},
      {"TaskID":"0_1_2","CompleteCondition":null},
      {"TaskID":"0_1_3","CompleteCondition":[],"Rewards":[]}
    ])";
    // The middle row has no GameTask and so no TaskID to name; its error gives the row index, 1,
    // instead.
    const std::string daily = R"([
      {"GameTask":{"TaskID":"1_1_1","Rewards":[{"Key":"Coin","Value":"5"},{"Key":"8_8_8","Value":"1"}]}},
      {"ItemType":201},
      {"GameTask":{"TaskID":"1_1_3","CompleteCondition":[{"Key":"201_1_1","Value":"2"}],"Rewards":[]}}
    ])";
    ErrorLines errors;
    testing_support::LogCapture log;
    CheckValidTask check;
    EXPECT_TRUE(check.CheckData(items, tasks, daily));
    EXPECT_THAT(errors.lines,
                ElementsAre("CheckValidTask CompleteCondition ItemIDInvalid ItemID 1_1_9",
                            "CheckValidTask Reward ItemIDInvalid ItemID 5_5_5",
                            "Error CompleteCondition NULL 0_1_2", "Error Reward NULL 0_1_2",
                            "Error DailyTask CompleteCondition NULL 1_1_1",
                            "CheckValidTask DailyTask Reward ItemIDInvalid ItemID 8_8_8",
                            "Error DailyTask GameTask NULL row 1"));
    // The Pass lines mean that the check ran to its end, not that it found nothing: they appear
    // here beside seven errors.
    EXPECT_TRUE(log.Contains("Pass CheckValidTask "));
    EXPECT_TRUE(log.Contains("Pass CheckValidTask DailyTask"));
    EXPECT_EQ(check.ListGameTasks.size(), 3u);
    // Three rows, but the one without a GameTask is not kept.
    EXPECT_EQ(check.ListDailyGameTask.size(), 2u);
}

TEST(TableCheckFixturesTest, TheFixtureTablesPassAndTheBrokenDropTableFails) {
    auto check = [](const std::string& folder) {
        const std::string root =
            std::string(TARNVALE_FIXTURES_DIR) + "/tables/" + folder + "/config/";
        ErrorLines errors;
        CheckValidItemdatabase items;
        // The && skips the task check when the item table cannot be read. Dereferencing ReadFile's
        // result requires the fixture files to exist.
        bool read = items.Run(*engine::ReadFile(root + "Item_Data.json")) &&
                    CheckValidTask().CheckData(items, *engine::ReadFile(root + "task_data.json"),
                                               *engine::ReadFile(root + "DailyTask.json"));
        EXPECT_TRUE(read) << folder;
        return errors.lines;
    };
    EXPECT_THAT(check("valid"), IsEmpty());
    EXPECT_THAT(
        check("broken_drop"),
        ElementsAre("Invalid 101_2_1 DropItemPoint Total", "DropItem Invalid ItemID 209_4_1",
                    "Invalid 102_2_1 DropItemPoint NOT CONTAIN ItemID 209_4_1"));
}

TEST(TableCheckFixturesTest, TheGameChecksItsOwnTablesWhenTheCheckStarts) {
    for (const char* folder : {"valid", "broken_drop"}) {
        SCOPED_TRACE(folder);
        testing_support::TestWorld w("2026-01-05T10:00:00", 0,
                                     std::string(TARNVALE_FIXTURES_DIR) + "/tables/" + folder);
        w.OpenEmptyScene();
        testing_support::LogCapture log;
        ErrorLines errors;
        // Both captures are in place before the component exists, so nothing it logs is missed;
        // the check itself runs in the single frame that follows.
        auto* check = engine::GameObject::Create("Check")->AddComponent<TableCheckController>();
        w.Frame();
        EXPECT_TRUE(log.Contains("Passs Check ItemDataBase"));
        EXPECT_TRUE(log.Contains("Pass CheckValidTask DailyTask"));
        // The three errors of broken_drop are the ones the previous test spells out.
        EXPECT_EQ(errors.lines.size(), std::string(folder) == "valid" ? 0u : 3u);
        EXPECT_FALSE(check->checks.items.ItemDataBases.empty());
        EXPECT_FALSE(check->checks.tasks.ListGameTasks.empty());
    }
}

TEST(TableCheckFixturesTest, AMissingTableIsNamed) {
    // The fixtures root itself has no config folder, so no table is found. The check carries on
    // after a missing table and names all five in one run.
    testing_support::TestWorld w("2026-01-05T10:00:00", 0, TARNVALE_FIXTURES_DIR);
    w.OpenEmptyScene();
    ErrorLines errors;
    engine::GameObject::Create("Check")->AddComponent<TableCheckController>();
    w.Frame();
    EXPECT_THAT(
        errors.lines,
        ElementsAre("missing table config/Item_Data", "missing table config/task_data",
                    "missing table config/DailyTask", "missing table config/decoration_data",
                    "missing table config/Level_Data"));
}
