/*
 * Exercises the core's one-shot send against a scripted transport, without a real network. A
 * helper posts one request, runs frames until the result is ready and returns it, while a counter
 * and a list record which of the two callbacks ran. Each test sets the token, the scripted answer
 * and, where it matters, the reachability before it sends, then compares result, callbacks,
 * requests and log.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "platform/Device.h"

using engine::HttpResponse;
using testing_support::BackendFixture;
using testing_support::FakeHttpTransport;

namespace {

constexpr const char* kBatchUrl =
    "https://log.backend.tarnvale.example/api/analytic/log/event/batch";

class AsyncSender : public BackendFixture {
protected:
    // Sends one request through SendRequestAsync and runs frames until it ends.
    ZTR::SendResult Send(bool forceLogin, std::vector<uint8_t> body = {}) {
        // This callback belongs to the request and receives the answer's text; the one given to
        // SendRequestAsync below only counts errors.
        ZTR::RequestInfo request(kBatchUrl, "POST",
                                 [this](const std::string& text) { answered.push_back(text); });
        request.SetBodyRaw(std::move(body));
        auto result = core->SendRequestAsync(
            request, [this] { ++errorCalls; }, forceLogin);
        // The scripted transport has to finish within these two frames. If it does not, the
        // expectation fails and value_or hands back a default result instead of reading an empty
        // optional.
        world.Frames(2);
        EXPECT_TRUE(result->isDone());
        return result->value().value_or(ZTR::SendResult{});
    }

    int errorCalls = 0;
    std::vector<std::string> answered;
};

TEST_F(AsyncSender, ReportsSuccessAndStatusAndNeverRaisesLibraryEvents) {
    struct Row {
        const char* name;
        std::optional<HttpResponse> answer;
        bool reachable;
        bool loggedIn;
        bool success;
        int64_t status;
        bool calledBack;  // the record's callback got the body
        const char* loggedError;
    };
    // All rows share one core, journal and log. The last row has to be a logged-in one, because
    // the check after the loop looks at the token it leaves behind, and the logged texts differ so
    // that one row cannot satisfy another.
    const Row rows[] = {
        {"no network", std::nullopt, false, true, false, 502, false, nullptr},
        {"no login", std::nullopt, true, false, false, 401, false, nullptr},
        {"accepted", FakeHttpTransport::Answer(200, "ok"), true, true, true, 200, true, nullptr},
        {"refused", FakeHttpTransport::Answer(500, "", "Internal Server Error"), true, true, false,
         500, false, "Internal Server Error"},
        {"redirect not followed", FakeHttpTransport::Answer(302, "", "Found"), true, true, false,
         302, false, "Found"},
        {"no answer", FakeHttpTransport::ConnectionFailure("Timeout was reached"), true, true,
         false, 500, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        errorCalls = 0;
        answered.clear();
        // The transport's list keeps growing over the rows, so only the difference counts.
        size_t sentBefore = http.requests().size();
        if (row.answer) http.Script(*row.answer);
        core->SetToken(row.loggedIn ? "tok" : "");
        platform::Device::SetNetworkReachability(row.reachable
                                                     ? platform::Reachability::ViaLocalArea
                                                     : platform::Reachability::NotReachable);
        ZTR::SendResult result = Send(true);
        EXPECT_EQ(result.success, row.success);
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(errorCalls, row.success ? 0 : 1);
        EXPECT_EQ(answered.size(), row.calledBack ? 1u : 0u);
        EXPECT_EQ(http.requests().size() - sentBefore, row.answer ? 1u : 0u);
        if (row.loggedError) {
            EXPECT_TRUE(log.Contains(row.loggedError));
        }
    }
    EXPECT_TRUE(journal.empty()) << "no OnApiError, OnMaintain or login";
    EXPECT_TRUE(core->IsLoggedIn()) << "the token is never cleared";
}

// One answer is scripted for each Send, and the requests are then read back in sending order:
// index 0 has no body, index 1 has two bytes.
TEST_F(AsyncSender, SendsTheBodyWithItsTypeAndKeepsTheClientsOwnTimeOut) {
    core->SetToken("tok");
    http.Script(FakeHttpTransport::Answer(200, ""));
    http.Script(FakeHttpTransport::Answer(200, ""));
    Send(false);
    Send(false, {0x91, 0x01});
    const auto& bodyless = http.requests()[0];
    const auto& withBody = http.requests()[1];
    EXPECT_FALSE(bodyless.Header("Content-Type")) << "a message without content has no type";
    EXPECT_EQ(withBody.Header("Content-Type"), "application/json");
    EXPECT_EQ(withBody.body, (std::vector<uint8_t>{0x91, 0x01}));
    EXPECT_EQ(withBody.Header("Authorization"), "Bearer tok");
    EXPECT_EQ(withBody.Header("PackageName"), "com.tarnvale.merge");
    EXPECT_EQ(withBody.timeoutSeconds, engine::kDefaultHttpTimeoutSeconds);
}

// Counting only the advances, the refusals come at 0, 2, 4.9 and 5.1 seconds. The last one raises
// the flag again, which shows that the quiet refusals in between do not restart the five seconds.
TEST_F(AsyncSender, RefusedTokensRaiseTheReloginFlagAtMostOnceInFiveSeconds) {
    core->SetToken("tok");
    struct Step {
        double secondsLater;
        bool flagRaised;
    };
    // The stamp starts a day back, so the first refusal raises the flag.
    for (const Step& step : {Step{0, true}, Step{2, false}, Step{2.9, false}, Step{0.2, true}}) {
        world.clock().Advance(step.secondsLater);
        // Cleared before each send, so a raised flag can only come from this step's refusal.
        core->ClearRelogin();
        http.Script(FakeHttpTransport::Answer(401, ""));
        ZTR::SendResult result = Send(true);
        EXPECT_EQ(result.status, 401);
        EXPECT_EQ(core->shouldRelogin(), step.flagRaised) << step.secondsLater;
    }
}

}  // namespace
