/*
 * Runs the samples program and checks its exit code, log, downloaded files, screenshots and the
 * requests it sent. Samples builds the shell command, and DemoRun wraps it for a single scene: it
 * loads the shipped scenario into a FakeBackend, writes settings that point at it, runs the scene
 * and keeps the log. One test scripts its backend by hand, and another starts the separate backend
 * program in the same shell command. The last two tests call LoadScenario and HostsOverlay
 * directly, without starting a process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FakeBackend.h"
#include "ProgramRun.h"
#include "Scenario.h"
#include "TestWorld.h"
#include "engine/ImageCodec.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

// The data folder and the log lie side by side in the caller's temporary folder, which must
// therefore outlive both the run and the reading of the log. The redirection comes last, so extra
// may hold only options.
std::string Samples(const TempDir& dir, const std::string& extra) {
    return std::string(TARNVALE_SAMPLES_BINARY) + " --headless --data-dir " +
           (dir.path() / "data").string() + " --log-file " + (dir.path() / "run.log").string() +
           " " + extra + " 2>&1";
}

TEST(SamplesEndToEnd, AFolderHoldingTheGamesSaveIsRefused) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    // The file holds just four letters and no real record, yet it must be enough for a refusal.
    // The known text also lets the end of the test see that the file was left untouched.
    engine::WriteFileAtomic(dir.path() / "data" / "data.dat", "save");
    ProgramRun run = RunCommand(Samples(dir, "--frames 5"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("holds the game's data"), std::string::npos) << run.output;
    EXPECT_EQ(*engine::ReadFile(dir.path() / "data" / "data.dat"), "save");
}

// Follows one ad all the way: the backend offers it, the samples store its picture, the script
// shows and closes it, and the interaction is posted back. The test checks the traces of these
// steps in the data folder, the log and the received requests.
TEST(SamplesEndToEnd, AnInhouseInterstitialIsShownCountedDownAndClosed) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":""})"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({"sample-token", 0, "user-s"}),
                    .contentType = "application/x-msgpack"});
    backend.Script("GET", "/api/ads/config", {.body = R"({"fileLimitCount":60})"});
    engine::Bitmap art(360, 640);
    // Four bytes make a pixel, so i / 4 is the pixel's index and % 360 its column. Red grows from
    // left to right: column 0 gives 0, column 180 gives 127 and column 359 gives 254, while the
    // other channels stay constant.
    for (size_t i = 0; i < art.rgba.size(); i += 4) {
        art.rgba[i] = static_cast<uint8_t>(i / 4 % 360 * 255 / 360);
        art.rgba[i + 1] = 140;
        art.rgba[i + 2] = 220;
        art.rgba[i + 3] = 255;
    }
    backend.Script("GET", "/media/promo.png",
                   {.body = engine::EncodePng(art), .contentType = "image/png"});
    // The ad's address points back at this same backend, so the picture is fetched from the route
    // scripted above. The inner braces make "ads" a list holding one ad.
    backend.Script("GET", "/api/ads/load",
                   {.body = nlohmann::json{{"id", "camp-e2e"},
                                           {"ads",
                                            {{{"type", 4},
                                              {"url", backend.baseUrl() + "/media/promo.png"},
                                              {"name", "promo.png"},
                                              {"installLink", "https://store.example/app"}}}}}
                                .dump()});
    backend.Script("GET", "/api/ads/getAdSource", {.body = "0"});
    backend.Script("POST", "/api/ads/interact", {.body = "ok"});

    TempDir dir;
    nlohmann::json hosts;
    for (const char* role : {"login_host", "library_host", "development_host", "game_host",
                             "ads_host", "event_log_host", "session_time_host", "config_host"}) {
        hosts[role] = backend.baseUrl();
    }
    const auto settings = dir.path() / "settings.json";
    engine::WriteFileAtomic(
        settings,
        nlohmann::json{{"backend_client", hosts}, {"ZTRSettings", {{"appId", "samples"}}}}.dump());
    const auto shot = dir.path() / "view.png";
    const auto script = dir.path() / "run.txt";
    // Generous waits: each one is hundreds of frames for a request or two.
    engine::WriteFileAtomic(script,
                            "wait 20\npress btnAdsInhouse\nwait 2\npress ShowInterstitial\n"
                            "wait 4\nscreenshot " +
                                shot.string() + "\nwait 6\npress closeBtn\nwait 2\nquit\n");
    ProgramRun run = RunCommand(
        Samples(dir, "--settings " + settings.string() + " --script " + script.string()));
    // A log that was never written reads as empty text, so the search below fails with a message
    // instead of an empty optional being read.
    const std::string log = engine::ReadFile(dir.path() / "run.log").value_or("");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The picture is stored under the name given in the ad, not under a name made from its
    // address.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "adinhouse" / "promo.png"));
    EXPECT_NE(log.find("Ad Interstitial closed"), std::string::npos) << log;
    // Other interactions may be posted as well, so one matching request is enough. It is compared
    // as parsed JSON, where the order of keys does not matter, but an extra or missing field does.
    // The type 4 is that of the ad offered above.
    bool shown = false;
    for (const auto& request : backend.received("/api/ads/interact")) {
        shown |= nlohmann::json::parse(request.body) ==
                 nlohmann::json{{"campId", "camp-e2e"}, {"act", 1}, {"type", 4}};
    }
    EXPECT_TRUE(shown);
    auto picture = engine::ReadFile(shot);
    ASSERT_TRUE(picture);
    // This goes only as far as the file being recognised as an image; what the picture shows is
    // not compared.
    EXPECT_TRUE(engine::ProbeImage(*picture));
}

// The scenario shipped for a person running the samples, read as the test
// backend program reads it.
nlohmann::json SamplesScenario() {
    auto text =
        engine::ReadFile(std::filesystem::path(TARNVALE_FIXTURES_DIR) / "backend" / "samples.json");
    // A missing file gives a JSON null, which leaves the outcome to LoadScenario; text that is no
    // JSON throws.
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

std::filesystem::path WriteHostsOverlay(const TempDir& dir, const nlohmann::json& scenario,
                                        const std::string& baseUrl) {
    // Starting from the shipped settings saves this helper from repeating the list of hosts that
    // the interstitial test spells out.
    auto settings = engine::ReadFile(std::filesystem::path(TARNVALE_ASSETS_DIR) / "settings.json");
    const auto path = dir.path() / "settings.json";
    engine::WriteFileAtomic(
        path,
        testing_support::HostsOverlay(nlohmann::json::parse(*settings), scenario, baseUrl).dump());
    return path;
}

// One run of a demo scene against the shipped scenario: a generous wait for
// the configuration and the login, then `steps`, a screenshot and the back
// button.
struct DemoRun {
    // The backend and the folder stay alive as long as the DemoRun does, so a test can still ask
    // for the received requests and the screenshot after the program has ended.
    FakeBackend backend;
    TempDir dir;
    ProgramRun run;
    std::string log;

    // The steps are pasted directly in front of the screenshot line, so they must be empty or end
    // with a line break; otherwise the last step and the screenshot would merge into one line.
    DemoRun(const std::string& scene, const std::string& steps) {
        const nlohmann::json scenario = SamplesScenario();
        std::string error;
        // A constructor cannot use ASSERT, so a scenario that fails to load is recorded with its
        // error and the run still goes ahead.
        EXPECT_TRUE(testing_support::LoadScenario(scenario, TARNVALE_FIXTURES_DIR, backend, error))
            << error;
        const auto settings = WriteHostsOverlay(dir, scenario, backend.baseUrl());
        const auto script = dir.path() / "run.txt";
        engine::WriteFileAtomic(script, "wait 20\n" + steps + "screenshot " + shot().string() +
                                            "\npress Back\nwait 2\nquit\n");
        run = RunCommand(Samples(dir, "--scene " + scene + " --settings " + settings.string() +
                                          " --script " + script.string()));
        log = engine::ReadFile(dir.path() / "run.log").value_or("");
    }
    std::filesystem::path shot() const { return dir.path() / "demo.png"; }
};

TEST(SamplesEndToEnd, EveryOtherDemoRunsOnceAgainstTheSamplesScenario) {
    struct Demo {
        const char* scene;
        const char* script;              // after a wait for the login
        std::vector<const char*> lines;  // in the log
        const char* request;             // received by the backend, or null
    };
    // Neighbouring literals without a comma join into one expected line, so the progress event is
    // a single entry written in two pieces. The lines are searched as plain text, which makes the
    // order of JSON keys and the spacing count as much as the values.
    const Demo demos[] = {
        {"ZTRSample",
         "key Escape\nkey S\nwait 2\nkey E\npress EventSample\npress JsonCheck\nkey Backspace\n"
         "key Return\nwait 5\n",
         {"Platform: ", "Duration: ", "Write AdsLog",
          // Backspace: the progress event, the active timeline event and its leaderboard.
          R"(Event Progress {"endClaimTime":638711000000000000,"endTime":638710000000000000,)"
          R"("eventType":2,"id":"sample_level7","milestones":"5|10","scoreType":"level"})",
          R"({"endClaimTime":638711000000000000,"endTime":638710000000000000,"eventType":1,)"
          R"("id":"sample_weekly","milestones":"10|20|40","scoreType":"order"})",
          R"({"isSelf":true,"score":250,"userId":"user-s","userName":"You"})"},
         "/api/user/notification/claim/sample_notification_1"},
        {"ZTRDurationSample",
         "key S\nwait 3\nkey C\nkey E\nwait 1\n",
         {"Start Quest: quest_1", "Done Quest: quest_1 - "},
         nullptr},
        {"TestEventBatch", "press Login\nwait 6\npress Send\nwait 2\n", {}, "/api/auth/sdk/login"},
        {"TestSetting", "", {"Environment: 0", "Login ZTR Success"}, nullptr},
        {"Test", "", {"deviceName: ", "processorCount: ", "systemMemorySize: "}, nullptr},
        {"LeaderBoardScene", "wait 2\n", {}, "/api/leaderboard/global"},
        {"TestNotification",
         "press btnClaim\nwait 3\n",
         {},
         "/api/user/notification/claim/sample_notification"},
        {"MailBoxLoading",
         "press ShowMailBox\nwait 3\npress MailRow_gift\nwait 2\npress buttonSubmit\nwait 3\n",
         {"A gift for you is claimed"},
         "/api/mail/use/gift"},
    };
    for (const Demo& demo : demos) {
        SCOPED_TRACE(demo.scene);
        // A new DemoRun for each row brings its own backend, data folder and log, so a line or
        // request left by an earlier demo cannot satisfy a later one.
        DemoRun run(demo.scene, demo.script);
        // A failed run ends the whole test here, while a missing line or request below is only
        // noted and the remaining checks go on.
        ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
        for (const char* line : demo.lines) {
            EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
        }
        // Rows with a null request are judged by their log lines, and rows with no lines by their
        // request.
        if (demo.request) {
            EXPECT_GE(run.backend.receivedCount(demo.request), 1u) << demo.request;
        }
        // The back button leads to the main demo.
        EXPECT_NE(run.log.find("summary scene=MainSampleScene"), std::string::npos) << run.log;
        auto picture = engine::ReadFile(run.shot());
        ASSERT_TRUE(picture);
        EXPECT_TRUE(engine::ProbeImage(*picture));
    }
}

TEST(SamplesEndToEnd, TheLeaderboardDemoSendsTheTypedScore) {
    DemoRun typed("LeaderBoardScene", "type inputScore 345\npress btnUpdateScore\nwait 5\n");
    ASSERT_EQ(typed.run.exitCode, 0) << typed.run.output;
    std::vector<nlohmann::json> scores;
    for (const auto& request : typed.backend.received("/api/leaderboard/update")) {
        scores.push_back(nlohmann::json::parse(request.body));
    }
    // Comparing whole lists demands exactly one update, and demands the score as a number: the
    // typed text 345 must not arrive as the string "345".
    const std::vector<nlohmann::json> sent = {nlohmann::json{{"score", 345}}};
    EXPECT_EQ(scores, sent);

    // Typing goes only into an input field, and the run stops at the line.
    DemoRun label("LeaderBoardScene", "type txtLeaderboard 345\n");
    EXPECT_EQ(label.run.exitCode, 2) << label.run.output;
    EXPECT_NE(label.log.find("'txtLeaderboard' takes no typing"), std::string::npos) << label.log;
    EXPECT_EQ(label.backend.receivedCount("/api/leaderboard/update"), 0u);
}

// Covers the backend as a program of its own: it writes the settings the samples start with,
// serves them, and is stopped by a signal once they have finished.
TEST(SamplesEndToEnd, TheTestBackendProgramServesTheSamplesUntilStopped) {
    TempDir dir;
    const auto overlay = dir.path() / "hosts.json";
    // The server's output goes to a file of its own. On the shared pipe it would mix with the
    // samples' output, and RunCommand would keep reading for as long as the server held the pipe
    // open.
    const auto served = dir.path() / "backend.txt";
    const auto script = dir.path() / "run.txt";
    engine::WriteFileAtomic(script, "wait 20\nquit\n");
    const std::string scenario =
        (std::filesystem::path(TARNVALE_FIXTURES_DIR) / "backend" / "samples.json").string();
    // The overlay appears once the server listens; the samples start then.
    const std::string command =
        std::string(TARNVALE_TEST_BACKEND_BINARY) + " " + scenario + " --settings-out " +
        overlay.string() + " > " + served.string() + " 2>&1 & backend=$!; " +
        "for i in $(seq 1200); do [ -f " + overlay.string() + " ] && break; sleep 0.1; done; " +
        Samples(dir, "--settings " + overlay.string() + " --script " + script.string()) +
        "; code=$?; kill -TERM $backend; wait $backend; exit $code";
    // The shell looks for the overlay up to 1200 times, 0.1 s apart, so for about two minutes. It
    // saves the samples' exit code before kill and wait, whose own results would replace it, and
    // hands it back at the end. The wait also means that the server has ended before its output
    // file is read.
    ProgramRun run = RunCommand(command);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto hosts = nlohmann::json::parse(engine::ReadFile(overlay).value_or("null"));
    const std::string base = hosts["backend_client"]["login_host"].get<std::string>();
    // Only the beginning is compared, since the test does not know the port beforehand; the full
    // address then serves as the reference for the checks that follow.
    EXPECT_TRUE(base.starts_with("http://127.0.0.1:")) << hosts;
    EXPECT_EQ(hosts["backend_client"]["ads_host"], base);
    EXPECT_EQ(hosts["ZTRSettings"]["appId"], "samples");
    // The main demo logged in and filled the ad cache from the program's server.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "adinhouse" / "promo.png"));
    const std::string said = engine::ReadFile(served).value_or("");
    EXPECT_NE(said.find("listening on " + base), std::string::npos) << said;
    EXPECT_NE(said.find("received "), std::string::npos) << said;
}

TEST(SamplesEndToEnd, AMalformedScenarioIsRefusedNamingTheRoute) {
    struct Case {
        const char* scenario;
        const char* error;
    };
    // Routes are counted from zero: in the third case the first route is whole and the second has
    // an empty list of answers, so the error must name route 1. The texts are all well-formed
    // JSON, so parsing succeeds and the refusal has to come from LoadScenario.
    const Case cases[] = {
        {R"([])", "\"routes\" list"},
        {R"({"routes":[{"path":"/a"}]})", "route 0"},
        {R"({"routes":[{"method":"GET","path":"/a"},{"method":"GET","path":"/b","answers":[]}]})",
         "route 1"},
        {R"({"routes":[{"method":"GET","path":"/a","file":"missing.bin"}]})", "cannot read"},
        {R"({"routes":[{"method":"GET","path":"/a","png":{"width":5000,"height":2}}]})",
         "width and height"},
        {R"({"routes":[{"method":"GET","path":"/a","status":"x"}]})", "route 0"},
    };
    for (const Case& c : cases) {
        // A new backend for each case keeps routes taken in before a refusal from reaching the
        // next case.
        FakeBackend backend;
        std::string error;
        EXPECT_FALSE(testing_support::LoadScenario(nlohmann::json::parse(c.scenario),
                                                   TARNVALE_FIXTURES_DIR, backend, error))
            << c.scenario;
        // A fragment is enough, so the wording around it can change without breaking the test.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.scenario << ": " << error;
    }
}

TEST(SamplesEndToEnd, TheOverlayPointsEveryHostAtTheServerAndKeepsNothingElse) {
    // The three host entries cover both a filled and an empty value, and all must be replaced. The
    // entries app_id and port must drop out of their sections, and the section "save", which has
    // no host, must vanish entirely.
    const nlohmann::json settings = {
        {"signin", {{"graph_host", ""}, {"app_id", "x"}}},
        {"backend_client", {{"login_host", "https://real"}, {"geo_lookup_host", ""}, {"port", 1}}},
        {"save", {{"key", "secret"}}}};
    const nlohmann::json scenario = {{"settings", {{"ZTRSettings", {{"appId", "${base}/app"}}}}}};
    EXPECT_EQ(testing_support::HostsOverlay(settings, scenario, "http://127.0.0.1:9"),
              (nlohmann::json{{"signin", {{"graph_host", "http://127.0.0.1:9"}}},
                              {"backend_client",
                               {{"login_host", "http://127.0.0.1:9"},
                                {"geo_lookup_host", "http://127.0.0.1:9"}}},
                              {"ZTRSettings", {{"appId", "http://127.0.0.1:9/app"}}}}));
}

}  // namespace
