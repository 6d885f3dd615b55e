/*
 * Plays a ranking and a rush through the built game, started as its own process at a fixed clock,
 * against a fake backend that lives in the test. The fixture's constructor scripts the answers
 * both tests share and writes the settings that point the hosts at that backend. A test then calls
 * MakePlayer to create and edit a save, scripts its event, notes the coins, runs the game to claim
 * the prize and runs it again to see that nothing more is paid. Results come from the decoded save
 * and from the requests the backend recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "FakeBackend.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "backend_client/session/Ticks.h"
#include "engine/Clock.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

// The ranking and the rush played through the game's own command line on
// the local fake backend, with a level-12 player.
class RacesEndToEnd : public testing::Test {
protected:
    // The members are built before this body runs, so the backend already has its address and the
    // folder exists.
    RacesEndToEnd() {
        backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
        backend.Script("POST", "/api/auth/sdk/login",
                       {.body = FakeBackend::EncodeMessagePack({"e2e-race-token", 0, "user-e2e"}),
                        .contentType = "application/x-msgpack"});
        backend.Script("POST", "/api/sdk/ranking/updatescore", {.body = "1"});
        nlohmann::json hosts;
        for (const char* role :
             {"login_host", "library_host", "development_host", "game_host", "ads_host",
              "event_log_host", "session_time_host", "config_host"}) {
            hosts[role] = backend.baseUrl();
        }
        settings = dir.path() / "settings.json";
        engine::WriteFileAtomic(settings, nlohmann::json{{"backend_client", hosts},
                                                         {"ZTRSettings", {{"appId", "e2e-app"}}}}
                                              .dump());
    }

    // Ticks (the backend's time unit) of `days` after the local UTC time `clock`.
    static int64_t TicksAfter(const std::string& clock, int days) {
        engine::Clock::WallTime start;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(engine::ParseIsoLocalTime(clock, start));
        // Days are counted as 24 hours, so 3 days after 10:00 on 8 January is 72 hours later,
        // 10:00 on 11 January.
        return ZTR::Ticks::FromTime(start + std::chrono::hours(24 * days));
    }

    // The running event list of one event.
    static std::string Running(const std::string& id, const std::string& scoreType, int64_t end,
                               const std::string& rewards) {
        // Builds a list of one event. The rewards text is parsed into a real array, while
        // milestones and the reward inside each entry stay strings that hold JSON. The claim time
        // ends together with the event.
        return nlohmann::json::array({{{"id", id},
                                       {"scoreType", scoreType},
                                       {"eventType", 1},
                                       {"endTime", end},
                                       {"endClaimTime", end},
                                       {"milestones", "[1,2,3,10,20]"},
                                       {"rewards", nlohmann::json::parse(rewards)}}})
            .dump();
    }

    ProgramRun Run(const std::string& clock, const std::string& script) {
        const auto file = dir.path() / "script.txt";
        engine::WriteFileAtomic(file, script);
        // TZ=UTC keeps the weekday and hour that the game sees the same on a machine in any time
        // zone, which matters because the tests pick their dates by weekday.
        return RunCommand("TZ=UTC " + std::string(TARNVALE_BINARY) +
                          " --headless --seconds 60 --clock " + clock + " --data-dir " +
                          data().string() + " --settings " + settings.string() + " --script " +
                          file.string() + " 2>&1");
    }

    // Decodes the save afresh on each call, so it shows the state after the latest finished run;
    // undecodable output becomes a discarded value, not an exception.
    nlohmann::json Saved() {
        ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                        (data() / "data.dat").string() + " 2>/dev/null");
        return nlohmann::json::parse(decoded.output, nullptr, false);
    }

    // A first start made into a level-12 player's record.
    void MakePlayer(const std::string& clock) {
        // Letting the game write its own first save gives a complete record, so only the level has
        // to be changed. The run has ended by the time RunCommand returns, so the file can be
        // read.
        ASSERT_EQ(Run(clock, "wait 8\nquit\n").exitCode, 0);
        nlohmann::json record = Saved();
        ASSERT_TRUE(record.is_object());
        record["Level"] = 12;
        const auto edited = dir.path() / "player.json";
        // The unnamed stream closes with this statement, so the encoder below reads the complete
        // text. It writes over the save the game made.
        std::ofstream(edited) << record.dump();
        ASSERT_EQ(RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + edited.string() +
                             " " + (data() / "data.dat").string())
                      .exitCode,
                  0);
    }

    int Coins() { return CoinsOf(Saved()); }
    // Takes a record already decoded, so a test can check the coins and other fields of one and
    // the same save without running the decoder twice.
    static int CoinsOf(const nlohmann::json& record) {
        for (const auto& entry : record["collectibles"]) {
            if (entry["id"] == 1000000) return entry["amount"];
        }
        return -1;
    }

    // A subfolder, so the settings, the script and the edited record lie beside the game's data
    // and not among it.
    std::filesystem::path data() const { return dir.path() / "data"; }

    FakeBackend backend;
    TempDir dir;
    std::filesystem::path settings;
};

TEST_F(RacesEndToEnd, TheRankingMovesThePlayerUpAndPaysTheFinishedRaceOnce) {
    const std::string clock = "2026-01-08T10:00:00";  // a Thursday: the ranking's days
    MakePlayer(clock);
    // The event ends three days after the run's clock, so it is still running in both starts.
    backend.Script("GET", "/api/sdk/ranking/events",
                   {.body = Running("e1", "TR01", TicksAfter(clock, 3),
                                    R"([{"topRange":"1|3","reward":"{\"Coin\":300}"}])")});
    nlohmann::json rows = nlohmann::json::array();
    // Scores fall by 50 per place, so the order by score equals the order by place: the first row
    // is "u1|Chef 1|1|1950" and the last "u20|Chef 20|4|1000". Place 19 is replaced by the
    // player's own row, "me|Me|3|1050|1", the one row with a fifth field.
    for (int place = 1; place <= 20; ++place) {
        std::string row = "u" + std::to_string(place) + "|Chef " + std::to_string(place) + "|" +
                          std::to_string(place % 8) + "|" + std::to_string(2000 - place * 50);
        if (place == 19) row = "me|Me|3|" + std::to_string(2000 - place * 50) + "|1";
        rows.push_back(row);
    }
    backend.Script("POST", "/api/sdk/ranking/leaderboard/e1", {.body = rows.dump()});
    // The finished race pays 150 and the running one promises 300, so the size of the gain tells
    // which of them was paid.
    backend.Script("GET", "/api/sdk/ranking/finishes",
                   {.body = R"([{"id":"f1","top":2,"reward":"{\"Coin\":150}",)"
                            R"("milestones":"[1,2,3,10,20]","topPlayerRawDatas":[]}])"});
    backend.Script("GET", "/api/sdk/ranking/claim/f1", {.body = "1"});
    // Read after MakePlayer and before the claiming run, so the difference is what the claim
    // brought.
    const int before = Coins();
    const auto moving = dir.path() / "ranking_move_up.png";
    const ProgramRun first =
        Run(clock,
            "wait 14\nopen-panel ranking\nwait 0.6\nscreenshot " + moving.string() +
                "\nwait 4\npress RankingClose\nwait 1\nopen-panel ranking-end\nwait 1\n"
                "press RankingEndClaim\nwait 1.5\nscreenshot /tmp/chest_shot.png\nwait 3\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_GT(std::filesystem::file_size(moving), 0u);
    // Without overwrite_existing the copy would fail when an earlier run has left a file of that
    // name.
    std::filesystem::copy_file(moving, "/tmp/rank_shot.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(backend.received("/api/sdk/ranking/claim/f1").size(), 1u);
    const nlohmann::json record = Saved();
    EXPECT_EQ(CoinsOf(record), before + 150);
    // The saved place equals the row in which the scripted leaderboard put the player.
    EXPECT_EQ(record["LiveopsData"]["LBTop"], 19);
    EXPECT_EQ(record["LiveopsData"]["SettledEventIDs"], nlohmann::json::array({"f1"}));

    // The backend still lists the finished race: a restart offers nothing.
    const ProgramRun again = Run(clock, "wait 14\nopen-panel ranking-end\nwait 1\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("no finished ranking to show"), std::string::npos);
    // The backend object lives through both runs and its list covers both, so a count still at 1
    // means that the restart sent no second claim.
    EXPECT_EQ(backend.received("/api/sdk/ranking/claim/f1").size(), 1u);
    EXPECT_EQ(CoinsOf(Saved()), before + 150);
}

TEST_F(RacesEndToEnd, ARushAtTheTargetIsClaimedOnceAndStaysClaimed) {
    const std::string clock = "2026-01-06T10:00:00";  // a Tuesday: the rush's days
    MakePlayer(clock);
    backend.Script("GET", "/api/sdk/ranking/events",
                   {.body = Running("r1", "RU01", TicksAfter(clock, 1),
                                    R"([{"topRange":"1|5","reward":"{\"Coin\":80}"}])")});
    // The player stands second with 1000, and the range "1|5" covers places one to five, so the
    // reward of 80 coins applies.
    backend.Script("POST", "/api/sdk/ranking/leaderboard/r1",
                   {.body = R"(["u1|Ann|1|1980","me|Me|2|1000|1","u3|Bo|3|700","u4|Cy|4|20"])"});
    // With no finished race listed, the rush is the one scripted source of a prize.
    backend.Script("GET", "/api/sdk/ranking/finishes", {.body = "[]"});
    const int before = Coins();
    const auto race = dir.path() / "rush.png";
    const ProgramRun first =
        Run(clock, "wait 14\nopen-panel rush\nwait 1\nscreenshot " + race.string() +
                       "\npress RushClaim\nwait 1\npress RushEndClaim\nwait 4\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_GT(std::filesystem::file_size(race), 0u);
    nlohmann::json record = Saved();
    EXPECT_EQ(CoinsOf(record), before + 80);
    // The flag is in the save itself, so the next start can know that the rush was claimed.
    EXPECT_EQ(record["LiveopsData"]["IsEndRush"], true);

    // The script needs no quit line: its last press finds no button and ends the run.
    const ProgramRun again = Run(clock, "wait 14\nopen-panel rush\nwait 1\npress RushClaim\n");
    EXPECT_EQ(again.exitCode, 2) << again.output;  // no rush panel, so no claim button
    EXPECT_NE(again.output.find("open-panel rush: nothing to show"), std::string::npos);
    EXPECT_EQ(CoinsOf(Saved()), before + 80);
}

}  // namespace
