/*
 * Checks which requests the HTTP client refuses, how it sends forms, and when its operations
 * complete or are abandoned. Some tests install a FakeHttpTransport, which gives scripted answers
 * and shows the requests handed to it; the others talk to a FakeBackend through its base URL and
 * look at what it received. Send returns an operation that is completed inside a frame, so the
 * tests run frames before they read a response.
 */
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "FakeHttpTransport.h"
#include "TestWorld.h"
#include "engine/Http.h"

using engine::HttpRequest;
using engine::HttpResult;
using testing_support::FakeBackend;
using testing_support::FakeHttpTransport;
using testing_support::TestWorld;

namespace {

// Only the URL is set. Callers that need another method, headers or a form change the returned
// request.
HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

TEST(Http, OnlyHttpsLeavesThisMachineAndMalformedRequestsAreRefusedBeforeSending) {
    struct Row {
        HttpRequest request;
        const char* refusal;  // nullptr: handed to the transport
    };
    HttpRequest injected = Get("https://api.example.com/x");
    // Written out as it stands, the CR LF would end this header line and make X-Admin a header of
    // its own. The URL is a valid one, so only the header can cause the refusal.
    injected.SetHeader("PackageName", "evil\r\nX-Admin: 1");
    const Row rows[] = {
        {Get("http://api.example.com/x"), "plain http is allowed only to this machine"},
        {Get("http://10.0.0.8/x"), "plain http is allowed only to this machine"},
        {Get("ftp://127.0.0.1/x"), "only http and https"},
        {Get("api.example.com/x"), "not an absolute URI"},
        {Get(""), "not an absolute URI"},
        {injected, "line break"},
        {Get("https://api.example.com/x"), nullptr},
        {Get("http://127.0.0.1:8080/x"), nullptr},
        {Get("http://127.8.9.10/x"), nullptr},
        {Get("http://localhost/x"), nullptr},
        {Get("http://[::1]:9/x"), nullptr},
    };
    // Every row gets a fresh world and transport, so requests() holds nothing from earlier rows.
    // Among the plain http rows, the whole 127 block, localhost and the IPv6 loopback pass, while
    // a private network address is refused like a public one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request.url);
        TestWorld world;
        auto& transport = FakeHttpTransport::Install(world.app());
        // The answer is scripted for refused rows too, so a request let through by mistake would
        // succeed and fail the checks below.
        transport.Script(FakeHttpTransport::Answer(200, "ok"));
        auto op = world.app().http().Send(row.request);
        world.Frame();
        // A refused request still gives an operation, which is done after one frame with
        // ConnectionError, so callers handle it like any other failure.
        ASSERT_TRUE(op->isDone());
        if (row.refusal) {
            EXPECT_TRUE(transport.requests().empty());
            EXPECT_EQ(op->response().result, HttpResult::ConnectionError);
            EXPECT_NE(op->error().find(row.refusal), std::string::npos) << op->error();
        } else {
            ASSERT_EQ(transport.requests().size(), 1u);
            EXPECT_EQ(op->response().result, HttpResult::Success);
        }
    }
}

TEST(Http, CertificatesAreVerified) {
    FakeBackend backend(FakeBackend::Protocol::HttpsUntrusted);
    TestWorld world;
    auto op = world.app().http().Send(Get(backend.baseUrl() + "/api/config"));
    ASSERT_TRUE(world.RunUntilAnswered([&] { return op->isDone(); }));
    EXPECT_EQ(op->response().result, HttpResult::ConnectionError);
    EXPECT_NE(op->error().find("certificate"), std::string::npos) << op->error();
    // The handshake has to fail before the request is sent, so the backend must not have seen any
    // of it.
    EXPECT_TRUE(backend.received().empty());
}

