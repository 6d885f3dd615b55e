/*
 * Runs the login from Init to its effects against a fake backend: the packed body, what an answer
 * does to the session, retries and relogins, the spool file, the country lookup and the calls that
 * follow a success. Most tests script the answers and stored preferences, make a core, call Init
 * and then advance the world with Run or RunUntilRequests before comparing the received requests
 * with the core's state. Scripting has to come first, because the first attempt can go out while
 * Init is still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "SessionFixture.h"
#include "backend_client/transport/DomainHelper.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::FixedDeviceCore;
using testing_support::LoginAnswer;
using testing_support::SessionFixture;
using ZTR::ZTRCoreBase;

namespace {

constexpr const char* kLogin = "/api/auth/sdk/login";
// A tick is 100 nanoseconds, so offsets in seconds are multiplied by this before they are added to
// tick times.
constexpr int64_t kTicksPerSecond = 10'000'000;

std::filesystem::path SpoolFolder(const std::filesystem::path& data) {
    return data / "LoginData";
}

// The folder may not exist before the first login is spooled, and a directory iterator would throw
// on it, so that case counts as zero files.
size_t FileCount(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

// --- the body as the backend reads it ---

struct OffsetCase {
    int offsetSeconds;
    const char* utcOffset;
};

void PrintTo(const OffsetCase& c, std::ostream* out) {
    *out << "utcOffset " << c.utcOffset;
}

// The device clock always starts at 10:00 local time; the parameter sets how far that is from UTC.
class LoginBody : public SessionFixture, public testing::WithParamInterface<OffsetCase> {
protected:
    LoginBody() : SessionFixture("2026-01-05T10:00:00", GetParam().offsetSeconds) {}
};

// The body is an array without field names, so a position is all that identifies a value.
// Inserting or removing a field shifts the ones after it and changes what the backend reads.
TEST_P(LoginBody, IsAnArrayOfEighteenWithTheOffsetsWholeHours) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    // With a stored code no lookup is made, so these runs do not depend on the country service.
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    core->SetUserClassify("whale");
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));

    auto request = backend.received(kLogin).at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-msgpack");
    nlohmann::json body = FakeBackend::DecodeMessagePack(request.body);
    ASSERT_TRUE(body.is_array());
    ASSERT_EQ(body.size(), 18u);
    EXPECT_EQ(body[0], "test-app");
    EXPECT_EQ(body[1], "device-0001");
    EXPECT_EQ(body[2], "1.0.0");
    EXPECT_EQ(body[3], 1);
    EXPECT_EQ(body[4], "com.tarnvale.merge");
    EXPECT_EQ(body[5], "1.2.4.0");
    EXPECT_EQ(body[9], "Linux");
    EXPECT_EQ(body[11], 4);
    EXPECT_EQ(body[13], "whale");
    // The constant is 10:00 on the start day in ticks. For an offset of 19800 seconds,
    // 198000000000 ticks are taken off, which gives 04:30 UTC.
    EXPECT_EQ(body[14], 639032040000000000 - int64_t{GetParam().offsetSeconds} * kTicksPerSecond)
        << "the UTC time the description was made";
    EXPECT_EQ(body[15], "VN");
    // The offset travels as text and is cut towards zero: 5.5 hours gives "5" and -3.5 hours gives
    // "-3", where rounding down would give "-4".
    EXPECT_EQ(body[17], GetParam().utcOffset);
    EXPECT_TRUE(core->IsLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(Offsets, LoginBody,
                         testing::Values(OffsetCase{5 * 3600 + 1800, "5"},
                                         OffsetCase{-(3 * 3600 + 1800), "-3"}, OffsetCase{0, "0"}));

// --- what an answer does ---

struct AnswerCase {
    // The defaults describe a plain successful login, so a row names just what differs from that,
    // on the answer side or in the expected outcome.
    const char* name;
    std::string body = "";  // "" = a login answer built from the fields below
    std::string token = "tok-1";
    int64_t serverAheadSeconds = 0;
    bool zeroUtcTime = false;
    nlohmann::json rest = nlohmann::json::array();  // the fields after userId
    double delaySeconds = 0;
    FakeBackend::Delivery delivery = FakeBackend::Delivery::Whole;
    bool loggedIn = true;
    std::string storedToken = "tok-1";
    // The expected process-wide LogBatchSize. The first field after the user id sets it, but a
    // zero there leaves it at 10.
    int batchSize = 10;
    bool spooled = false;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class AnswerTable : public SessionFixture, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTable, SetsTheSessionOrAsksAgainInTenSeconds) {
    const AnswerCase& c = GetParam();
    // The table is built before any fixture exists and so cannot hold the device time. A row gives
    // a distance in seconds, and the current ticks are added here.
    int64_t utc = c.zeroUtcTime ? 0 : DeviceTicks() + c.serverAheadSeconds * kTicksPerSecond;
    std::string body = c.body.empty() ? LoginAnswer(c.token, utc, c.rest) : c.body;
    backend.Script("POST", kLogin,
                   {.status = 200,
                    .body = body,
                    .contentType = "application/x-msgpack",
                    .delaySeconds = c.delaySeconds,
                    .delivery = c.delivery});
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    core->SetLogRuntime(true);
    // One second is shorter than the 2.5 second delay of the slow row, so that answer comes too
    // late.
    core->SetRequestTimeOut(1);
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1, 200));

    EXPECT_EQ(core->IsLoggedIn(), c.loggedIn);
    EXPECT_EQ(core->GetAccessToken(), c.loggedIn ? c.storedToken : "");
    // The server time is checked as a distance from the device clock, with one second of slack for
    // the time that passes meanwhile. A failed login must leave the distance at 0.
    auto ahead = std::chrono::duration_cast<std::chrono::seconds>(core->GetServerUtcTime() -
                                                                  world.clock().UtcNow());
    EXPECT_NEAR(static_cast<double>(ahead.count()), c.loggedIn ? c.serverAheadSeconds : 0, 1);
    EXPECT_EQ(ZTR::Utilities::Constants::LogBatchSize, c.batchSize);
    // In this table a file is left where the answer was dropped, cut or late. A whole answer
    // without a usable token is retried but not spooled.
    EXPECT_EQ(FileCount(SpoolFolder(world.dataDir())), c.spooled ? 1u : 0u);
    EXPECT_FALSE(core->GetInstallDate().has_value());

    // The two runs enclose the ten-second delay: after 8 seconds there must be no second attempt,
    // after 11 there must be one if the login failed.
    Run(8);
    EXPECT_EQ(backend.received(kLogin).size(), 1u);
    Run(3);
    EXPECT_EQ(backend.received(kLogin).size(), c.loggedIn ? 1u : 2u)
        << "a failed attempt is made again ten seconds later";
    // Runtime logging is on in this test, so these checks also cover the lines logged for the
    // login request itself.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("device-0001"), std::string::npos) << line;
        EXPECT_EQ(line.find(c.storedToken), std::string::npos) << line;
    }
}

// Rows with a body of their own bypass token and the time fields, so their expected values must be
// set to match that body.
const AnswerCase kAnswerCases[] = {
    {.name = "TokenSpacesAreRemoved", .token = " tok -1 ", .storedToken = "tok-1"},
    {.name = "ServerClockNinetySecondsAhead", .serverAheadSeconds = 90},
    {.name = "ZeroUtcTimeLeavesTheClockAlone", .zeroUtcTime = true},
    {.name = "CenturyOffUtcTimeLeavesTheClockAlone", .body = LoginAnswer("tok-1", 1)},
    {.name = "BatchSizeZeroKeepsTen", .rest = {0, 0, 0, false, false, false, 0}},
    {.name = "BatchSizeTwentyFiveIsTaken", .rest = {25}, .batchSize = 25},
    {.name = "NilAnswerCountsAsNoToken",
     .body = FakeBackend::EncodeMessagePack(nullptr),
     .loggedIn = false},
    {.name = "GarbageAnswerCountsAsNoToken", .body = "\xc1\xc1", .loggedIn = false},
    {.name = "EmptyTokenIsNoLogin", .token = "", .loggedIn = false},
    {.name = "ControlCharacterInTheTokenIsNoLogin", .token = "tok\x01-1", .loggedIn = false},
    {.name = "DroppedConnectionIsSpooledAndRetried",
     .body = FakeBackend::EncodeMessagePack({"tok-1", 0, "u"}),
     .delivery = FakeBackend::Delivery::Dropped,
     .loggedIn = false,
     .spooled = true},
    {.name = "CutAnswerIsSpooledAndRetried",
     .body = FakeBackend::EncodeMessagePack({"tok-1", 0, "user-with-a-long-id-to-cut"}),
     .delivery = FakeBackend::Delivery::CutBody,
     .loggedIn = false,
     .spooled = true},
    {.name = "SlowerThanTheTimeOutIsSpooledAndRetried",
     .delaySeconds = 2.5,
     .loggedIn = false,
     .spooled = true},
};

// The row name becomes part of the test name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerTable, testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- budget, retries and the spool ---

using Login = SessionFixture;

// The budget counts all attempts, including the first. A fourth would fall at about 30 seconds,
// well inside the 45 seconds watched, so three recorded times prove that the core has stopped.
TEST_F(Login, ThreeAttemptsTenSecondsApartAgainstABusyServerLeaveOneSpoolFile) {
    ScriptLogin(503, "busy");
    auto* core = MakeCore();
    core->SetLoginRetry(3);
    core->Init();
    // Counted from zero: the first attempt can reach the server while Init is
    // still running, before any frame.
    std::vector<double> times;
    // Stepping one frame at a time and noting newly received logins dates each attempt to within
    // about a sixtieth of a second.
    size_t seen = 0;
    for (int i = 0; i < 60 * 45; ++i) {
        Run(1.0 / 60);
        for (; seen < backend.received(kLogin).size(); ++seen) times.push_back(world.app().time());
    }
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 10, 0.5);
    EXPECT_NEAR(times[2] - times[1], 10, 0.5);
    EXPECT_FALSE(core->IsLoggedIn());

    auto folder = SpoolFolder(world.dataDir());
    ASSERT_EQ(FileCount(folder), 1u);
    auto written = engine::ReadFile(folder / "2026-01-05.jsonl");
    auto expected = engine::ReadFile(std::filesystem::path(TARNVALE_FIXTURES_DIR) / "login_spool" /
                                     "2026-01-05.jsonl");
    ASSERT_TRUE(written && expected);
    // The whole text is compared, so renaming, reordering or adding a spooled field fails here
    // until the fixture is changed with it.
    EXPECT_EQ(*written, *expected);
}

// Position 1 holds the device id. Without an argument to Init it is the device's own, as the body
// test shows.
TEST_F(Login, AnIdGivenByTheGameReplacesTheDevicesOwn) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    engine::Prefs().SetString("CountryCode", "VN");
    engine::Prefs().SetString("ztr_install_channel", "store-7");
    auto* core = MakeCore();
    core->Init("given-id");
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    auto body = FakeBackend::DecodeMessagePack(backend.received(kLogin)[0].body);
    EXPECT_EQ(body[1], "given-id");
    EXPECT_EQ(body[16], "store-7") << "the install channel is stamped at Init";
}

TEST_F(Login, ABackendThatComesBackIsLoggedIntoAtTheNextRetry) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    engine::Prefs().SetString("CountryCode", "VN");
    // The server is stopped before Init, so the first attempt fails without being recorded; it
    // still leaves a spool file.
    backend.Stop();
    auto* core = MakeCore();
    core->Init();
    Run(1);
    EXPECT_FALSE(core->IsLoggedIn());
    EXPECT_EQ(FileCount(SpoolFolder(world.dataDir())), 1u);
    backend.Restart();
    // Together with the first second this makes 10.5 seconds, enough for one retry and too short
    // for a second.
    Run(9.5);
    EXPECT_TRUE(core->IsLoggedIn());
    EXPECT_EQ(backend.received(kLogin).size(), 1u) << "the first attempt found the port closed";
}

// Unlike a 503, a 500 ends the retries at once. The 401 answers that follow would otherwise ask
// for a new login, yet they must not restart the attempts; calling Init again does.
TEST_F(Login, AServerErrorStopsTheAttemptsAlsoAfterRefusedTokensUntilInit) {
    ScriptLogin(500, "");
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    backend.Script("GET", "/api/mail/all", {.status = 401});
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    core->Init();
    // Twelve seconds is longer than the retry delay, so a retry still pending would show up in the
    // count.
    Run(12);
    EXPECT_EQ(backend.received(kLogin).size(), 1u);
    for (int i = 0; i < 2; ++i) {
        core->StartRoutine(core->SendRequest<std::string>(
            ZTR::RequestInfo(
                ZTR::DomainHelper::FormatUrl(ZTR::DomainHelper::domainGame, "/api/mail/all"),
                "GET"),
            {}, {}, false));
        Run(12);
    }
    EXPECT_EQ(backend.received("/api/mail/all").size(), 2u);
    EXPECT_EQ(backend.received(kLogin).size(), 1u) << "no attempt after a 500";

    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 2));
    EXPECT_TRUE(core->IsLoggedIn());
}

// With a budget of 2, the first login and three relogins make four in all. That works only if each
// success restores the budget; without it the third login would be the last straw.
TEST_F(Login, ASuccessRefillsTheBudgetSoRefusedTokensNeverLeaveTheRunLoggedOut) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    backend.Script("GET", "/api/mail/all", {.status = 401});
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    core->SetLoginRetry(2);
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    for (size_t i = 1; i <= 3; ++i) {
        core->StartRoutine(core->SendRequest<std::string>(
            ZTR::RequestInfo(
                ZTR::DomainHelper::FormatUrl(ZTR::DomainHelper::domainGame, "/api/mail/all"),
                "GET"),
            {}, {}, true));
        // The count includes the login made at Init, so relogin number i is request number 1 + i.
        ASSERT_TRUE(RunUntilRequests(kLogin, 1 + i)) << "relogin " << i;
        EXPECT_TRUE(core->IsLoggedIn());
    }
}

// Both sends are refused one second apart. The first refusal causes a relogin, and the second
// falls within five seconds of it and must not cause another. The two Init calls account for the
// other two logins.
TEST_F(Login, RefusedTokensOnTheTaskPathWithinFiveSecondsMakeOneRelogin) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    backend.Script("POST", "/api/analytic/log/event/batch", {.status = 401});
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    core->Init();
    core->Init();  // a second run start serves the flag with the same routine
    ASSERT_TRUE(RunUntilRequests(kLogin, 2));
    std::vector<std::shared_ptr<engine::AsyncResult<ZTR::SendResult>>> sends;
    for (int i = 0; i < 2; ++i) {
        ZTR::RequestInfo request(ZTR::DomainHelper::GetLogEventUrl(), "POST");
        request.SetBodyRaw({1, 2, 3});
        sends.push_back(core->SendRequestAsync(request, {}, true));
        Run(1);
    }
    Run(3);
    // One request per send: a refused batch is not posted again after the relogin.
    EXPECT_EQ(backend.received("/api/analytic/log/event/batch").size(), 2u);
    EXPECT_EQ(backend.received(kLogin).size(), 3u) << "two starts and one relogin";
    EXPECT_FALSE(core->shouldRelogin());
    EXPECT_TRUE(core->IsLoggedIn());
}

// The waits double from one second, so relogins fall at 0, 1, 3 and 7 seconds. Polling every tenth
// of a second without a wait would make about 80 in the same time.
TEST_F(Login, FailedReloginsBackOffInsteadOfPostingEveryTenthOfASecond) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    backend.Script("POST", "/api/analytic/log/event/batch", {.status = 401});
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    // Scripted after the first success, so the run starts logged in and the relogins are what
    // fails.
    ScriptLogin(503, "busy", true);
    ZTR::RequestInfo request(ZTR::DomainHelper::GetLogEventUrl(), "POST");
    auto send = core->SendRequestAsync(request, {}, true);
    Run(8);
    // Relogins at about 0, 1, 3 and 7 seconds.
    size_t relogins = backend.received(kLogin).size() - 1;
    EXPECT_GE(relogins, 3u);
    EXPECT_LE(relogins, 5u);
    // The flag stays set until a relogin succeeds, which keeps the attempts going.
    EXPECT_TRUE(core->shouldRelogin());
}

// Plays two runs of the application on the same stored preferences. The backend keeps its record
// across the restart, so the second run's login is entry 1 and the lookup count must stay at 1.
TEST_F(Login, TheCountryIsLookedUpOnAFirstStartOnly) {
    PointHostsAt(backend.baseUrl(), backend.baseUrl());
    backend.Script("GET", "/json", {.body = R"({"country":"VN","city":"Hanoi"})"});
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    auto* core = MakeCore();
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    EXPECT_EQ(backend.received("/json").size(), 1u);
    EXPECT_EQ(backend.received("/json")[0].Header("Authorization"), std::nullopt);
    EXPECT_EQ(FakeBackend::DecodeMessagePack(backend.received(kLogin)[0].body)[15], "VN");
    world.app().NotifyQuit();

    world.Restart();
    sceneOpen = false;
    // The hosts are pointed at the fake backend again for the second run, before the new core is
    // made and can send.
    PointHostsAt(backend.baseUrl(), backend.baseUrl());
    core = MakeCore();
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 2));
    EXPECT_EQ(backend.received("/json").size(), 1u) << "the stored code is used";
    EXPECT_EQ(FakeBackend::DecodeMessagePack(backend.received(kLogin)[1].body)[15], "VN");
}

// The lookup comes before the login but must not block it: after an error the login goes out with
// an empty string in the country position.
TEST_F(Login, AFailedCountryLookupLogsInWithAnEmptyCode) {
    PointHostsAt(backend.baseUrl(), backend.baseUrl());
    backend.Script("GET", "/json", {.status = 503, .body = "busy"});
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    auto* core = MakeCore();
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    EXPECT_TRUE(log.Contains("GetCountryCode Error: "));
    EXPECT_EQ(FakeBackend::DecodeMessagePack(backend.received(kLogin)[0].body)[15], "");
    EXPECT_TRUE(core->IsLoggedIn());
}

// The answer's extra fields turn on the tester, new user and tracking flags and give the install
// date in ticks. The tester flag is what brings the extra appinfo call.
TEST_F(Login, SuccessReportsVersionsEvenWhenASubscriberThrowsAndTestersSendTheirSetUp) {
    ScriptLogin(200,
                LoginAnswer("tok", DeviceTicks(), {0, 0, 0, true, true, true, 639032040000000000}));
    engine::Prefs().SetString("CountryCode", "VN");
    int successes = 0;
    // Added before the counting handler, so the count reaches 1 only if the exception is contained
    // and the remaining handlers still run.
    int a = ZTRCoreBase::OnLoginSuccess.Add([] { throw std::runtime_error("subscriber boom"); });
    int b = ZTRCoreBase::OnLoginSuccess.Add([&] { ++successes; });
    auto* core = MakeCore();
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    // The handlers are static and outlive the core, and one refers to a local variable, so they
    // have to be removed before the test ends.
    ZTRCoreBase::OnLoginSuccess.Remove(a);
    ZTRCoreBase::OnLoginSuccess.Remove(b);

    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(core->IsTest());
    EXPECT_TRUE(core->IsNewUser());
    EXPECT_TRUE(core->IsAllowTracking());
    EXPECT_EQ(core->UserId(), "user-7");
    ASSERT_TRUE(core->GetInstallDate());
    EXPECT_EQ(*core->GetInstallDate(), ZTR::Ticks::ToTime(639032040000000000));
    ASSERT_TRUE(RunUntilRequests("/api/app/setSDKVersion", 1));
    ASSERT_TRUE(RunUntilRequests("/api/tester/check/appinfo", 1));
    // Leaves time for a duplicate report to arrive before the counts are checked.
    Run(0.5);
    auto versions = backend.received("/api/app/setSDKVersion");
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(versions[0].body)["ztrSdk"], "1.2.4.0");
    EXPECT_EQ(backend.received("/api/tester/check/appinfo").size(), 1u);
}

// The id is asked for every 30 seconds until a non-empty one is given. The callback is stored and
// answered by hand, so the test decides when the id becomes known.
TEST_F(Login, TheAttributionIdIsHandedOverOnceLoggedInAndRetriedWhileUnknown) {
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    engine::Prefs().SetString("CountryCode", "VN");
    auto* core = MakeCore();
    std::function<void(std::string)> answer;
    core->SetFunctionGetAdjustId(
        [&](std::function<void(std::string)> callback) { answer = std::move(callback); });
    Run(31);
    ASSERT_TRUE(answer) << "asked after 30 s";
    answer("");  // not known yet: asked again 30 s later
    // Cleared so that the next check passes only if the core has asked again.
    answer = nullptr;
    core->Init();
    ASSERT_TRUE(RunUntilRequests(kLogin, 1));
    Run(31);
    ASSERT_TRUE(answer);
    answer("adid-1");
    ASSERT_TRUE(RunUntilRequests("/api/user/set", 1));
    Run(0.5);
    ASSERT_EQ(backend.received("/api/user/set").size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(backend.received("/api/user/set")[0].body),
              (nlohmann::json{{"ztrid", "adid-1"}}));
    EXPECT_EQ(core->GetZTRId(), "adid-1");
}

// Uses the form that returns the id directly. Asking every 30 seconds would give three calls in
// 100 seconds; one call shows that a known id ends the asking even though it could not be sent.
TEST_F(Login, AKnownAttributionIdWhileLoggedOutSendsNothingAndDoesNotRetry) {
    auto* core = MakeCore();
    int asked = 0;
    core->SetFunctionGetAdjustId([&] {
        ++asked;
        return std::string("adid-1");
    });
    Run(100);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(backend.received("/api/user/set").empty());
}

// A time scale of 0 freezes game time, so a counter driven by it would stay at 0. Whole seconds
// are counted: 0.9 gives 0, and 0.9 + 2.2 = 3.1 gives 3.
TEST_F(Login, TheSecondCounterCountsRealSecondsFromTheWake) {
    auto* core = MakeCore();
    world.app().SetTimeScale(0);
    Run(0.9);
    EXPECT_EQ(core->TimeCount(), 0);
    Run(2.2);
    EXPECT_EQ(core->TimeCount(), 3);
}

}  // namespace
