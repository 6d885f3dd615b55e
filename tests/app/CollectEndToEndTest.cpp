/*
 * Drives whole runs of the game from scripts to check its two weekly events, one test on a Tuesday
 * and one on a Friday. A run made by `EventWeek::MakeSave` leaves a save, which is patched and
 * encoded again; `Run` then plays the test's script on that same folder and `Record` decodes what
 * was saved. The order matters, because the second run starts from the file that the patch wrote.
 * Checks read both the run's log and the final save, so a panel that shows but pays nothing still
 * fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "GameScriptRun.h"
#include "TestWorld.h"

namespace {

// A level-12 player on the day of that level, in a data folder of its own,
// whose clock is given as the game's fixed start time; the zone is UTC.
struct EventWeek {
    testing_support::TempDir dir;
    std::string clock;

    // The day goes unquoted into the shell line that `Run` builds, so it must be one word such as
    // 2026-01-06T10:00:00.
    explicit EventWeek(std::string day) : clock(std::move(day)) {}

    // The seed, the clock and the zone are the same for each run of one `EventWeek`, so the
    // preparing run and the scripted run see the same event day. The prefix ends in a space
    // because it goes directly before the command.
    ProgramRun Run(const std::string& script) {
        return RunGameScript(dir.path(), "script.txt", script, "--seed 3 --clock " + clock,
                             "TZ=UTC ");
    }
    nlohmann::json Record() { return DecodeSave(dir.path() / "data.dat"); }
    // A first start's save, made a level-12 player's, changed by `edit` and
    // written back.
    void MakeSave(const std::function<void(nlohmann::json&)>& edit) {
        // This run is what creates data.dat, so it has to come before `Record`. A failed ASSERT
        // leaves just this helper, and the calling test goes on to its own run.
        ASSERT_EQ(Run("wait 8\nquit\n").exitCode, 0);
        nlohmann::json record = Record();
        ASSERT_TRUE(record.is_object());
        record["Level"] = 12;
        record["Day"] = 4;  // the day of level 12, so that Play leads to the board
        // Past the first board's merge story, this week's collect tutorial
        // and the dice event's first steps, so that no tutorial takes the
        // taps the script makes.
        record["Tutorials"].push_back("3_1_3");
        nlohmann::json& live = record["LiveopsData"];
        live["IsShowCollectTut"] = true;
        live["Event1001"]["Zone"] = 1;
        live["Event1001"]["Step"] = 1;
        // `edit` comes last, so a test can override any of the values set above.
        edit(record);
        EncodeSave(dir.path(), record);
    }
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
};

std::map<std::string, std::string> Progress(const nlohmann::json& live) {
    std::map<std::string, std::string> progress;
    // Keys and values are both strings in the save, and a repeated key would keep its last value.
    for (const auto& entry : live["ListAchievement"]) progress[entry["Key"]] = entry["Value"];
    return progress;
}

// Callers end `line` with a space, so the whole name has to match: "where AchievementClaim_5 " is
// not found in a line about AchievementClaim_50.
bool Logged(const ProgramRun& run, const std::string& line) {
    return run.output.find("[LOG] " + line) != std::string::npos;
}

}  // namespace

TEST(CollectWeeks, OnTuesdayTwoFreeLevelFourItemsMergeToLevelFiveWhoseRewardsAndPopupShow) {
    EventWeek week("2026-01-06T10:00:00");
    week.MakeSave([](nlohmann::json& record) {
        nlohmann::json& live = record["LiveopsData"];
        live["CollectEndTime"] = DateStamp(2026, 1, 8);
        nlohmann::json& board = live["GameplayCollectData"];
        // Replacing the whole list leaves just the two items at 0_2 and 1_2, so the level-5 item
        // found later can only come from this drag. The emptied queue does the same for the
        // rewards.
        board["IIDOnBoard"] = {ItemAt(record, "6001_1_4", 0, 2), ItemAt(record, "6001_1_4", 1, 2)};
        board["ListItemInQueue"] = nlohmann::json::array();
        board["CurrentUnlockItemLevel"] = {{{"Key", "6001"}, {"Value", "4"}}};
    });
    const ProgramRun run = week.Run(
        "wait 5\npress Play\nwait 3\nwhere EventCollectTask\nscreenshot " + week.Path("board.png") +
        "\nopen-panel collect\nwait 1\nwhere CollectPoints\ndrag-cell 0_2 1_2\nwait 1.5\n"
        "where DiscoveryRewardsPanel\nscreenshot " +
        week.Path("discovery.png") + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Logged(run, "where EventCollectTask ")) << run.output;
    EXPECT_TRUE(Logged(run, "where CollectPoints ")) << run.output;
    EXPECT_TRUE(Logged(run, "where DiscoveryRewardsPanel ")) << run.output;
    for (const char* shot : {"board.png", "discovery.png"})
        EXPECT_EQ(PngSize(week.Path(shot)), std::make_pair(1080, 1920)) << shot;

    const nlohmann::json board = week.Record()["LiveopsData"]["GameplayCollectData"];
    nlohmann::json at12;
    // If the cell is empty, `at12` stays null; reading "ID" from it then yields null, and the
    // check below fails instead of throwing.
    for (const auto& item : board["IIDOnBoard"]) {
        if (item["Point"]["X"] == 1 && item["Point"]["Y"] == 2) at12 = item;
    }
    EXPECT_EQ(at12["ID"], "6001_1_5") << board.dump();
    EXPECT_FALSE(HoldsId(board["IIDOnBoard"], "6001_1_4")) << board.dump();
    for (const char* reward : {"206_4_1", "204_4_2"}) {
        // A reward counts whether it was placed on the board or is still waiting in the queue.
        EXPECT_TRUE(HoldsId(board["IIDOnBoard"], reward) ||
                    HoldsId(board["ListItemInQueue"], reward))
            << reward << " " << board.dump();
    }
    std::map<std::string, std::string> reached;
    for (const auto& entry : board["CurrentUnlockItemLevel"])
        reached[entry["Key"]] = entry["Value"];
    EXPECT_EQ(reached["6001"], "5") << board.dump();
}

TEST(CollectWeeks, OnFridayACoinItemTappedTwiceFinishesTheCoinMissionWhoseClaimPaysEventPoints) {
    EventWeek week("2026-01-09T10:00:00");
    week.MakeSave([](nlohmann::json& record) {
        record["IIDOnBoard"].push_back(ItemAt(record, "204_4_5", 2, 1));
        nlohmann::json& live = record["LiveopsData"];
        live["AchievementEndTime"] = DateStamp(2026, 1, 12);
        live["ListAchievement"] = nlohmann::json::array();
        for (int id = 1; id <= 8; ++id) {
            // The item's two taps add 50 to mission 6, from 30 to 80, while mission 5 starts at
            // 460 and is claimed. The other missions start at 0.
            const char* value = id == 5 ? "460" : id == 6 ? "30" : "0";
            live["ListAchievement"].push_back({{"Key", std::to_string(id)}, {"Value", value}});
        }
        live["AchievementPoint"] = 5;  // below the first chest
    });
    const ProgramRun run = week.Run(
        "wait 5\npress Play\nwait 3\ntap-cell 2_1\nwait 0.5\ntap-cell 2_1\nwait 1\n"
        "open-panel achievement\nwait 1\nwhere AchievementClaim_5\npress AchievementClaim_5\n"
        "wait 1\nscreenshot " +
        week.Path("achievement.png") + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Logged(run, "where AchievementClaim_5 ")) << run.output;
    EXPECT_EQ(PngSize(week.Path("achievement.png")), std::make_pair(1080, 1920));

    const nlohmann::json record = week.Record();
    const nlohmann::json& live = record["LiveopsData"];
    const auto progress = Progress(live);
    // A claimed mission is stored as "-1" in place of its progress.
    EXPECT_EQ(progress.at("5"), "-1") << live.dump();
    EXPECT_EQ(progress.at("6"), "80") << live.dump();
    // The claim pays 10 points on top of the 5 set before the run.
    EXPECT_EQ(live["AchievementPoint"], 15) << live.dump();
    EXPECT_FALSE(HoldsId(record["IIDOnBoard"], "204_4_5")) << record["IIDOnBoard"].dump();
}
