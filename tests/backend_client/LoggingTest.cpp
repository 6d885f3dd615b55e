/*
 * Sends one JSON POST per test through a scripted transport and reads back what the core logged.
 * The tests check that personal values are masked while other fields stay readable, that switching
 * runtime logging off silences the log, and that numbers do not follow the global locale. That
 * locale is shared by the whole process, so the test that changes it puts it back before checking.
 */
#include <gtest/gtest.h>

#include <locale>

#include "BackendFixture.h"
#include "backend_client/analytics/EventItem.h"
#include "backend_client/samples/Utils.h"

using testing_support::BackendFixture;
using testing_support::FakeHttpTransport;

namespace {

// A device language that groups thousands with '.' and writes ',' for the decimal point.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The char value 3 is the group size, so a stream using this locale would print 1234567 as
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

class RequestLog : public BackendFixture {
protected:
    RequestLog() { core->SetLogRuntime(true); }

    // Sends `body` as JSON to `url` and returns what was logged.
    void Send(const std::string& url, const std::string& body) {
        ZTR::RequestInfo request(url, "POST");
        request.SetBodyRaw(std::vector<uint8_t>(body.begin(), body.end()));
        http.Script(FakeHttpTransport::Answer(200, "{}"));
        core->StartRoutine(core->SendRequest<std::string>(request, {}, {}, false));
        world.Frames(2);
    }
};

TEST_F(RequestLog, ShowsTheRequestButNeverTheTokenOrPersonalValues) {
    core->SetToken("bearer-secret-77");
    Send(
        "https://api.backend.tarnvale.example/api/user?deviceId=dev-42&lang=en&user_id=u-9",
        R"({"email":"ann@example.com","accessToken":"t-1","profile":{"userId":"u-9","valid":true},)"
        R"("items":[{"id":"i-3","level":12}],"android":"14"})");
    std::string all;
    for (auto& line : log.lines()) all += line + "\n";
    // "u-9" stands in the query and in the nested profile, so one search covers masking in both
    // places.
    for (const char* secret :
         {"bearer-secret-77", "dev-42", "u-9", "ann@example.com", "t-1", "i-3"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " leaked into:\n" << all;
    }
    EXPECT_TRUE(
        log.Contains("https://api.backend.tarnvale.example/api/"
                     "user?deviceId=***&lang=en&user_id=***: 200 send "));
    // The keys valid and android end in the letters id, so masking by that ending alone would hide
    // these values too.
    EXPECT_TRUE(log.Contains(R"("valid":true)"));
    EXPECT_TRUE(log.Contains(R"("level":12)"));
    EXPECT_TRUE(log.Contains(R"("android":"14")"));
}

TEST_F(RequestLog, NothingIsLoggedWhenRuntimeLoggingIsOff) {
    core->SetLogRuntime(false);
    Send("https://api.backend.tarnvale.example/api/user", R"({"level":1})");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(RequestLog, NumbersAreWrittenTheSameWayWhateverTheDeviceLanguage) {
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // With its two braces this is an empty JSON object of 1234 bytes, a count long enough to show
    // a grouping mark.
    std::string body(1234, ' ');
    body.front() = '{';
    body.back() = '}';
    Send("https://api.backend.tarnvale.example/api/user", body);
    ZTR::Parameter fraction("revenue", 1234.5);
    ZTR::Parameter whole("coins", int64_t{1234567});
    std::string clock = ZTR::Utils::FormatTimeSecond(7325);
    std::locale::global(previous);

    EXPECT_TRUE(log.Contains(": 200 send 1234 bytes")) << log.lines().at(0);
    EXPECT_EQ(fraction.value, "1234.5");
    EXPECT_EQ(whole.value, "1234567");
    // 7325 = 2 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(clock, "2:02:05");
}

}  // namespace
