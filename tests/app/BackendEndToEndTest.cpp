#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "FakeBackend.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "backend_client/analytics/EventSpool.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

constexpr const char* kToken = "e2e-secret-token-5d1";

// A settings file pointing every backend role at `base`.
std::filesystem::path WriteSettings(const TempDir& dir, const std::string& base) {
    nlohmann::json hosts;
    for (const char* role : {"login_host", "library_host", "development_host", "game_host",
                             "ads_host", "event_log_host", "session_time_host", "config_host"}) {
        hosts[role] = base;
    }
    auto file = dir.path() / "settings.json";
    engine::WriteFileAtomic(
        file,
        nlohmann::json{{"backend_client", hosts}, {"ZTRSettings", {{"appId", "e2e-app"}}}}.dump());
    return file;
}

struct GameRun {
    ProgramRun program;
    std::string log;
    double realSeconds = 0;
};

GameRun RunGame(const TempDir& dir, const std::string& extra) {
    auto log = dir.path() / "run.log";
    auto data = dir.path() / "data";
    auto started = std::chrono::steady_clock::now();
    GameRun run;
    run.program = RunCommand(std::string(TARNVALE_BINARY) + " --headless --seconds 40 --data-dir " +
                             data.string() + " --log-file " + log.string() + " " + extra + " 2>&1");
    run.realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.log = engine::ReadFile(log).value_or("");
    return run;
}

size_t SpooledLogins(const TempDir& dir) {
    auto folder = dir.path() / "data" / "LoginData";
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(BackendEndToEnd, TheGameFetchesItsConfigurationAndLogsInAfterABusyAnswer) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
    backend.Script("POST", "/api/auth/sdk/login", {.status = 503, .body = "busy"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                    .contentType = "application/x-msgpack"});
    TempDir dir;
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, backend.baseUrl()).string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;

    auto configs = backend.received("/api/config");
    ASSERT_EQ(configs.size(), 1u);
    std::string deviceId = engine::ReadFile(dir.path() / "data" / "device_id").value_or("?");
    EXPECT_EQ(configs[0].query, "appId=e2e-app&deviceId=" + deviceId + "&platform=1");
    auto logins = backend.received("/api/auth/sdk/login");
    ASSERT_EQ(logins.size(), 2u) << "one refused, one taken ten seconds later";
    EXPECT_EQ(FakeBackend::DecodeMessagePack(logins[1].body)[1], deviceId);
    EXPECT_NE(run.log.find("ZTR Environment: Production"), std::string::npos);
    EXPECT_EQ(run.log.find(kToken), std::string::npos);
    EXPECT_EQ(run.log.find(deviceId), std::string::npos);
    EXPECT_EQ(SpooledLogins(dir), 0u)
        << "the refused login was spooled; once logged in, the background pass forgets today's";
}

TEST(BackendEndToEnd, WithTheBackendDownTheGameEndsOnTimeWithOneSpooledLogin) {
    FakeBackend backend;
    std::string base = backend.baseUrl();
    backend.Stop();
    TempDir dir;
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, base).string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    EXPECT_LT(run.realSeconds, 30) << "refused connections do not hold the frames up";
    EXPECT_EQ(SpooledLogins(dir), 1u);
}

TEST(BackendEndToEnd, TheShippedSettingsSendNothingOffTheMachine) {
    TempDir dir;
    GameRun run = RunGame(dir, "");
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    size_t told = run.log.find("no backend host is set");
    EXPECT_NE(told, std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("no backend host is set", told + 1), std::string::npos) << "said once";
    EXPECT_EQ(run.log.find("HTTP request refused"), std::string::npos)
        << "nothing even reached the HTTP client";
    EXPECT_EQ(SpooledLogins(dir), 1u) << "the login waits in the spool";
}

// Starts the game headless on `dir` and kills it (SIGKILL) as soon as a
// finished spool file is in "EventData"; false when none came in time.
bool RunGameUntilSpooledThenKill(const TempDir& dir, const std::string& settings,
                                 const std::string& script) {
    auto data = dir.path() / "data";
    auto folder = data / "EventData";
    std::vector<std::string> args = {
        TARNVALE_BINARY, "--headless",  "--seconds",  "600",
        "--data-dir",    data.string(), "--settings", settings,
        "--script",      script,        "--log-file", (dir.path() / "kill.log").string()};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::set<std::string> before;
    if (std::filesystem::exists(folder)) {
        for (auto& entry : std::filesystem::directory_iterator(folder)) {
            before.insert(entry.path().filename().string());
        }
    }
    pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool spooled = false;
    // Another process's progress is watched here, so this waits in real time.
    while (!spooled && std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        for (auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const auto name = entry.path().filename().string();
            if (entry.path().extension() == ".jsonl" && !before.count(name)) spooled = true;
        }
        if (!spooled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return spooled;
}

// Every event in the spool's finished files and in the whole lines of what a
// kill left unfinished, as "name/n"; fails on a line that is no event in a
// finished file and on an event spooled twice.
std::multiset<std::string> SpooledEvents(const TempDir& dir) {
    std::multiset<std::string> events;
    for (auto& entry : std::filesystem::directory_iterator(dir.path() / "data" / "EventData")) {
        const bool finished = entry.path().extension() == ".jsonl";
        std::string text = engine::ReadFile(entry.path()).value_or("");
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                EXPECT_FALSE(finished) << entry.path() << " ends in a cut line";
                break;
            }
            try {
                auto item = ZTR::ParseEventLine(text.substr(start, end - start));
                if (item) events.insert(item->eventName + "/" + item->parameters.at(0)->value);
            } catch (const std::exception&) {
                ADD_FAILURE() << entry.path() << " holds a line that is no event";
            }
            start = end + 1;
        }
    }
    return events;
}

