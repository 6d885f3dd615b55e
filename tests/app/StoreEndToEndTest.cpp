/*
 * Buys packs in the headless program with scripted store commands and counts the product in the
 * save's purchase list afterwards. Runs share one folder, so a later process can deliver or
 * restore the same purchase again, and the count must stay at one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramRun.h"
#include "TestWorld.h"

namespace {

constexpr const char* kStarter1 = "halvex.tarnvale.starter1";
constexpr const char* kStarter2 = "halvex.tarnvale.starter2";

struct StoreGame {
    testing_support::TempDir dir;

    ProgramRun Run(const std::string& script) {
        const auto file = dir.path() / "script.txt";
        std::ofstream(file) << script;
        // Starting in the game's folder puts the relative screenshot pack.png where the test looks
        // for it.
        return RunCommand("cd " + dir.path().string() + " && " + std::string(TARNVALE_BINARY) +
                          " --headless --data-dir " + dir.path().string() + " --script " +
                          file.string() + " 2>&1");
    }
    nlohmann::json Record() {
        ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                        (dir.path() / "data.dat").string() + " 2>/dev/null");
        return nlohmann::json::parse(decoded.output, nullptr, false);
    }
    // How many of `product` the save's purchase list holds.
    std::string Bought(const std::string& product) {
        // The three outcomes stay apart in a failure message: "no save" for an unreadable record,
        // "0" for a product not in the list, otherwise the stored count.
        nlohmann::json record = Record();
        if (!record.is_object()) return "no save";
        for (const auto& kv : record["ListIAP"])
            if (kv["Key"] == product) return kv["Value"];
        return "0";
    }
    // Needs a readable save, because value() throws on anything but an object; -1 means the record
    // has no such member.
    int Gems() { return Record().value("Gem", -1); }
};

}  // namespace

TEST(StoreEndToEnd, APackBoughtInItsPanelIsGrantedOnceWhateverComesAgain) {
    StoreGame game;
    ProgramRun bought =
        game.Run("wait 6\nopen-panel " + std::string("pack ") + kStarter1 +
                 "\nwait 1\nscreenshot pack.png\npress Buy_" + kStarter1 + "\nwait 2\n");
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "pack.png"));
    EXPECT_EQ(game.Bought(kStarter1), "1");
    const int gems = game.Gems();

    // A new process redelivers and then restores the purchase. Unchanged gems show that the
    // content was not granted again, which the count alone would not.
    ProgramRun again = game.Run("wait 6\nstore redeliver\nwait 1\nstore restore\nwait 1\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(game.Bought(kStarter1), "1");
    EXPECT_EQ(game.Gems(), gems);
}

TEST(StoreEndToEnd, APendingPaymentApprovedLaterIsGrantedOnce) {
    StoreGame game;
    // The pending mode is set before the purchase it applies to. Approval comes 12 seconds after
    // the press, and the redelivery that follows must add nothing.
    ProgramRun run = game.Run("wait 6\nopen-panel pack " + std::string(kStarter2) +
                              "\nwait 1\nstore next pending\npress Buy_" + kStarter2 +
                              "\nwait 12\nstore approve\nwait 1\nstore redeliver\nwait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(game.Bought(kStarter2), "1");
    ProgramRun restart = game.Run("wait 6\n");
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_EQ(game.Bought(kStarter2), "1");
}
