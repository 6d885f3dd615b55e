/*
 * Plays the shop through the real program, run headless with a script, a fixed seed and a chosen
 * clock, and reads the results from the save and preferences it leaves behind. Each run is a new
 * process on the same temporary folder, so a run starts from what the one before it saved. The
 * tests first run once to create a save, edit that record to reach the needed level, and then
 * compare the item queue, coins and remaining stock between runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameScriptRun.h"
#include "TestWorld.h"
#include "engine/Storage.h"

namespace {

constexpr const char* kMorning = "2026-01-05T10:00:00";

// A level-6 player with coins to spend who has done the task that opens the
// relax corner, in a data folder of its own.
struct ShopGame {
    testing_support::TempDir dir;

    ProgramRun Run(const std::string& script, const std::string& clock = kMorning) {
        const auto file = dir.path() / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before the program starts. Each run overwrites the script of the last one.
        std::ofstream(file) << script;
        return RunCommand(std::string(TARNVALE_BINARY) + " --headless --seed 7 --clock " + clock +
                          " --data-dir " + dir.path().string() + " --script " + file.string() +
                          " 2>&1");
    }
    nlohmann::json Record() { return DecodeSave(dir.path() / "data.dat"); }
    void Save(const nlohmann::json& record) { EncodeSave(dir.path(), record); }
    // A missing file gives a null value and unreadable text a discarded one. Neither contains any
    // key, so the readers below fall back to their defaults instead of throwing.
    nlohmann::json Prefs() {
        auto text = engine::ReadFile(dir.path() / "prefs.json");
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
    // The -1 for a missing key stays distinct from 0, which is a real value here: a slot that is
    // sold out.
    int Pref(const std::string& key) {
        nlohmann::json prefs = Prefs();
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
    }
    std::string PrefText(const std::string& key) {
        nlohmann::json prefs = Prefs();
        return prefs.contains(key) ? prefs[key]["value"].get<std::string>() : "";
    }
    static int Amount(const nlohmann::json& record, int id) {
        for (const auto& entry : record["collectibles"]) {
            if (entry["id"] == id) return entry["amount"].get<int>();
        }
        return -1;
    }
};

}  // namespace

TEST(ShopEndToEnd, TheItemShopSellsASlotUntilSoldOutRollsAfterNoonAndTheCloseOffersTheRelaxCorner) {
    ShopGame game;
    ASSERT_EQ(game.Run("wait 8\nquit\n").exitCode, 0);
    nlohmann::json record = game.Record();
    ASSERT_TRUE(record.is_object());
    record["Level"] = 6;
    record["DoneTasks"].push_back("0_1_9");
    // Only an entry already in the list is changed; nothing is added if the coin entry is absent.
    for (auto& entry : record["collectibles"]) {
        if (entry["id"] == 1000000) entry["amount"] = 5000;
    }
    game.Save(record);

    const auto shot = game.dir.path() / "items.png";
    ProgramRun opened =
        game.Run("wait 6\nopen-panel shop ItemsShop\nwait 1\nscreenshot " + shot.string() +
                 "\npress ShopTab_Coins\npress ShopTab_Items\n" + "wait 0.5\nquit\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    const std::string item = game.PrefText("active_freebies_3");
    const int left = game.Pref("active_freebies_slot_3_remain");
    // Both must hold before buying: with nothing left in the slot, the loop below would write no
    // presses and the purchase checks would mean nothing.
    ASSERT_FALSE(item.empty());
    ASSERT_GT(left, 0);
    const int queued = static_cast<int>(game.Record()["ListItemInQueue"].size());

    std::string presses;
    // One purchase and one claim for each unit left. With 2 left the script presses the slot,
    // waits, claims, and then does the same again.
    for (int i = 0; i < left; ++i) presses += "press ItemSlotCoin_3\nwait 1.5\npress Claim\n";
    ProgramRun bought =
        game.Run("wait 6\nopen-panel shop ItemsShop\nwait 1\n" + presses + "wait 1\nquit\n");
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    const nlohmann::json after = game.Record();
    EXPECT_LT(ShopGame::Amount(after, 1000000), 5000) << "coins were spent";
    EXPECT_EQ(static_cast<int>(after["ListItemInQueue"].size()), queued + left);
    EXPECT_EQ(game.Pref("active_freebies_slot_3_remain"), 0);
    EXPECT_EQ(game.PrefText("active_freebies_3"), item) << "the same roll before noon";

    // The slot was emptied by the run before, so the press itself fails and ends the script with
    // exit code 2.
    ProgramRun refused =
        game.Run("wait 6\nopen-panel shop ItemsShop\nwait 1\npress ItemSlotCoin_3\nquit\n");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.output.find("'ItemSlotCoin_3' cannot be pressed now"), std::string::npos)
        << refused.output;

    // Same date, but 12:30 instead of 10:00, so the stock has to be rolled again. The refused run
    // bought nothing, which is why the coins can be compared exactly with those after the
    // purchases: that amount plus 50.
    ProgramRun afternoon = game.Run(
        "wait 8\nopen-panel shop GemsShop\nwait 1\npress ShopClose\nwait 1\npress RelaxWatch\n"
        "wait 4\nquit\n",
        "2026-01-05T12:30:00");
    ASSERT_EQ(afternoon.exitCode, 0) << afternoon.output;
    EXPECT_GT(game.Pref("active_freebies_slot_3_remain"), 0) << "rolled anew after noon";
    const nlohmann::json relaxed = game.Record();
    EXPECT_EQ(ShopGame::Amount(relaxed, 1000000), ShopGame::Amount(after, 1000000) + 50)
        << "the relax corner's first step";
}

TEST(ShopEndToEnd, TheFreeDailySupplyQueuesOneItemOncePerDateAndAgainAYearLater) {
    ShopGame game;
    ASSERT_EQ(game.Run("wait 8\nquit\n").exitCode, 0);
    nlohmann::json record = game.Record();
    ASSERT_TRUE(record.is_object());
    record["Level"] = 6;
    game.Save(record);
    const size_t queued = record["ListItemInQueue"].size();
    // The three runs below share this script and differ only in the clock, so a different outcome
    // comes from the date.
    const std::string claim =
        "wait 6\nopen-panel shop ItemsShop\nwait 1\npress DailyOffer_Get_Free\nwait 1\nquit\n";

    ProgramRun first = game.Run(claim);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(game.Record()["ListItemInQueue"].size(), queued + 1);
    EXPECT_EQ(game.Record()["ListItemInQueue"].back()["ID"], "205_7_1");

    // Twelve hours later on the same date: the press is refused and the queue keeps its length.
    ProgramRun again = game.Run(claim, "2026-01-05T22:00:00");
    EXPECT_EQ(again.exitCode, 2) << "refused the same day";
    EXPECT_NE(again.output.find("DailyOffer_Get_Free"), std::string::npos) << again.output;
    EXPECT_EQ(game.Record()["ListItemInQueue"].size(), queued + 1);

    ProgramRun yearLater = game.Run(claim, "2027-01-05T10:00:00");
    ASSERT_EQ(yearLater.exitCode, 0) << "the same day number a year later\n" << yearLater.output;
    EXPECT_EQ(game.Record()["ListItemInQueue"].size(), queued + 2);
    // Both claims fall on 5 January, so this number is 5 after either of them. The longer queue
    // above is what shows that the second year's claim went through.
    EXPECT_EQ(game.Pref("Get_Free"), 5);
}
