/*
 * Plays the built game headless as a separate process, feeding it a script of waits, button
 * presses and ads commands, then judges the run by its exit code, its output and the files it
 * leaves behind. AdsGame owns a temporary data directory, so later runs on one object are later
 * starts of the same player, while a new object is a new player. StartAtLevel rewrites the save
 * between two starts and therefore comes before the script under test wherever a level matters.
 * Journals and ad counts are read from the same directory after the run, and some tests delete the
 * journals first so that the next run's entries stand alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramRun.h"
#include "TestWorld.h"
#include "engine/Storage.h"
#include "monetization/ads/AdsDataCollection.h"

namespace {

// The leading space matters: Run appends this text directly to the data directory's path. Runs
// without another clock begin at this same moment, even a second run on the same save.
constexpr const char* kClock = " --clock 2026-03-10T10:00:00";

struct AdsGame {
    testing_support::TempDir dir;

    // `env` prefixes the command ("TZ=UTC-2 ").
    ProgramRun Run(const std::string& script, const std::string& clock = kClock,
                   const std::string& env = "") {
        // Every run overwrites the same script file. The unnamed stream is closed at the end of
        // its statement, so the text is on disk before the game starts.
        const auto file = dir.path() / "script.txt";
        std::ofstream(file) << script;
        // `env` stands before the program so that the shell takes it as a variable set for this
        // command alone. Error output is merged in, so the tests search one text for both.
        return RunCommand(env + TARNVALE_BINARY + " --headless --data-dir " + dir.path().string() +
                          clock + " --script " + file.string() + " 2>&1");
    }
    // The save as JSON. Only the decoder's standard output is parsed, with its messages dropped.
    // Parsing does not throw: unreadable output gives a discarded value that is not an object,
    // which is why callers assert is_object() before reading fields.
    nlohmann::json Record() {
        ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                        (dir.path() / "data.dat").string() + " 2>/dev/null");
        return nlohmann::json::parse(decoded.output, nullptr, false);
    }
    // A player at `level`: a first start, the save's level raised, and a
    // start that takes the level in.
    void StartAtLevel(int level) {
        // The first start makes the game write a save that can be edited. A failed ASSERT leaves
        // only this helper, which has to return void for that.
        ASSERT_EQ(Run("wait 6\n").exitCode, 0);
        nlohmann::json record = Record();
        ASSERT_TRUE(record.is_object());
        record["Level"] = level;
        // The day the level belongs to: with the days before it passed, the
        // restaurant's play button goes to the board.
        std::ifstream days(TARNVALE_FIXTURES_DIR "/../../assets/config/Milestones_Data.json");
        // A day whose "LevelRequire" list holds the level becomes the save's day; if several do,
        // the last one stands, and if none does, "Day" keeps the value the first start wrote.
        for (const auto& day : nlohmann::json::parse(days)) {
            for (const auto& required : day["LevelRequire"]) {
                if (required == level) record["Day"] = day["ID"];
            }
        }
        const auto json = dir.path() / "record.json";
        std::ofstream(json) << record.dump();
        // The edited record replaces the game's own data.dat, so the next start reads it as an
        // ordinary save.
        ASSERT_EQ(RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + json.string() + " " +
                             (dir.path() / "data.dat").string())
                      .exitCode,
                  0);
        ASSERT_EQ(Run("wait 6\n").exitCode, 0);
    }
    // The views counted for `placement` in the ads file. An absent or undecodable file gives -1,
    // which cannot be mistaken for a count of 0.
    int Count(const std::string& placement) {
        auto bytes = engine::ReadFile(dir.path() / "ads_data.dat");
        ads_data_file::Error error;
        auto read = bytes ? ads_data_file::Decode(*bytes, error) : std::nullopt;
        if (!read) return -1;
        return read->GetAdsDataByName(placement).adsCount;
    }
};

// An absent journal reads as empty text, so a check that some entry is missing also holds when the
// game never wrote the file.
std::string Journal(const testing_support::TempDir& dir, const char* name) {
    auto text = engine::ReadFile(dir.path() / name);
    return text ? std::string(text->begin(), text->end()) : std::string();
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(AdsEndToEnd, APlacementEarnsThroughEveryOutcomeUntilItsQuotaAndAYearLaterAgain) {
    AdsGame game;
    game.StartAtLevel(8);
    // Despite the name, this moves the clock only 1801 s, one second past the cooldown. Three such
    // moves from 10:00 end shortly after 11:30 on the same date, so the day's quota keeps
    // counting.
    const std::string nextDay = "pause\nclock +1801\nresume\nwait 1\n";
    // Views are a cooldown (1800 s) apart: the clock moves on between them.
    std::string script =
        "wait 6\n"
        "ads fill rewarded off\nads watch Ad_Gem\nads fill rewarded on\nwait 1\n"
        "ads watch Ad_Gem\nwait 2\n"
        "ads watch Ad_Gem\nwait 2\n";  // the cooldown runs
    script += nextDay + "ads next rewarded close\nads watch Ad_Gem\nwait 2\n";
    // No clock move stands before this watch or the next: a view closed early or failed has not
    // started the cooldown, and only one cooldown refusal is expected in the whole run.
    script += "ads next rewarded fail\nads watch Ad_Gem\nwait 2\n";
    script += "ads next rewarded repeat\nads watch Ad_Gem\nwait 2\n";
    script += nextDay + "ads next rewarded hold\nads watch Ad_Gem\nwait 1.5\npress AdClose\n";
    script += nextDay + "ads watch Ad_Gem\nwait 1\n";
    ProgramRun r = game.Run(script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The script watches eight times and the expected outcomes add up to that: one not ready,
    // three earned, two closed, one in cooldown and one over the quota.
    EXPECT_EQ(Occurrences(r.output, "ads watch Ad_Gem: refused: not ready"), 1u) << r.output;
    EXPECT_EQ(Occurrences(r.output, "ads watch Ad_Gem: earned"), 3u) << r.output;
    EXPECT_EQ(Occurrences(r.output, "ads watch Ad_Gem: closed"), 2u) << r.output;
    EXPECT_EQ(Occurrences(r.output, "ads watch Ad_Gem: refused: cooldown"), 1u) << r.output;
    EXPECT_EQ(Occurrences(r.output, "ads watch Ad_Gem: refused: quota"), 1u) << r.output;
    // Only the earned views count, and the "repeat" outcome adds one view, not two.
    EXPECT_EQ(game.Count("Ad_Gem"), 3);
    auto bytes = engine::ReadFile(game.dir.path() / "ads_data.dat");
    ASSERT_TRUE(bytes && !bytes->empty());
    EXPECT_EQ(bytes->back(), '\x0B');
    // The mediation's journal names each call with its unit; the SDK key is never written.
    auto journal = engine::ReadFile(game.dir.path() / "ads_calls.jsonl");
    // The entries below are matched as exact text, so key order and spacing are part of what is
    // expected.
    ASSERT_TRUE(journal);
    EXPECT_NE(
        journal->find(
            R"({"details":{"personalised":false,"unit":"tv-reward-0001"},"name":"ShowRewarded"})"),
        std::string::npos);
    EXPECT_NE(journal->find(R"({"details":{"format":"rewarded","name":"reward"},"name":"Event"})"),
              std::string::npos);
    EXPECT_EQ(journal->find("tv3Qm8Lr2Xc7"), std::string::npos);

    // A year later, on the same day of the year, the day's views start again.
    r = game.Run("wait 6\nads watch Ad_Gem\nwait 2\n", " --clock 2027-03-10T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Occurrences(r.output, "ads watch Ad_Gem: earned"), 1u) << r.output;
    EXPECT_EQ(game.Count("Ad_Gem"), 1);
}

TEST(AdsEndToEnd, TheFourthReturnFromTheBoardShowsAnInterstitialThatWaitsForItsClose) {
    AdsGame game;
    game.StartAtLevel(8);
    std::string script = "wait 6\n";
    // Three trips to the board and back, none of which may leave an ad in the way, or the next
    // presses would not reach their buttons.
    for (int i = 0; i < 3; ++i) script += "press Play\nwait 4\npress BtnMenu\nwait 4\n";
    const auto shot = game.dir.path() / "interstitial.png";
    // The hold is set just before the fourth return, so it applies to that interstitial. The
    // screenshot is taken while the ad is still up, and AdClose then lets the game go on.
    script +=
        "press Play\nwait 4\nads next interstitial hold\npress BtnMenu\nwait 3\n"
        "screenshot " +
        shot.string() +
        "\npress AdClose\nwait 4\n"
        // the board saves the record every 10 s
        "press Play\nwait 12\npress BtnMenu\nwait 4\n";
    ProgramRun r = game.Run(script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_NE(r.output.find("summary scene=Decoration level=8"), std::string::npos) << r.output;
    nlohmann::json record = game.Record();
    ASSERT_TRUE(record.is_object());
    // Five returns were made and one interstitial counted, so the return after the ad did not show
    // another.
    EXPECT_EQ(record["AdsFullCount"], 1);
}

TEST(AdsEndToEnd, AMalformedAdsLineStopsTheRunNamingIt) {
    for (const char* line :
         {"ads fill video on", "ads next banner hold", "ads next rewarded skip", "ads revenue lots",
          "ads init ok", "ads watch", "ads click now", "ads dance"}) {
        AdsGame game;
        ProgramRun r = game.Run(std::string("wait 1\n") + line + "\n");
        EXPECT_EQ(r.exitCode, 2) << line << "\n" << r.output;
        EXPECT_NE(r.output.find("line 2"), std::string::npos) << line << "\n" << r.output;
    }
}

TEST(AdsEndToEnd, AFreeGiftIsWatchedAndClaimedToItsQuota) {
    AdsGame game;
    game.StartAtLevel(6);
    // The amount held of the collectible with this id, or -1 when the record lists none.
    auto coins = [](const nlohmann::json& record) {
        for (const auto& entry : record["collectibles"]) {
            if (entry["id"] == 1000000) return entry["amount"].get<int>();
        }
        return -1;
    };
    const int before = coins(game.Record());
    // The first gift of the level-6 tier: 30 coins for one view, twice a day.
    const std::string fill = "press FreeGiftWatch_0\nwait 2\npress FreeGiftClaim_0\nwait 1\n";
    const auto shot = game.dir.path() / "gift.png";
    ProgramRun run = game.Run("wait 6\nopen-panel free-gift\nwait 1\nscreenshot " + shot.string() +
                              "\n" + fill + fill + "press FreeGiftClose\nwait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    const nlohmann::json record = game.Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["FreeType"], 0);
    ASSERT_FALSE(record["ListFreeGift"].empty()) << record["ListFreeGift"].dump();
    EXPECT_EQ(record["ListFreeGift"][0]["ID"], 0);
    EXPECT_EQ(record["ListFreeGift"][0]["Progress"], 1);
    EXPECT_EQ(record["ListFreeGift"][0]["Quota"], 3);
    // Two rounds of watch and claim at 30 coins each: 2 * 30 = 60.
    EXPECT_EQ(coins(record), before + 60);
    EXPECT_EQ(game.Count("Ad_FreeGift"), 2);
}

TEST(AdsEndToEnd, ARefusedConsentKeepsEveryLaterAdNonPersonalisedAndSendsNoSignals) {
    AdsGame game;
    game.StartAtLevel(5);
    // The sign in a POSIX TZ value is reversed: "UTC-2" means local time is UTC plus two hours,
    // and "UTC+5" lies west of UTC.
    const std::string inRegion = "TZ=UTC-2 ";  // two hours east of UTC
    const auto shot = game.dir.path() / "consent.png";
    ProgramRun r = game.Run("wait 7\nscreenshot " + shot.string() + "\npress GDPRDeny\nwait 1\n",
                            kClock, inRegion);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_NE(r.output.find("ads consent refused: ads are not personalised"), std::string::npos)
        << r.output;

    // The first run logged calls from before the answer. With the journals gone, what is found
    // below comes from the second start, which has to remember the refusal from its save.
    for (const char* name : {"ads_calls.jsonl", "publisher_signals.jsonl", "analytics_events.jsonl",
                             "attribution_events.jsonl"})
        std::filesystem::remove(game.dir.path() / name);
    r = game.Run("wait 7\nads revenue 0.02\nads watch Ad_Gem\nwait 3\n", kClock, inRegion);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("ads consent asked"), std::string::npos) << "answered: not asked again";
    EXPECT_NE(r.output.find("ads watch Ad_Gem: earned"), std::string::npos) << r.output;
    const std::string calls = Journal(game.dir, "ads_calls.jsonl");
    EXPECT_NE(calls.find("ShowRewarded"), std::string::npos);
    EXPECT_EQ(calls.find(R"("personalised":true)"), std::string::npos) << calls;
    EXPECT_EQ(Journal(game.dir, "publisher_signals.jsonl").find("PutSignals"), std::string::npos);
    const std::string analytics = Journal(game.dir, "analytics_events.jsonl");
    // The scripted revenue of 0.02 has to reach both the analytics and the attribution journal
    // even though consent was refused.
    EXPECT_NE(analytics.find(R"("currency":"USD","value":0.02},"name":"ad_impression")"),
              std::string::npos)
        << analytics;
    const std::string attribution = Journal(game.dir, "attribution_events.jsonl");
    EXPECT_NE(attribution.find(R"("revenue":0.02,"source":"applovin_max_sdk"},"name":"AdRevenue")"),
              std::string::npos)
        << attribution;
    nlohmann::json record = game.Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["InMobiPPSData"]["Rew"]["i_dep"], 1);

    // West of UTC nobody is asked.
    AdsGame west;
    west.StartAtLevel(5);
    r = west.Run("wait 7\n", kClock, "TZ=UTC+5 ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("ads consent asked"), std::string::npos) << r.output;
}

TEST(AdsEndToEnd, AnAgreedConsentPersonalisesLaterAdsAndSendsTheSignals) {
    AdsGame game;
    game.StartAtLevel(5);
    // StartAtLevel has already run the game twice, so the signals are cleared to leave only those
    // sent after this run's answer.
    std::filesystem::remove(game.dir.path() / "publisher_signals.jsonl");
    ProgramRun r = game.Run(
        "wait 7\npress GDPRAgree\nwait 1\nads watch Ad_Gem\nwait 3\n"
        "press Play\nwait 4\npress BtnMenu\nwait 4\n",
        kClock, "TZ=UTC-2 ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ads consent given: ads are personalised"), std::string::npos)
        << r.output;
    const std::string calls = Journal(game.dir, "ads_calls.jsonl");
    // The last consent call marks where the answer took effect; entries before it may still be
    // non-personalised. The assert matters because a search starting at npos finds nothing, and
    // the check below would then pass without looking.
    const size_t answer = calls.rfind(R"("personalised":true},"name":"SetHasUserConsent")");
    ASSERT_NE(answer, std::string::npos) << calls;
    // Every load after the answer is personalised.
    EXPECT_EQ(calls.find(R"("personalised":false,"unit")", answer), std::string::npos) << calls;
    EXPECT_NE(
        calls.find(
            R"({"details":{"personalised":true,"unit":"tv-reward-0001"},"name":"ShowRewarded"})",
            answer),
        std::string::npos)
        << calls;
    const std::string signals = Journal(game.dir, "publisher_signals.jsonl");
    EXPECT_NE(signals.find(R"("dir_type":"REWARDED","s_dep_rew":1},"name":"PutSignals")"),
              std::string::npos)
        << signals;
    EXPECT_NE(signals.find(R"("iaa_type":"minnow")"), std::string::npos) << signals;
}

TEST(AdsEndToEnd, TheFirstAppOpenAdWaitsForItsCloseAndLaterReturnsShowOneUnlessAnAdWasWatched) {
    AdsGame game;
    game.StartAtLevel(10);
    std::filesystem::remove(game.dir.path() / "ads_calls.jsonl");
    const auto shot = game.dir.path() / "app-open.png";
    const std::string west = "TZ=UTC+5 ";  // nobody is asked there
    // The hold comes before the first wait because the ad appears during start-up. It stays up for
    // the screenshot until AdClose is pressed.
    ProgramRun r =
        game.Run("ads next app-open hold\nwait 4\nscreenshot " + shot.string() +
                     "\npress AdClose\nwait 2\nads watch Ad_Gem\nwait 3\npause\nresume\nwait 2\n",
                 kClock, west);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_NE(r.output.find("ads watch Ad_Gem: earned"), std::string::npos) << r.output;
    // The start-up's ad, none on the return from the rewarded ad, one on the next return.
    EXPECT_EQ(Occurrences(Journal(game.dir, "ads_calls.jsonl"), R"("name":"ShowAppOpen")"), 2u);
    // Cleared again so that the count below belongs to the second run alone.
    std::filesystem::remove(game.dir.path() / "ads_calls.jsonl");
    r = game.Run("wait 7\npause\nresume\nwait 2\npause\nresume\nwait 2\n", kClock, west);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The start-up's ad (its own close arms the next return), then one on each return.
    EXPECT_EQ(Occurrences(Journal(game.dir, "ads_calls.jsonl"), R"("name":"ShowAppOpen")"), 3u)
        << r.output;
}
