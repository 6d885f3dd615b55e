#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameScriptRun.h"
#include "TestWorld.h"
#include "engine/Storage.h"

namespace {

// Every run starts at the same moment, so the day's orders, offers and drops
// are the same from one run to the next.
constexpr const char* kClock = "2026-01-05T10:00:00";
const std::string kOptions = std::string("--seed 7 --clock ") + kClock;

// `lines` written `times` times.
std::string Repeat(const std::string& lines, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += lines;
    return all;
}

// What the run's "tutorial-state" lines reported, in order.
std::vector<std::string> TutorialStates(const std::string& output) {
    std::vector<std::string> states;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[LOG] tutorial-state ", 0) == 0) states.push_back(line.substr(6));
    }
    return states;
}

// The guide steps reported to analytics, in order, each once.
std::vector<std::string> GuideSteps(const std::filesystem::path& dir) {
    std::vector<std::string> steps;
    std::istringstream lines(engine::ReadFile(dir / "analytics_events.jsonl").value_or(""));
    const std::string key = "\"source_user_guide\":\"";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(key);
        if (at == std::string::npos) continue;
        const size_t from = at + key.size();
        const std::string step = line.substr(from, line.find('"', from) - from);
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
    }
    return steps;
}

bool Holds(const nlohmann::json& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The first start played as a new player would: the restaurant's dialogs
// tapped through to the board, the first merges, the fridge and the first
// order under the board's tutorial, then every order of levels 1 to 3 served
// and each level-up claimed, with the tutorials met on the way.
const std::string kTapOn = "tap 540 960\nwait 2\n";
const std::string kTapDialog = "tap 540 700\nwait 1\n";
const std::string kFirstRunStory = "wait 5\ntutorial-state\n" +
                                   Repeat(kTapOn + "tutorial-state\n", 3) +
                                   "tap 540 960\nwait 4\ntutorial-state\n";
const std::string kFirstMerges =
    kTapDialog +
    "tutorial-state\ndrag-cell 3_2 5_2\nwait 2\ntutorial-state\n"
    "press Close\nwait 2\ntutorial-state\n" +
    kTapDialog + "tutorial-state\n" + Repeat("tap-item 1_2_4\nwait 1\n", 3) + "tutorial-state\n" +
    kTapDialog +
    "tutorial-state\nmerge-item 3_1_1\nwait 2\npress Close\nwait 2\ntutorial-state\n"
    "tap 540 700\nwait 2\ntutorial-state\ntap 540 700\nwait 2\ntutorial-state\n";
const std::string kClaimLevel = "press BtnFinishAll\nwait 5\npress BtnLevelUp\nwait 8\n";
const std::string kLevelOne = Repeat("tap-item 1_2_4\nwait 0.5\n", 10) +
                              Repeat("merge-item 3_1_1\nwait 1\n", 3) +
                              "merge-item 3_1_2\nwait 2\npress Close\nwait 1\n"
                              "merge-item 3_1_2\nwait 1\n"
                              "press BtnFinish_0_1_3\nwait 3\npress BtnFinish_0_1_2\nwait 3\n" +
                              kClaimLevel;
// Back in the restaurant the story of the mended table leads to Play.
const std::string kSecondDay = "tutorial-state\n" + Repeat(kTapOn, 3) +
                               "tutorial-state\npress TutorialButton\nwait 4\ntutorial-state\n" +
                               kTapOn + "tutorial-state\n";
const std::string kLevelTwo = Repeat("tap-item 4_2_4\nwait 0.5\n", 10) +
                              "merge-item 5_1_2\nwait 2\npress Close\nwait 1\n"
                              "merge-item 5_1_1\nwait 1\n"
                              "press BtnFinish_0_2_1\nwait 3\npress BtnFinish_0_2_2\nwait 3\n" +
                              kClaimLevel + "tutorial-state\n";
// The bag's first close at level 3 shows where an order's item comes from.
const std::string kLevelThree =
    "press Play\nwait 4\ntutorial-state\n" + Repeat("tap-item 1_2_4\nwait 0.5\n", 12) +
    Repeat("tap-item 4_2_4\nwait 0.5\n", 3) + Repeat("merge-item 3_1_1\nwait 1\n", 2) +
    Repeat("merge-item 3_1_2\nwait 1\n", 2) +
    "merge-item 3_1_3\nwait 2\npress Close\nwait 1\npress BtnFinish_0_3_3\nwait 3\n"
    "press BtnInventory\nwait 1\npress Close\nwait 2\ntutorial-state\n"
    "press TutorialButton\nwait 2\ntutorial-state\npress Close\nwait 1\n" +
    Repeat("merge-item 5_1_1\nwait 1\n", 3) +
    "merge-item 5_1_2\nwait 1\n"
    // The fridge is out of charges: its first stack comes back in five minutes.
    "wait 320\n" +
    Repeat("tap-item 1_2_4\nwait 0.5\n", 4) +
    "merge-item 3_1_2\nwait 1\nmerge-item 3_1_1\nwait 1\n"
    "press BtnFinish_0_3_1\nwait 3\npress BtnFinish_0_3_2\nwait 3\n"
    "press BtnFinish_0_3_4\nwait 3\n" +
    kClaimLevel + "tutorial-state\nquit\n";

}  // namespace

