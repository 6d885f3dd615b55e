/*
 * Runs the built game as a separate process and judges it by what it leaves behind: the saved
 * record, the cloud folder, the journals, and the requests a local backend received. ProfileGame
 * owns the folders, so successive Run calls in a test continue the same player's profile.
 * UseBackend has to come before a Run that should talk to the backend, because Run appends
 * whatever the settings string holds at that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "CloudNode.h"
#include "FakeBackend.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

// The coins a player's record holds; -1 when it is no record or has none.
int CoinsIn(const nlohmann::json& record) {
    // Text that failed to parse arrives here as a discarded value, which is no object, so an
    // unreadable save also ends as -1.
    if (!record.is_object()) return -1;
    for (const auto& c : record["collectibles"]) {
        // An entry without an id reads as 0 and is passed over; a matching entry without an amount
        // gives -1, the same answer as no entry.
        if (c.value("id", 0) == 1000000) return c.value("amount", -1);
    }
    return -1;
}

// The game on its own data folder and cloud folder, its backend roles
// pointed at a local backend when one is given.
struct ProfileGame {
    TempDir dir;
    TempDir cloud;
    // Stays empty until UseBackend fills it, so a game without a backend gets no --settings
    // option. The filled text starts with a space because Run appends it directly after the script
    // path.
    std::string settings;

    void UseBackend(const FakeBackend& backend) {
        nlohmann::json hosts;
        // All roles get the same address, so one FakeBackend sees the requests of them all.
        for (const char* role :
             {"login_host", "library_host", "development_host", "game_host", "ads_host",
              "event_log_host", "session_time_host", "config_host"}) {
            hosts[role] = backend.baseUrl();
        }
        const auto file = dir.path() / "settings.json";
        engine::WriteFileAtomic(
            file, nlohmann::json{{"backend_client", hosts}, {"ZTRSettings", {{"appId", "e2e-app"}}}}
                      .dump());
        settings = " --settings " + file.string();
    }

    ProgramRun Run(const std::string& script) {
        const auto file = dir.path() / "script.txt";
        // The unnamed stream is closed at the end of this statement, so the script is fully on
        // disk before the command below starts.
        std::ofstream(file) << script;
        // The cd makes relative names in a script, such as gift.png, land in the data folder,
        // where the tests look for them.
        return RunCommand("cd " + dir.path().string() + " && " + std::string(TARNVALE_BINARY) +
                          " --headless --data-dir " + dir.path().string() + " --cloud-dir " +
                          cloud.path().string() + " --script " + file.string() + settings +
                          " 2>&1");
    }

    nlohmann::json Record() {
        // The decoder's error output is dropped, so that only its standard output reaches the
        // parser.
        ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                        (dir.path() / "data.dat").string() + " 2>/dev/null");
        // With exceptions turned off, bad or missing output becomes a discarded value and Coins
        // reports -1 instead of the test throwing.
        return nlohmann::json::parse(decoded.output, nullptr, false);
    }
    int Coins() { return CoinsIn(Record()); }
    std::string Journal(const std::string& file) {
        return engine::ReadFile(dir.path() / file).value_or("");
    }
};

// The pack goes in as a string, not as an object, so dump escapes its quotes and the answer
// carries JSON text inside JSON.
std::string GiftAnswer(const std::string& pack) {
    return nlohmann::json{{"code", 0}, {"result", {{"gift", pack}, {"giftType", 1}}}}.dump();
}

}  // namespace

TEST(ProfileEndToEnd, AGiftCodeGrantsItsCoinsOnceIntoTheCloudCopyAndRefusalsGrantNothing) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({"e2e-token", 0, "user-e2e"}),
                    .contentType = "application/x-msgpack"});
    backend.Script(
        "GET", "/api/giftcode/sdk/check/GIFT100",
        {.body = GiftAnswer(R"({"PackName":"gift","Items":[{"Key":"Coin","Value":"100"}]})")});
    backend.Script("GET", "/api/giftcode/sdk/check/USED100",
                   {.body = R"({"code":1,"result":{"message":"This giftcode out of quota"}})"});
    // This answer carries a full pack of 100 coins but the code 7 instead of 0, so a client that
    // looked at the pack alone would grant it.
    backend.Script(
        "GET", "/api/giftcode/sdk/check/ODD100",
        {.body =
             R"({"code":7,"result":{"gift":"{\"Items\":[{\"Key\":\"Coin\",\"Value\":\"100\"}]}"}})"});
    ProfileGame game;
    game.UseBackend(backend);
    ProgramRun linked = game.Run(
        "wait 8\nopen-panel login\nwait 1\npress LoginGoogle\nwait 3\npress LoginClaim\nwait 4\n");
    ASSERT_EQ(linked.exitCode, 0) << linked.output;
    const int coins = game.Coins();
    // Stops on -1, which would otherwise serve as the base of the later sums: an unreadable save
    // would make the expected balance 99.
    ASSERT_GE(coins, 0) << linked.output;
    ASSERT_EQ(CoinsIn(CloudNode(game.cloud.path())), coins) << "the link uploads the record";

    ProgramRun redeemed = game.Run(
        "wait 20\ntutorial-end\nopen-panel gift-code\ntype GiftCodeInput GIFT100\nwait 1.5\n"
        "screenshot gift.png\npress GiftCodeRedeem\nwait 16\n");
    ASSERT_EQ(redeemed.exitCode, 0) << redeemed.output;
    EXPECT_EQ(backend.received("/api/giftcode/sdk/check/GIFT100").size(), 1u) << redeemed.output;
    EXPECT_EQ(game.Coins(), coins + 100);
    EXPECT_EQ(CoinsIn(CloudNode(game.cloud.path())), coins + 100)
        << "the cloud copy holds the gift 16 s later\n"
        << redeemed.output;
    EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "gift.png"));

    ProgramRun refused = game.Run(
        "wait 20\nopen-panel gift-code\ntype GiftCodeInput USED100\nwait 1.5\n"
        "press GiftCodeRedeem\nwait 10\nscreenshot gift_fail.png\npress GiftCodeClose\nwait 1\n"
        "open-panel gift-code\ntype GiftCodeInput ODD100\nwait 1.5\npress GiftCodeRedeem\n"
        "wait 16\n");
    ASSERT_EQ(refused.exitCode, 0) << refused.output;
    // One received request shows that the code did reach the backend, so the unchanged balance
    // below comes from the refusal and not from a press that did nothing.
    EXPECT_EQ(backend.received("/api/giftcode/sdk/check/USED100").size(), 1u) << refused.output;
    EXPECT_EQ(backend.received("/api/giftcode/sdk/check/ODD100").size(), 1u);
    EXPECT_EQ(game.Coins(), coins + 100);
    EXPECT_EQ(CoinsIn(CloudNode(game.cloud.path())), coins + 100);
}

// UseBackend is not called here, so both runs go without a settings option. The second run uses
// the same folder and only opens the panel, so what it shows and schedules comes from the stored
// choice.
TEST(ProfileEndToEnd, ALanguageChosenInTheSettingsReschedulesTheRemindersAndStays) {
    ProfileGame game;
    ProgramRun run = game.Run(
        "wait 9\ntutorial-end\nopen-panel settings\nwait 1\npress SettingsMusic\nscreenshot "
        "settings.png\n"
        "press SettingsLanguage\nwait 1\npress Language_fr\nwait 0.5\nscreenshot languages.png\n"
        "press LanguagesClose\nwait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string journal = game.Journal("notifications.jsonl");
    EXPECT_NE(journal.find("\"dismissAll\""), std::string::npos);
    EXPECT_NE(journal.find("Votre restaurant a besoin de vous"), std::string::npos) << journal;

    ProgramRun again =
        game.Run("wait 9\ntutorial-end\nopen-panel settings\nwait 1\nscreenshot settings_fr.png\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string restarted = game.Journal("notifications.jsonl");
    // The shorter text is the beginning of the longer one, so both searches give the offset where
    // the last French reminder starts. Equal offsets would mean that the second start wrote no
    // later one.
    EXPECT_NE(restarted.rfind("Votre restaurant a besoin de vous"),
              journal.rfind("Votre restaurant"))
        << "the next start schedules in French again";
    EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "settings_fr.png"));
    const nlohmann::json prefs = nlohmann::json::parse(game.Journal("prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["language"]["value"], "fr") << prefs.dump();
    // The first run pressed SettingsMusic once and the second left it alone, so the 0 has outlived
    // a restart.
    EXPECT_EQ(prefs["music_audio"]["value"], 0) << "the music stays off";
}