TEST(Http, AMultipartFormReachesTheServerPartByPart) {
    FakeBackend backend;
    backend.Script("POST", "/api/tester/report", {.status = 201, .body = "{}"});
    TestWorld world;
    HttpRequest request = Get(backend.baseUrl() + "/api/tester/report");
    request.method = "POST";
    request.form.emplace();
    request.form->AddField("note", "crash on level 3");
    // The explicit length of 6 keeps the bytes after the embedded NUL; built from the literal
    // alone, the string would end after "PNG".
    request.form->AddBinaryData("shot", std::string("\x89PNG\0\x01", 6), "shot.png", "image/png");
    auto op = world.app().http().Send(request);
    ASSERT_TRUE(world.RunUntilAnswered([&] { return op->isDone(); }));

    EXPECT_EQ(op->response().result, HttpResult::Success) << op->error();
    EXPECT_EQ(op->response().status, 201);
    auto received = backend.received();
    ASSERT_EQ(received.size(), 1u);
    // rfind from position 0 is a prefix test; the boundary after the prefix is free to vary.
    EXPECT_EQ(received[0].Header("Content-Type")->rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(received[0].form.size(), 2u);
    // Parts are picked by name, so their order does not matter. If a name were missing, the other
    // part would be picked and the content checks would fail.
    const auto& note =
        received[0].form[0].name == "note" ? received[0].form[0] : received[0].form[1];
    const auto& shot =
        received[0].form[0].name == "shot" ? received[0].form[0] : received[0].form[1];
    EXPECT_EQ(note.content, "crash on level 3");
    EXPECT_EQ(note.fileName, "");
    EXPECT_EQ(shot.content, std::string("\x89PNG\0\x01", 6));
    EXPECT_EQ(shot.fileName, "shot.png");
    EXPECT_EQ(shot.contentType, "image/png");
}

TEST(Http, DroppingAnUnfinishedTransferAbandonsIt) {
    TestWorld world;
    auto& transport = FakeHttpTransport::Install(world.app());
    transport.Script(FakeHttpTransport::Answer(200, "late"));
    auto op = world.app().http().Send(Get("https://api.example.com/x"));
    bool completed = false;
    op->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
    // This lets go of the test's only reference. The count falls to zero at once, before any
    // frame, which shows that the client does not keep the operation alive by itself.
    op.reset();
    EXPECT_EQ(world.app().http().inFlight(), 0u);
    world.Frame();
    EXPECT_FALSE(completed);
}

TEST(Http, TransfersMoveOnBetweenFramesAndCompleteInTheNextFrame) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = "{}"});
    TestWorld world;
    auto op = world.app().http().Send(Get(backend.baseUrl() + "/api/config"));
    // No frame runs while the request goes out and its answer comes back.
    world.app().http().WaitForActivity(std::chrono::seconds(30));
    EXPECT_EQ(backend.receivedCount("/api/config"), 1u);
    EXPECT_FALSE(op->isDone());
    world.Frame();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->response().result, HttpResult::Success) << op->error();
}

TEST(Http, ManyTransfersAtOnceAreEachAnsweredOnce) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = "{}"});
    TestWorld world;
    // The operations have to be held here, since dropping one abandons its transfer.
    std::vector<std::shared_ptr<engine::HttpOperation>> ops;
    std::vector<int> completions(20, 0);
    for (size_t i = 0; i < completions.size(); ++i) {
        ops.push_back(world.app().http().Send(Get(backend.baseUrl() + "/api/config")));
        // The index is captured by value and the vector by reference, so each callback counts in
        // its own slot. The vector keeps its size of 20 from the start.
        ops.back()->OnCompleted([&completions, i](engine::AsyncOperation&) { ++completions[i]; });
    }
    // Waiting for the client's own count to reach zero covers all the operations at once.
    ASSERT_TRUE(world.RunUntilAnswered([&] { return world.app().http().inFlight() == 0; }));
    for (int count : completions) EXPECT_EQ(count, 1);
    for (auto& op : ops) EXPECT_EQ(op->response().result, HttpResult::Success) << op->error();
    EXPECT_EQ(backend.receivedCount("/api/config"), completions.size());
}

}  // namespace
