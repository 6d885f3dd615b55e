#include <gtest/gtest.h>

#include <chrono>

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
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request.url);
        TestWorld world;
        auto& transport = FakeHttpTransport::Install(world.app());
        transport.Script(FakeHttpTransport::Answer(200, "ok"));
        auto op = world.app().http().Send(row.request);
        world.Frame();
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
    for (int frame = 0; frame < 500 && !op->isDone(); ++frame) {
        world.app().http().WaitForActivity(std::chrono::milliseconds(20));
        world.Frame();
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->response().result, HttpResult::ConnectionError);
    EXPECT_NE(op->error().find("certificate"), std::string::npos) << op->error();
    EXPECT_TRUE(backend.received().empty());
}

TEST(Http, DroppingAnUnfinishedTransferAbandonsIt) {
    TestWorld world;
    auto& transport = FakeHttpTransport::Install(world.app());
    transport.Script(FakeHttpTransport::Answer(200, "late"));
    auto op = world.app().http().Send(Get("https://api.example.com/x"));
    bool completed = false;
    op->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
    op.reset();
    EXPECT_EQ(world.app().http().inFlight(), 0u);
    world.Frame();
    EXPECT_FALSE(completed);
}

}  // namespace
