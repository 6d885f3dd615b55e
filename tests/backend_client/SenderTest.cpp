#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "BackendFixture.h"
#include "platform/Device.h"

using engine::HttpResponse;
using testing::ElementsAreArray;
using testing_support::BackendFixture;
using testing_support::FakeHttpTransport;

namespace {

constexpr const char* kUrl = "https://game.backend.tarnvale.example/api/mail/all?lang=en";

std::string Api(int64_t status, const std::string& message) {
    return "OnApiError(" + std::string(kUrl) + ", " + std::to_string(status) + ", " + message + ")";
}

std::string Error(int64_t status, const std::string& message) {
    return "error(" + std::to_string(status) + ", " + message + ")";
}

struct StatusCase {
    const char* name;
    std::optional<HttpResponse> answer;  // nothing: the request must not be sent
    std::vector<std::string> expected;   // the journal, in order
    bool loggedIn = true;
    bool forceAuthen = false;
    bool reachable = true;
    bool multipart = false;
    bool successThrows = false;
    bool errorThrows = false;
    bool loggedInAfter = true;
    const char* loggedError = nullptr;
};

void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.name;
}

class StatusTable : public BackendFixture, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTable, EveryOutcomeReachesTheCallerOnceWithOnApiErrorFirst) {
    const StatusCase& c = GetParam();
    if (c.answer) http.Script(*c.answer);
    if (c.loggedIn) core->SetToken("token-1");
    platform::Device::SetNetworkReachability(c.reachable ? platform::Reachability::ViaLocalArea
                                                         : platform::Reachability::NotReachable);
    std::function<void(std::string)> onSuccess = [&](std::string body) {
        journal.push_back("success(" + body + ")");
        if (c.successThrows) throw std::runtime_error("boom in success");
    };
    ZTR::ZTRCoreBase::ErrorCallback onError = [&](int64_t status, const std::string& message) {
        journal.push_back(Error(status, message));
        if (c.errorThrows) throw std::runtime_error("boom in error");
    };
    ZTR::RequestInfo request(kUrl, "GET");
    if (c.multipart) {
        engine::HttpForm form;
        form.AddField("a", "1");
        core->StartRoutine(core->SendMultiPartFormData<std::string>(form, request, c.forceAuthen,
                                                                    onSuccess, onError));
    } else {
        core->StartRoutine(
            core->SendRequest<std::string>(request, onSuccess, onError, c.forceAuthen));
    }
    world.Frames(2);

    EXPECT_THAT(journal, ElementsAreArray(c.expected));
    EXPECT_EQ(http.requests().size(), c.answer ? 1u : 0u);
    EXPECT_EQ(core->IsLoggedIn(), c.loggedInAfter);
    if (c.loggedError) {
        EXPECT_TRUE(log.Contains(c.loggedError)) << c.loggedError;
    }
    EXPECT_EQ(log.Contains("threw: boom in success"), c.successThrows);
    EXPECT_EQ(log.Contains("threw: boom in error"), c.errorThrows);
}

HttpResponse Body(int64_t status, std::string body, std::string reason = "") {
    return FakeHttpTransport::Answer(status, std::move(body), std::move(reason));
}