TEST(BackendEndToEnd, SpoolFilesStayWholeThroughKillsAndEachEventIsDeliveredOnce) {
    FakeBackend backend;
    backend.Script("POST", "/api/auth/sdk/login", {.status = 503, .body = "busy"});
    TempDir dir;
    const std::string settings = WriteSettings(dir, backend.baseUrl()).string();
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        auto script = dir.path() / "queue.txt";
        ASSERT_TRUE(
            engine::WriteFileAtomic(script, "queue-events 2000 run" + std::to_string(run) + "\n"));
        ASSERT_TRUE(RunGameUntilSpooledThenKill(dir, settings, script.string()));
    }
    std::multiset<std::string> spooled = SpooledEvents(dir);
    ASSERT_FALSE(spooled.empty());
    for (const auto& event : spooled) ASSERT_EQ(spooled.count(event), 1u) << event;

    backend.Replace("POST", "/api/auth/sdk/login",
                    {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                     .contentType = "application/x-msgpack"});
    backend.Replace("POST", "/api/analytic/log/event/batch", {.status = 200});
    GameRun run = RunGame(dir, "--settings " + settings);
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    std::multiset<std::string> delivered;
    for (const auto& batch : backend.received("/api/analytic/log/event/batch")) {
        for (const auto& event : FakeBackend::DecodeMessagePack(batch.body)) {
            delivered.insert(event[0].get<std::string>() + "/" + event[1][0][1].get<std::string>());
        }
    }
    for (const auto& event : spooled) EXPECT_EQ(delivered.count(event), 1u) << event;
    EXPECT_EQ(delivered.size(), spooled.size());
}

// The coins of the run's closing summary line, or -1.
int SummaryCoins(const std::string& log) {
    const size_t at = log.rfind(" coins=");
    return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + 7);
}

TEST(BackendEndToEnd, TheMailBoxClaimsEachRewardOnceGrantsItAndDeletesTheUsedMails) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                    .contentType = "application/x-msgpack"});
    auto mail = [](const std::string& id, int type, const std::string& reward) {
        return nlohmann::json{{"id", id},     {"title", "Gift " + id}, {"body", "For you"},
                              {"type", type}, {"reward", reward},      {"createdAt", 0}};
    };
    const std::string coins30 = R"([{"Key":"Coin","Value":"30"}])";
    const std::string coins45 = R"([{"Key":"Coin","Value":"45"}])";
    backend.Script("GET", "/api/mail/all",
                   {.body = nlohmann::json::array(
                                {mail("r1", 2, coins30), mail("r2", 2, coins45), mail("n1", 1, "")})
                                .dump()});
    for (const char* path : {"/api/mail/read/r1", "/api/mail/use/r1", "/api/mail/use/r2"}) {
        backend.Script("GET", path, {.body = "1"});
    }
    backend.Script("POST", "/api/mail/delete", {.body = "1"});
    backend.Script("GET", "/api/mail/mailnumber", {.body = R"({"Total":1})"});
    TempDir dir;
    auto script = dir.path() / "mail.txt";
    const auto list = dir.path() / "mail_list.png";
    const auto opened = dir.path() / "mail_reward.png";
    // Generous waits: each step's requests finish long before the next.
    ASSERT_TRUE(engine::WriteFileAtomic(
        script, "wait 10\nopen-mail-box\nwait 4\nscreenshot " + list.string() +
                    "\npress MailRow_r1\nwait 4\nscreenshot " + opened.string() +
                    "\npress buttonSubmit\nwait 4\n"
                    "press buttonClose\nwait 3\npress buttonClaimAll\nwait 4\n"
                    "press buttonDeleteRead\nwait 4\npress buttonClose\nwait 4\nquit\n"));
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, backend.baseUrl()).string() +
                                   " --script " + script.string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    EXPECT_TRUE(std::filesystem::file_size(list) > 0);
    EXPECT_TRUE(std::filesystem::file_size(opened) > 0);
    EXPECT_EQ(backend.received("/api/mail/use/r1").size(), 1u);
    EXPECT_EQ(backend.received("/api/mail/use/r2").size(), 1u);
    EXPECT_EQ(SummaryCoins(run.log), 110 + 30 + 45) << run.log;
    auto deletes = backend.received("/api/mail/delete");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(deletes[0].body), nlohmann::json::array({"r1", "r2"}));
    EXPECT_GE(backend.received("/api/mail/mailnumber").size(), 1u) << "the badge was refreshed";
}

}  // namespace
