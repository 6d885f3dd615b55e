#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "FakeBackend.h"
#include "backend_client/transport/DomainHelper.h"

using testing_support::FakeBackend;
using testing_support::TestCore;
using testing_support::TestWorld;

namespace {

TEST(RoundTrip, AMailListComesBackFromTheLocalBackendThroughLibcurl) {
    FakeBackend backend;
    backend.Script(
        "GET", "/api/mail/all",
        {.status = 200, .body = R"([{"id":"m1","title":"Hello","type":2},{"id":"m2"}])"});
    TestWorld world;
    // The game-services host points at the local backend, as `--settings` would.
    world.app().settings().Overlay(
        nlohmann::json{{"backend_client", {{"game_host", backend.baseUrl()}}}});
    world.OpenEmptyScene();
    auto* core = engine::GameObject::Create("ZTRObject")->AddComponent<TestCore>();
    core->SetToken("tok-rt");

    std::optional<ZTR::MailBoxItems> mails;
    std::string failure;
    core->StartRoutine(core->SendRequest<ZTR::MailBoxItems>(
        ZTR::RequestInfo(
            ZTR::DomainHelper::FormatUrl(ZTR::DomainHelper::domainGame, "/api/mail/all?lang=en"),
            "GET"),
        [&](ZTR::MailBoxItems answer) { mails = std::move(answer); },
        [&](int64_t status, const std::string& message) {
            failure = std::to_string(status) + " " + message;
        },
        true));
    world.RunUntilAnswered([&] { return mails || !failure.empty(); });

    ASSERT_TRUE(mails) << failure;
    ASSERT_TRUE(*mails);
    ASSERT_EQ((*mails)->size(), 2u);
    EXPECT_EQ((**mails)[0].title, "Hello");
    EXPECT_EQ((**mails)[0].type, ZTR::MailContentType::Reward);
    EXPECT_EQ((**mails)[1].id, "m2");

    auto received = backend.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/api/mail/all");
    EXPECT_EQ(received[0].query, "lang=en");
    EXPECT_EQ(received[0].Header("Authorization"), "Bearer tok-rt");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("PackageName"), "com.tarnvale.merge");
    EXPECT_EQ(world.app().http().inFlight(), 0u);
}

}  // namespace