TEST(TutorialRoad, ANewPlayerIsLedFromTheFirstStartToTheEndOfLevelThree) {
    testing_support::TempDir dir;
    ProgramRun r = RunGameScript(
        dir.path(), "road.txt",
        kFirstRunStory + kFirstMerges + kLevelOne + kSecondDay + kLevelTwo + kLevelThree, kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(TutorialStates(r.output),
              (std::vector<std::string>{
                  "tutorial-state timescale 1 10000000 0 Conversation",
                  "tutorial-state timescale 1 10000000 1 Conversation",
                  "tutorial-state timescale 1 10000000 2 Greeting",
                  "tutorial-state timescale 1 10000000 3 Greeting",
                  // The board's first dialog holds the game still until tapped.
                  "tutorial-state timescale 0 3_1_3 0 Greeting",
                  "tutorial-state timescale 1 3_1_3 1 MergeEventListener",
                  // The first "1_1_2" shows its discovery popup, which the step waits out.
                  "tutorial-state timescale 1 3_1_3 1 MergeEventListener",
                  "tutorial-state timescale 0 3_1_3 2 Greeting",
                  "tutorial-state timescale 1 3_1_3 3 MergeSpawnEventListener",
                  "tutorial-state timescale 0 3_1_3 4 Greeting",
                  "tutorial-state timescale 1 3_1_3 5 MergeEventListener",
                  "tutorial-state timescale 0 3_1_3 6 Greeting",
                  "tutorial-state timescale 1 3_1_3 7 Greeting",
                  "tutorial-state timescale 1 3_1_3 8 TimeDelay",
                  "tutorial-state timescale 1 Story_2 0 Story",
                  "tutorial-state timescale 0 Story_2 2 Greeting",
                  // Level 1's rewards wait in the queue the next tutorial empties.
                  "tutorial-state timescale 0 11100000 0 Greeting",
                  "tutorial-state timescale 1 11100000 1 TimeDelay",
                  "tutorial-state timescale 1",
                  "tutorial-state timescale 1",
                  "tutorial-state timescale 0 TutShowOrderInfo 0 Greeting",
                  "tutorial-state timescale 1 TutShowOrderInfo 1 TimeDelay",
                  "tutorial-state timescale 1",
              }))
        << r.output;
    EXPECT_EQ(r.output.find("summary scene=Decoration level=4"), r.output.rfind("summary"))
        << r.output;

    // Every guide step of the road but the two the bag's use brings.
    std::vector<std::string> steps = GuideSteps(dir.path());
    std::sort(steps.begin(), steps.end());
    std::vector<std::string> expected{
        "1_game_start",       "2_click_renovate",   "3_merge_1stItem",    "4_tap_fridge",
        "5_order_level1",     "6_claim_level1",     "7_backmerge_level2", "9_1storder_level2",
        "10_2ndorder_level2", "11_claim_level2",    "13_taporder_level2", "14_1storder_level3",
        "15_2ndorder_level3", "16_3rdorder_level3", "17_4thorder_level3", "18_claim_level3"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(steps, expected);

    const nlohmann::json record = DecodeSave(dir.path() / "data.dat");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["Level"], 4);
    for (const char* task :
         {"0_1_1", "0_1_2", "0_1_3", "0_2_1", "0_2_2", "0_3_1", "0_3_2", "0_3_3", "0_3_4"}) {
        EXPECT_TRUE(Holds(record["DoneTasks"], task)) << task;
    }
    for (const char* key : {"10000000", "3_1_3", "Story_2", "11100000",
                            "GetItemFromInventoryTutorial", "TutShowOrderInfo"}) {
        EXPECT_TRUE(Holds(record["Tutorials"], key)) << key;
    }
}

// A player at level 5 whose preferences still hold the first level (a record
// brought back to a fresh install): the chef's lucky gift is offered once the
// rewarded video has loaded, and its ad's reward queues the double bubble.
TEST(TutorialRoad, TheChefsLuckyGiftQueuesTheDoubleBubbleAtLevelFive) {
    testing_support::TempDir dir;
    MakeFixtureSave(dir.path(), kClock, [](nlohmann::json& record) {
        record["Level"] = 5;
        record["Tutorials"] = {"10000000", "3_1_3"};
    });
    ProgramRun r = RunGameScript(dir.path(), "gift.txt",
                                 "wait 18\npress CharacterGift\nwait 5\nquit\n", kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json record = DecodeSave(dir.path() / "data.dat");
    ASSERT_TRUE(record.is_object());
    const nlohmann::json& queue = record["ListItemInQueue"];
    EXPECT_TRUE(std::any_of(queue.begin(), queue.end(), [](const nlohmann::json& item) {
        return item["ID"] == "209_4_1";
    })) << queue.dump();
}

TEST(TutorialRoad, TheItemCommandsStopTheRunWhenTheBoardHoldsTooFew) {
    testing_support::TempDir dir;
    const std::string onBoard = "wait 5\npress Play\nwait 3\ntutorial-end\n";
    struct Case {
        std::string script;
        const char* error;
    };
    for (const Case& c :
         {Case{"tap-item 1_2_4\n", "line 1: no board is shown"},
          Case{onBoard + "merge-item 1_2_4\n", "line 5: the board holds 1 plain 1_2_4, not 2"},
          // The second Ice Cube Tray is cobwebbed.
          Case{onBoard + "merge-item 1_1_1\n", "line 5: the board holds 1 plain 1_1_1, not 2"},
          Case{onBoard + "tap-item 9_9_9\n", "line 5: the board holds 0 plain 9_9_9, not 1"}}) {
        SCOPED_TRACE(c.script);
        ProgramRun r = RunGameScript(dir.path(), "items.txt", c.script, kOptions);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.output.find(c.error), std::string::npos) << r.output;
    }
}