const StatusCase kStatusCases[] = {
    {.name = "NoNetwork",
     .answer = std::nullopt,
     .expected = {Api(504, "Network is not available"), Error(504, "Network is not available")},
     .reachable = false},
    {.name = "NotInitialised",
     .answer = std::nullopt,
     .expected = {Api(403, "ZTR is not Init"), Error(403, "ZTR is not Init")},
     .loggedIn = false,
     .forceAuthen = true,
     .loggedInAfter = false},
    {.name = "ConnectionError",
     .answer = FakeHttpTransport::ConnectionFailure("Couldn't connect to server"),
     .expected = {Api(502, "Connection Error"), Error(502, "Connection Error")}},
    {.name = "UnauthorizedClearsTheTokenThenAsksForALogin",
     .answer = Body(401, ""),
     .expected = {Api(401, "Unauthorized"), Error(401, "Unauthorized"), "Login(logged out)"},
     .loggedInAfter = false},
    {.name = "MaintenanceWithMessage",
     .answer = Body(600, R"({"Message":"back soon"})"),
     .expected = {"OnMaintain(back soon)", Api(600, "back soon"), Error(600, "back soon")},
     .loggedInAfter = false},
    {.name = "MaintenanceWithoutMessage",
     .answer = Body(600, ""),
     .expected = {"OnMaintain()", Api(600, ""), Error(600, "")},
     .loggedInAfter = false},
    {.name = "SuccessWithoutBody",
     .answer = FakeHttpTransport::AnswerWithoutBody(200),
     .expected = {Api(200, "Server error!"), Error(200, "Server error!")}},
    {.name = "ServerMessage",
     .answer = Body(400, R"({"Message":"bad lang"})"),
     .expected = {Api(400, "bad lang"), Error(400, "bad lang")},
     .loggedError = "bad lang"},
    {.name = "BodyNotJsonGivesTheClientErrorText",
     .answer = Body(404, "<html>gone</html>", "Not Found"),
     .expected = {Api(404, "HTTP/1.1 404 Not Found"), Error(404, "HTTP/1.1 404 Not Found")},
     .loggedError = "HTTP/1.1 404 Not Found"},
    {.name = "JsonErrorWithoutMessageGivesEmptyText",
     .answer = Body(409, R"({"Code":7})"),
     .expected = {Api(409, ""), Error(409, "")}},
    {.name = "Success", .answer = Body(200, "hello"), .expected = {"success(hello)"}},
    {.name = "SuccessCallbackThrowsIsLoggedNotReportedAgain",
     .answer = Body(200, "hello"),
     .expected = {"success(hello)"},
     .successThrows = true},
    {.name = "ErrorCallbackThrowsIsLoggedNotReportedAgain",
     .answer = Body(400, R"({"Message":"x"})"),
     .expected = {Api(400, "x"), Error(400, "x")},
     .errorThrows = true},
    {.name = "MultipartNotLogged",
     .answer = std::nullopt,
     .expected = {Api(403, "Not Logged"), Error(403, "Not Logged")},
     .loggedIn = false,
     .forceAuthen = true,
     .multipart = true,
     .loggedInAfter = false},
    {.name = "MultipartConnectionErrorKeepsTheClientText",
     .answer = FakeHttpTransport::ConnectionFailure("Couldn't connect to server"),
     .expected = {Api(0, "Couldn't connect to server"), Error(0, "Couldn't connect to server")},
     .multipart = true},
    {.name = "MultipartUnauthorizedIsReported",
     .answer = Body(401, ""),
     .expected = {Api(401, "Unauthorized"), Error(401, "Unauthorized"), "Login(logged out)"},
     .multipart = true,
     .loggedInAfter = false},
    {.name = "MultipartMaintenanceIsAnOrdinaryStatus",
     .answer = Body(600, R"({"Message":"m"})"),
     .expected = {Api(600, "m"), Error(600, "m")},
     .multipart = true},
};

INSTANTIATE_TEST_SUITE_P(Senders, StatusTable, testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Senders = BackendFixture;

TEST_F(Senders, BodylessGetCarriesContentTypeAndPackageNameAndTheTokenOnlyWhenLoggedIn) {
    struct Row {
        const char* token;
        std::optional<std::string> authorization;
    };
    for (const Row& row : {Row{"", std::nullopt}, Row{"tok-9", "Bearer tok-9"}}) {
        SCOPED_TRACE(row.token);
        core->SetToken(row.token);
        http.Script(FakeHttpTransport::Answer(200, ""));
        core->StartRoutine(
            core->SendRequest<std::string>(ZTR::RequestInfo(kUrl, "GET"), {}, {}, false));
        world.Frames(2);
        const engine::HttpRequest& sent = http.requests().back();
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.url, kUrl);
        EXPECT_TRUE(sent.body.empty());
        EXPECT_EQ(sent.Header("Content-Type"), "application/json");
        EXPECT_EQ(sent.Header("PackageName"), "com.tarnvale.merge");
        EXPECT_EQ(sent.Header("Authorization"), row.authorization);
    }
}

TEST_F(Senders, TheRecordsTimeOutIsReplacedByTheCores) {
    for (int coreTimeout : {2, 9}) {
        if (coreTimeout != 2) core->SetRequestTimeOut(coreTimeout);
        http.Script(FakeHttpTransport::Answer(200, ""));
        ZTR::RequestInfo request(kUrl, "GET");
        request.SetTimeout(1);
        core->StartRoutine(core->SendRequest<std::string>(request, {}, {}, false));
        world.Frames(2);
        EXPECT_EQ(http.requests().back().timeoutSeconds, coreTimeout);
    }
}

TEST_F(Senders, ALongServerMessageReachesTheCallerWholeButTheLogCutShort) {
    const std::string message(5000, 'm');
    http.Script(Body(400, R"({"Message":")" + message + R"("})"));
    core->SetToken("token-1");
    std::string received;
    core->StartRoutine(core->SendRequest<std::string>(
        ZTR::RequestInfo(kUrl, "GET"), {},
        [&](int64_t, const std::string& text) { received = text; }, false));
    world.Frames(2);
    EXPECT_EQ(received, message);
    EXPECT_TRUE(log.Contains(std::string(120, 'm') + "... (5000 bytes)"));
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 400u) << line;
}

}  // namespace
