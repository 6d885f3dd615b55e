/*
 * Plays the built game as a separate process against FakeBackend, which gives scripted answers and
 * keeps the requests it received, then compares those requests with the game's log and the files
 * in its data folder. Answers are set up first, WriteSettings points the game at the server, and
 * RunGame plays a bounded run and returns its output and log. The "data" folder inside a TempDir
 * outlives a run, so spooled logins, spooled events and the device id pass from one run to the
 * next on the same directory. RunGameUntilSpooledThenKill is the exception to a normal ending: it
 * stops the game abruptly so that the spool left on disk can be examined and later delivered.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FakeBackend.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "backend_client/analytics/EventSpool.h"
#include "backend_client/session/Ticks.h"
#include "engine/Clock.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

// The token the scripted login hands out. It is a distinctive text because a test searches the log
// for it and must not find it.
constexpr const char* kToken = "e2e-secret-token-5d1";

// A settings file pointing every backend role at `base`.
std::filesystem::path WriteSettings(const TempDir& dir, const std::string& base) {
    nlohmann::json hosts;
    // All roles share one address, so a single fake server sees the whole traffic and the tests
    // tell requests apart by path.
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

// One finished run: the merged console output with the exit code, the separate log file, and the
// time it really took, which is not the game time given by --seconds.
struct GameRun {
    ProgramRun program;
    std::string log;
    double realSeconds = 0;
};

// Runs the game for at most 40 seconds of its own time. `extra` goes into the shell command as it
// stands, so it holds whole options separated by spaces. The log lies beside the data folder, not
// in it, and is replaced by empty text when it cannot be read.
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

// Logins still waiting to be sent, counted as entries of the spool folder. A folder that was never
// created counts as 0.
size_t SpooledLogins(const TempDir& dir) {
    auto folder = dir.path() / "data" / "LoginData";
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(BackendEndToEnd, TheGameFetchesItsConfigurationAndLogsInAfterABusyAnswer) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
    // The two login answers are given in the order they are scripted: first busy, then accepted.
    backend.Script("POST", "/api/auth/sdk/login", {.status = 503, .body = "busy"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                    .contentType = "application/x-msgpack"});
    TempDir dir;
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, backend.baseUrl()).string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;

    auto configs = backend.received("/api/config");
    ASSERT_EQ(configs.size(), 1u);
    // The game makes up its own device id, so the test reads it from the data folder. If the file
    // is missing, "?" makes the comparison of the query fail.
    std::string deviceId = engine::ReadFile(dir.path() / "data" / "device_id").value_or("?");
    EXPECT_EQ(configs[0].query, "appId=e2e-app&deviceId=" + deviceId + "&platform=1");
    auto logins = backend.received("/api/auth/sdk/login");
    ASSERT_EQ(logins.size(), 2u) << "one refused, one taken ten seconds later";
    // The login body is a MessagePack array, with the device id at index 1.
    EXPECT_EQ(FakeBackend::DecodeMessagePack(logins[1].body)[1], deviceId);
    EXPECT_NE(run.log.find("ZTR Environment: Production"), std::string::npos);
    // Neither the token nor the device id may appear in the log, even though both were in use
    // during this run.
    EXPECT_EQ(run.log.find(kToken), std::string::npos);
    EXPECT_EQ(run.log.find(deviceId), std::string::npos);
    EXPECT_EQ(SpooledLogins(dir), 0u)
        << "the refused login was spooled; once logged in, the background pass forgets today's";
}

TEST(BackendEndToEnd, WithTheBackendDownTheGameEndsOnTimeWithOneSpooledLogin) {
    FakeBackend backend;
    std::string base = backend.baseUrl();
    // Starting a server and stopping it gives a well-formed address where nothing listens. The
    // address is copied beforehand, and connections to it are refused rather than left to time
    // out.
    backend.Stop();
    TempDir dir;
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, base).string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    // The limit is in real time, below the 40 game seconds: the headless game runs faster than the
    // clock on the wall, and requests that blocked its frames would use up that lead.
    EXPECT_LT(run.realSeconds, 30) << "refused connections do not hold the frames up";
    EXPECT_EQ(SpooledLogins(dir), 1u);
}

TEST(BackendEndToEnd, TheShippedSettingsSendNothingOffTheMachine) {
    TempDir dir;
    // No --settings option is given, so the game falls back on the settings it ships with.
    GameRun run = RunGame(dir, "");
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    size_t told = run.log.find("no backend host is set");
    EXPECT_NE(told, std::string::npos) << run.log;
    // The search goes on one character after the first match, so it finds a second message if
    // there is one.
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
    // The strings have to outlive `argv`, which only points into them, and `args` must not grow
    // once the pointers are taken. The long --seconds value leaves the ending to the kill.
    std::vector<std::string> args = {
        TARNVALE_BINARY, "--headless",  "--seconds",  "600",
        "--data-dir",    data.string(), "--settings", settings,
        "--script",      script,        "--log-file", (dir.path() / "kill.log").string()};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Files finished by earlier runs on this directory are noted first, so that only a new one
    // ends the wait.
    std::set<std::string> before;
    if (std::filesystem::exists(folder)) {
        for (auto& entry : std::filesystem::directory_iterator(folder)) {
            before.insert(entry.path().filename().string());
        }
    }
    // The game is started directly and not through a shell, so `child` is the game's own process
    // and the kill hits it.
    pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves without running the test program's exit
        // handlers or flushing its copied output buffers a second time.
        _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool spooled = false;
    // Another process's progress is watched here, so this waits in real time.
    while (!spooled && std::chrono::steady_clock::now() < deadline) {
        // The folder may not exist until the game first spools. With an error code the iterator is
        // then simply at its end, where the other form would throw.
        std::error_code error;
        for (auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const auto name = entry.path().filename().string();
            if (entry.path().extension() == ".jsonl" && !before.count(name)) spooled = true;
        }
        // The short pause keeps the kill close to the moment a file is finished, when the game is
        // likely still writing the next ones.
        if (!spooled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so the game gets no chance to flush or tidy its files. If it has
    // already ended, the call is harmless because the process is not yet collected.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the game is gone before the next run, or the reading of the spool, uses
    // the same folder.
    waitpid(child, &status, 0);
    return spooled;
}

// The value of a script event's "n"; nothing for the game's own events.
std::optional<std::string> ParameterN(const ZTR::EventItem& item) {
    // Entries of the list are pointers and may be null. Events without an "n" are recognised by
    // the empty result and left out of the counts.
    for (const auto& parameter : item.parameters) {
        if (parameter && parameter->name == "n") return parameter->value;
    }
    return std::nullopt;
}

// Every script event in the spool's finished files and in the whole lines of what a
// kill left unfinished, as "name/n"; fails on a line that is no event in a
// finished file and on an event spooled twice.
std::multiset<std::string> SpooledEvents(const TempDir& dir) {
    // A multiset keeps duplicates, so the caller can see an event that was spooled twice; a plain
    // set would hide it.
    std::multiset<std::string> events;
    for (auto& entry : std::filesystem::directory_iterator(dir.path() / "data" / "EventData")) {
        // The extension tells the two kinds of file apart: ".jsonl" marks a finished file, and any
        // other is taken as one the kill interrupted.
        const bool finished = entry.path().extension() == ".jsonl";
        std::string text = engine::ReadFile(entry.path()).value_or("");
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            // Text after the last line break is a cut line. From "a\nb" the loop reads "a", moves
            // to index 2, finds no further break and drops "b". That is a failure only in a
            // finished file.
            if (end == std::string::npos) {
                EXPECT_FALSE(finished) << entry.path() << " ends in a cut line";
                break;
            }
            try {
                // The parser throws on a line that is no event. Such a whole line fails the test
                // in an unfinished file as well, since a kill may only cut the last line.
                auto item = ZTR::ParseEventLine(text.substr(start, end - start));
                if (item && ParameterN(*item))
                    events.insert(item->eventName + "/" + *ParameterN(*item));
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
    // With the login refused the game cannot send its events, so they pile up on disk through all
    // three killed runs.
    backend.Script("POST", "/api/auth/sdk/login", {.status = 503, .body = "busy"});
    TempDir dir;
    const std::string settings = WriteSettings(dir, backend.baseUrl()).string();
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        auto script = dir.path() / "queue.txt";
        // The run's number is part of the queued name, so events of different runs stay distinct
        // and a count above 1 means a real duplicate.
        ASSERT_TRUE(
            engine::WriteFileAtomic(script, "queue-events 2000 run" + std::to_string(run) + "\n"));
        ASSERT_TRUE(RunGameUntilSpooledThenKill(dir, settings, script.string()));
    }
    // Read before the last run, because delivering the events empties the spool. Events lost in a
    // cut line are not in this set and are not expected later.
    std::multiset<std::string> spooled = SpooledEvents(dir);
    ASSERT_FALSE(spooled.empty());
    for (const auto& event : spooled) ASSERT_EQ(spooled.count(event), 1u) << event;

    // From here on the server accepts the login and the batches, so the next normal run can send
    // what the killed ones left.
    backend.Replace("POST", "/api/auth/sdk/login",
                    {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                     .contentType = "application/x-msgpack"});
    backend.Replace("POST", "/api/analytic/log/event/batch", {.status = 200});
    GameRun run = RunGame(dir, "--settings " + settings);
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    std::multiset<std::string> delivered;
    // A batch is an array of events, each with its name at index 0 and its [name, value]
    // parameters at index 1. Keeping only those with an "n" gives the same "name/n" form as
    // SpooledEvents, so the two sets can be compared.
    for (const auto& batch : backend.received("/api/analytic/log/event/batch")) {
        for (const auto& event : FakeBackend::DecodeMessagePack(batch.body)) {
            for (const auto& parameter : event[1]) {
                if (parameter[0] == "n") {
                    delivered.insert(event[0].get<std::string>() + "/" +
                                     parameter[1].get<std::string>());
                }
            }
        }
    }
    for (const auto& event : spooled) EXPECT_EQ(delivered.count(event), 1u) << event;
    // The loop above shows that each spooled event arrived once; equal sizes add that no other
    // script event arrived.
    EXPECT_EQ(delivered.size(), spooled.size());
}

// The coins of the run's closing summary line, or -1.
int SummaryCoins(const std::string& log) {
    // The last match is taken because the summary closes the log. The 7 is the length of "
    // coins=", and atoi stops at the first character that is no digit, so " coins=185 " gives 185.
    const size_t at = log.rfind(" coins=");
    return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + 7);
}

TEST(BackendEndToEnd, TheMailBoxClaimsEachRewardOnceGrantsItAndDeletesTheUsedMails) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                    .contentType = "application/x-msgpack"});
    // `reward` is itself JSON text inside the mail's JSON, as the two coin rewards below show; the
    // mail without a reward passes an empty text.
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
    // Only r1 is opened on its own, so only it needs an answer for being read, while both rewarded
    // mails need one for being used.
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
    // r1 is claimed from its own page and r2 by the claim-all button. One request for each shows
    // that claiming all leaves out the mail already used.
    EXPECT_EQ(backend.received("/api/mail/use/r1").size(), 1u);
    EXPECT_EQ(backend.received("/api/mail/use/r2").size(), 1u);
    // 110 coins are there without the mails, and the two rewards bring the total to 110 + 30 + 45
    // = 185. A reward granted twice would show here even if it was requested once.
    EXPECT_EQ(SummaryCoins(run.log), 110 + 30 + 45) << run.log;
    auto deletes = backend.received("/api/mail/delete");
    ASSERT_EQ(deletes.size(), 1u);
    // Only the two used mails are deleted; n1, which was never opened or claimed, stays, in line
    // with the total of 1 scripted for the mail number.
    EXPECT_EQ(nlohmann::json::parse(deletes[0].body), nlohmann::json::array({"r1", "r2"}));
    EXPECT_GE(backend.received("/api/mail/mailnumber").size(), 1u) << "the badge was refreshed";
}

}  // namespace

namespace {

// The device's UTC time in ticks when the headless game's clock starts at `local`.
int64_t DeviceStartTicks(const std::string& local) {
    // `local` is a local time, so the machine's offset is taken off to get UTC: with an offset of
    // two hours, 10:00 becomes 08:00. This agrees with the game because it inherits the test's
    // time zone.
    engine::Clock::WallTime start;
    EXPECT_TRUE(engine::ParseIsoLocalTime(local, start));
    return ZTR::Ticks::FromTime(start -
                                std::chrono::seconds(engine::SystemClock().UtcOffsetSeconds()));
}

// Each delivered event of `name` as its parameter list (name, value) in wire order.
std::vector<std::vector<std::pair<std::string, std::string>>> Delivered(const FakeBackend& backend,
                                                                        const std::string& name) {
    // The order within an event is kept, not sorted by name, because a test checks parameters by
    // their position.
    std::vector<std::vector<std::pair<std::string, std::string>>> events;
    for (const auto& batch : backend.received("/api/analytic/log/event/batch")) {
        for (const auto& event : FakeBackend::DecodeMessagePack(batch.body)) {
            if (event[0] != name) continue;
            auto& parameters = events.emplace_back();
            for (const auto& parameter : event[1]) {
                parameters.emplace_back(parameter[0].get<std::string>(),
                                        parameter[1].get<std::string>());
            }
        }
    }
    return events;
}

// The value of the first parameter called `name`, or empty text when there is none. Converting
// that empty text to a number throws, so a missing numeric parameter still fails the test.
std::string Value(const std::vector<std::pair<std::string, std::string>>& parameters,
                  const std::string& name) {
    for (const auto& [key, value] : parameters) {
        if (key == name) return value;
    }
    return "";
}

TEST(BackendEndToEnd, PlayTimeScenesAndTheSessionReachTheBackend) {
    constexpr const char* kClock = "2026-01-05T10:00:00";
    // A tick is 100 nanoseconds, so one second has ten million.
    constexpr int64_t kTicksPerSecond = 10'000'000;
    const int64_t deviceStart = DeviceStartTicks(kClock);
    FakeBackend backend;
    // A new user, play time every 10 s, and a server clock 90 s ahead.
    backend.Replace(
        "POST", "/api/auth/sdk/login",
        {.body = FakeBackend::EncodeMessagePack(
             {kToken, deviceStart + 90 * kTicksPerSecond, "user-e2e", 10, 20, 10, false, true}),
         .contentType = "application/x-msgpack"});
    backend.Replace("POST", "/api/analytic/log/event/batch", {.status = 200});
    backend.Replace("GET", "/api/analytic/log/sessiontime", {.status = 200, .body = "ok"});
    TempDir dir;
    const std::string settings = WriteSettings(dir, backend.baseUrl()).string();
    auto script = dir.path() / "session.txt";
    // 35 seconds cover the play-time marks at 10, 20 and 30. The pause ends the session's stretch
    // of play, which makes its length known before the game quits.
    ASSERT_TRUE(engine::WriteFileAtomic(script, "wait 35\npause\nresume\nquit\n"));
    const std::string extra =
        "--settings " + settings + " --clock " + kClock + " --script " + script.string();
    GameRun first = RunGame(dir, extra);
    ASSERT_EQ(first.program.exitCode, 0) << first.program.output;

    auto scenes = Delivered(backend, "counter_log");
    ASSERT_FALSE(scenes.empty()) << "the first scene's counter";
    std::vector<std::string> names;
    // Names are checked by position. The first six are fixed, the seventh (index 6) is only
    // checked for its value because its name depends on the scene, and the last two follow it.
    for (const auto& [name, value] : scenes[0]) names.push_back(name);
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"sdkVersion", "counterType", "group", "subGroup",
                                        "userType", "mainLevel"}));
    EXPECT_EQ(Value(scenes[0], "counterType"), "scene_active");
    EXPECT_EQ(scenes[0][6].second, "1") << "the scene's name counted once";
    EXPECT_EQ(names[7], "utcTime");
    EXPECT_EQ(names[8], "installChannel");

    auto played = Delivered(backend, "time_play_realtime_log");
    ASSERT_GE(played.size(), 2u);
    for (size_t k = 0; k < played.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Value(played[k], "duration"), "10");
        // Play time counts from the login, which also set the server's clock.
        const double ahead =
            static_cast<double>(std::stoll(Value(played[k], "utcTime")) - deviceStart) /
                kTicksPerSecond -
            10.0 * static_cast<double>(k + 1);
        // Worked for the first report: sent 10 s after the start and stamped by a server clock 90
        // s ahead, it lies 100 s after deviceStart, and 100 - 10 * 1 = 90. The second gives 110 -
        // 20 = 90. The 2 s of tolerance cover the time the login takes.
        EXPECT_NEAR(ahead, 90, 2);
    }

    auto sessions = backend.received("/api/analytic/log/sessiontime");
    ASSERT_GE(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].method, "GET");
    const std::string& query = sessions[0].query;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    ASSERT_EQ(query.rfind("duration=", 0), 0u) << query;
    // The 9 is the length of "duration=", and stoi stops at the "&" that follows the number. The
    // bounds leave 5 s on either side of the 35 s waited.
    const int seconds = std::stoi(query.substr(9));
    EXPECT_GE(seconds, 30) << query;
    EXPECT_LE(seconds, 40) << query;
    EXPECT_NE(query.find("&isFirstSessionTime=True"), std::string::npos) << query;

    // Same directory, same options: only the data kept from the first run can tell the game that
    // this session is not the user's first.
    GameRun second = RunGame(dir, extra);
    ASSERT_EQ(second.program.exitCode, 0) << second.program.output;
    sessions = backend.received("/api/analytic/log/sessiontime");
    ASSERT_GE(sessions.size(), 2u);
    // The server still holds the first run's requests, so the second run's session is the last in
    // the list.
    EXPECT_NE(sessions.back().query.find("&isFirstSessionTime=False"), std::string::npos)
        << sessions.back().query;
}

}  // namespace
