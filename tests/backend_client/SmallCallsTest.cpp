/*
 * Drives the library's one-shot backend calls (gift codes, server time, version and update
 * reports, tester report, notification claims) against the fake backend and checks which callback
 * each answer leads to. Callbacks write a short text into the fixture's journal, and tests compare
 * the whole journal, so a callback that runs twice, or a second one that runs as well, fails the
 * test too. A typical test makes a core or logs in, scripts the answer, makes the call, runs
 * frames until the request has been received and answered, and then reads the journal. Where
 * several answers are tried in a loop, the journal is cleared on each pass, while the backend's
 * list of received requests keeps growing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoggedInFixture.h"
#include "backend_client/services/ServerCalls.h"
#include "backend_client/services/ValidatorGiftCode.h"
#include "backend_client/services/ZTRNotificationData.h"
#include "backend_client/services/ZTRTime.h"
#include "backend_client/session/Ticks.h"

using testing::ElementsAre;
using testing_support::LoggedInFixture;
using ZTR::ValidatorGiftCode;
using ZTR::ZTRApp;
using ZTR::ZTRTime;

namespace {

class SmallCalls : public LoggedInFixture {
protected:
    // Both callbacks capture the fixture, and they may run frames later, so a test has to wait for
    // the request before it reads the journal.
    void Redeem(const std::string& code) {
        ValidatorGiftCode::RedeemGiftCode(
            code, [this](const std::string& gift) { journal.push_back("gift(" + gift + ")"); },
            [this](const std::string& message) { journal.push_back("error(" + message + ")"); });
    }

    void AskTime() {
        ZTRTime::GetUTCTime(
            [this](ZTRTime::TimePoint time) {
                // Turning the time back into ticks lets a test compare it digit for digit with the
                // number the server sent.
                journal.push_back("time(" + std::to_string(ZTR::Ticks::FromTime(time)) + ")");
            },
            [this](const std::string& message) { journal.push_back("fail(" + message + ")"); });
    }

    // Holds one entry per callback run, in the order they ran.
    std::vector<std::string> journal;
};

// Three spaces count as blank. The caller's message and the logged one are worded differently, so
// each is checked on its own. The 0.1 s run is 6 frames (0.1 * 60, rounded), which leaves room for
// a late second callback to show up in the journal.
TEST_F(SmallCalls, ABlankGiftCodeNeverReachesTheServer) {
    LogIn();
    Redeem("   ");
    Run(0.1);
    EXPECT_THAT(journal, ElementsAre("error(giftCode is blank!!)"));
    EXPECT_TRUE(log.Contains("giftCode is null or empty!!"));
}

// One row of the table below. The name becomes the end of the test's name, so it must be unique
// and made of letters, digits or underscores; outcome is the exact journal entry expected.
struct GiftCase {
    const char* name;
    const char* answer;
    const char* outcome;
};

// GoogleTest finds this by argument lookup and prints the row's name in its output instead of
// dumping the struct.
void PrintTo(const GiftCase& c, std::ostream* out) {
    *out << c.name;
}

// SmallCalls already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class GiftAnswers : public SmallCalls, public testing::WithParamInterface<GiftCase> {};

TEST_P(GiftAnswers, OnlyCodeZeroWithAGiftRedeems) {
    const GiftCase& c = GetParam();
    LogIn();
    // A slash and a question mark have meaning inside a URL: sent raw, the part after the question
    // mark would be read as a query. The lookups below use the whole code, so it has to arrive as
    // one piece of the path.
    const std::string code = "A/B?C";
    Answer("GET", "/api/giftcode/sdk/check/" + code, c.answer);
    Redeem(code);
    ASSERT_TRUE(RunUntilRequests("/api/giftcode/sdk/check/" + code, 1));
    EXPECT_THAT(journal, ElementsAre(c.outcome));
    // The token from the login must travel with the request as a bearer token.
    EXPECT_EQ(backend.received("/api/giftcode/sdk/check/" + code).at(0).Header("Authorization"),
              "Bearer tok");
}

// Code 0 redeems when the gift is a non-empty text, and code 1 hands the server's own message to
// the caller. The other rows end in the general "Server error!": for example, code 2 is an error
// even though its result holds pack_7.
INSTANTIATE_TEST_SUITE_P(
    Table, GiftAnswers,
    testing::Values(
        GiftCase{"redeemed", R"({"code":0,"result":{"gift":"pack_7","giftType":1}})",
                 "gift(pack_7)"},
        GiftCase{"refused", R"({"code":1,"result":{"message":"This giftcode out of quota"}})",
                 "error(This giftcode out of quota)"},
        GiftCase{"emptyGift", R"({"code":0,"result":{"gift":""}})", "error(Server error!)"},
        GiftCase{"noCode", R"({"result":{"gift":"pack_7"}})", "error(Server error!)"},
        GiftCase{"otherCode", R"({"code":2,"result":{"gift":"pack_7"}})", "error(Server error!)"},
        GiftCase{"noResult", R"({"code":0})", "error(Server error!)"},
        GiftCase{"garbage", "<html>", "error(Server error!)"}),
    [](const auto& info) { return std::string(info.param.name); });

// With HTTP status 400 the error text is taken from the body's "Message" field, not from the
// result.message that a refusal with code 1 uses.
TEST_F(SmallCalls, AFailedRedeemGivesTheRequestsMessage) {
    LogIn();
    Answer("GET", "/api/giftcode/sdk/check/X", R"({"Message":"bad code"})", 400);
    Redeem("X");
    ASSERT_TRUE(RunUntilRequests("/api/giftcode/sdk/check/X", 1));
    EXPECT_THAT(journal, ElementsAre("error(bad code)"));
}

// There are three kinds of outcome. A number in range, even with blanks around it, gives a time;
// text that is not wholly a number, such as "12x", runs neither callback; a number outside the
// range runs the fail callback.
TEST_F(SmallCalls, TheServerTimeIsReadAsTicksWithoutALogin) {
    MakeCore();
    struct Case {
        const char* answer;
        std::optional<std::string> outcome;  // nothing: no callback runs
    };
    // 3155378975999999999 still fits in a signed 64-bit integer, so this row tests the range check
    // and not an overflow while parsing.
    for (const Case& c :
         {Case{" 639032040000000000\n", "time(639032040000000000)"}, Case{"soon", std::nullopt},
          Case{"", std::nullopt}, Case{"12x", std::nullopt},
          Case{"3155378975999999999", "fail(the server time is out of range)"},
          Case{"-5", "fail(the server time is out of range)"}}) {
        journal.clear();
        Answer("GET", "/api/time/utctime", c.answer);
        // RunUntilRequests compares with the total for the path since the test began. Without this
        // count the second pass would be satisfied by the first pass's request and return before
        // its own answer came.
        size_t before = backend.received("/api/time/utctime").size();
        AskTime();
        ASSERT_TRUE(RunUntilRequests("/api/time/utctime", before + 1));
        if (c.outcome) {
            EXPECT_THAT(journal, ElementsAre(*c.outcome)) << c.answer;
        } else {
            // The wait above ends with no transfer in flight, so an empty journal means the answer
            // was taken and dropped, not that it is still on its way.
            EXPECT_TRUE(journal.empty()) << c.answer;
        }
    }
}

// An exception from the caller's success handler does not escape into the frame loop; its what()
// text becomes the fail callback's message.
TEST_F(SmallCalls, AThrowingTimeHandlerReachesTheFailCallback) {
    MakeCore();
    Answer("GET", "/api/time/utctime", "639032040000000000");
    ZTRTime::GetUTCTime([](ZTRTime::TimePoint) { throw std::runtime_error("clock broke"); },
                        [this](const std::string& message) { journal.push_back(message); });
    ASSERT_TRUE(RunUntilRequests("/api/time/utctime", 1));
    EXPECT_THAT(journal, ElementsAre("clock broke"));
}

// The body decides, not the HTTP status: "0" comes with status 200 and still ends in the error
// callback, with 200 and an empty message.
TEST_F(SmallCalls, TheVersionsReportSucceedsOnlyOnOne) {
    MakeCore();
    for (auto [answer, outcome] : {std::pair{"1", "success"}, std::pair{"0", "error(200, )"}}) {
        journal.clear();
        Answer("POST", "/api/app/setSDKVersion", answer);
        size_t before = backend.received("/api/app/setSDKVersion").size();
        ZTR::SDKVersion version;
        version.ztrSdk = "1.2.4.0";
        ZTRApp::SetSDKVersion(
            version, [this] { journal.push_back("success"); },
            [this](int64_t status, const std::string& message) {
                journal.push_back("error(" + std::to_string(status) + ", " + message + ")");
            });
        ASSERT_TRUE(RunUntilRequests("/api/app/setSDKVersion", before + 1));
        EXPECT_THAT(journal, ElementsAre(outcome)) << answer;
    }
    auto sent = nlohmann::json::parse(backend.received("/api/app/setSDKVersion").at(0).body);
    EXPECT_EQ(sent["ztrSdk"], "1.2.4.0");
}

// An empty body means there is no update, an object describes one, and a body of another shape,
// here the array [3], is an error that still carries status 200.
TEST_F(SmallCalls, TheUpdateQueryTellsOfNothingOrOfTheNewVersion) {
    MakeCore();
    auto ask = [this] {
        ZTRApp::GetUpdate(
            "vi",
            [this](const ZTR::UpdateInfo& info) {
                journal.push_back("update(" + info.version + ", " +
                                  std::to_string(info.forceUpdate) + ")");
            },
            [this] { journal.push_back("nothing"); },
            [this](int64_t status, const std::string&) {
                journal.push_back("error(" + std::to_string(status) + ")");
            });
    };
    for (auto [answer, outcome] :
         {std::pair{"", "nothing"},
          std::pair{R"({"forceUpdate":1,"version":"2.0"})", "update(2.0, 1)"},
          std::pair{"[3]", "error(200)"}}) {
        journal.clear();
        Answer("POST", "/api/app/getUpdate", answer);
        size_t before = backend.received("/api/app/getUpdate").size();
        ask();
        ASSERT_TRUE(RunUntilRequests("/api/app/getUpdate", before + 1));
        EXPECT_THAT(journal, ElementsAre(outcome)) << answer;
    }
    // The caller passed only the language; the app id is the one MakeCore gave the core, and the
    // library adds its own version.
    auto body = nlohmann::json::parse(backend.received("/api/app/getUpdate").at(0).body);
    EXPECT_EQ(body["appId"], "test-app");
    EXPECT_EQ(body["lang"], "vi");
    EXPECT_EQ(body["sdkVersion"], "1.2.4.0");
}

TEST_F(SmallCalls, TheTesterReportNeverCarriesTheFacebookClientToken) {
    LogIn();
    Answer("POST", "/api/tester/check/appinfo", "1");
    ZTR::AppInfo info;
    info.SetFacebookInfo({"fb-app", "fb-secret-token"});
    ZTR::ZTRTester::SendAppInfo(info);
    ASSERT_TRUE(RunUntilRequests("/api/tester/check/appinfo", 1));
    std::string body = backend.received("/api/tester/check/appinfo").at(0).body;
    // The raw body is searched, not one JSON field, so the token would be found under whatever key
    // it was sent.
    EXPECT_EQ(body.find("fb-secret-token"), std::string::npos);
    auto json = nlohmann::json::parse(body);
    EXPECT_EQ(json["facebookInfo"]["appId"], "fb-app");
    EXPECT_EQ(json["packageName"], "com.tarnvale.merge");
}

TEST_F(SmallCalls, NotificationClaimsReadTheirAnswers) {
    using ZTR::ZTRNotificationData;
    auto onError = [this](int64_t status, const std::string& message) {
        journal.push_back("error(" + std::to_string(status) + ", " + message + ")");
    };
    auto onItem = [this](const std::optional<ZTR::NotificationDataItem>& item) {
        journal.push_back(item ? "item" : "none");
    };
    // Before the login the error arrives inside the call itself: no frame runs between the call
    // and the check. The status is 200 although no answer was received.
    ZTRNotificationData::ClaimNotificationData("n1", onItem, onError);
    EXPECT_THAT(journal, ElementsAre("error(200, ZTR is not Init)"));

    LogIn();
    // The id contains a space, and the backend is asked for the path with that space in it, so the
    // id must survive its trip through the URL unchanged.
    const std::string one = "/api/user/notification/claim/n 1";
    // An empty body gives no item, while an empty object does give one, with none of its fields
    // sent.
    for (auto [answer, outcome] : {std::pair{"", "none"}, std::pair{"{}", "item"}}) {
        journal.clear();
        Answer("GET", one, answer);
        size_t before = backend.received(one).size();
        ZTRNotificationData::ClaimNotificationData("n 1", onItem, onError);
        ASSERT_TRUE(RunUntilRequests(one, before + 1));
        EXPECT_THAT(journal, ElementsAre(outcome)) << answer;
    }

    journal.clear();
    const char* many = "/api/user/notification/claims";
    Answer("POST", many, "[{},{}]");
    ZTRNotificationData::ClaimNotificationDatas(
        {"n1", "n\"2"},
        [this](const std::vector<ZTR::NotificationDataItem>& items) {
            journal.push_back("items(" + std::to_string(items.size()) + ")");
        },
        onError);
    ASSERT_TRUE(RunUntilRequests(many, 1));
    EXPECT_THAT(journal, ElementsAre("items(2)"));
    // The quote inside the second id would break a body pasted together from strings; parsing it
    // back shows that the ids were escaped. The braces hold two plain strings, so they build a
    // JSON array and not an object.
    EXPECT_EQ(nlohmann::json::parse(backend.received(many).at(0).body),
              (nlohmann::json{"n1", "n\"2"}));

    journal.clear();
    // A single object where a list is expected must end in the error callback, not in an empty
    // list.
    Answer("POST", many, "{}");
    ZTRNotificationData::ClaimNotificationDatas(
        {"n1"},
        [this](const std::vector<ZTR::NotificationDataItem>&) { journal.push_back("items"); },
        onError);
    // This is the second request on the same path, hence 2.
    ASSERT_TRUE(RunUntilRequests(many, 2));
    ASSERT_EQ(journal.size(), 1u);
    // Only the start of the message is compared, which leaves the wording after the status free to
    // change.
    EXPECT_THAT(journal[0], testing::StartsWith("error(200, "));
}

}  // namespace
