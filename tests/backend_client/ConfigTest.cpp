/*
 * Runs the core's configuration request against a local backend that answers, fails, cuts its body
 * short or is stopped. Each table case scripts the backend, calls GetConfig with a callback that
 * switches the environment as the start-up does, and then checks the answer, the announced event,
 * the intervals, the login address and the log. A last test looks at the query string of the
 * request itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "SessionFixture.h"
#include "backend_client/transport/DomainHelper.h"
#include "platform/Device.h"

using testing_support::FakeBackend;
using testing_support::FixedDeviceCore;
using testing_support::SessionFixture;
using ZTR::DomainHelper;
using ZTR::Environment;

namespace {

// The defaults describe a production answer that came from the backend, so a case names only what
// differs. The table uses designated initialisers, which must follow the order of these fields.
struct ConfigCase {
    const char* name;
    std::optional<FakeBackend::Answer> answer;  // nothing: the backend is stopped
    bool reachable = true;
    bool callbackThrows = false;
    Environment environment = Environment::Production;
    // 5000 and 10000 are what the core keeps when it falls back to the default answer. An answer
    // that merely leaves the intervals out gives 2000 and 5000 instead.
    int interval = 5000;  // the core's intervals afterwards
    int intervalMax = 10000;
    std::string sso =
        "";  // the login address after the caller's SetEnvironment ("" = local backend)
    const char* loggedError = nullptr;
    bool received = true;  // the answer was the backend's, not the default
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ConfigCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfigTable : public SessionFixture, public testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigTable, TheCallerIsAnsweredOnceAndTheCoreTakesOnlyWhatIsSound) {
    const ConfigCase& c = GetParam();
    if (c.answer) {
        backend.Script("GET", "/api/config", *c.answer);
    } else {
        // With the backend stopped the device still counts as reachable, so the failure comes from
        // the connection and not from the reachability check.
        backend.Stop();
    }
    auto* core = MakeCore();
    platform::Device::SetNetworkReachability(c.reachable ? platform::Reachability::ViaLocalArea
                                                         : platform::Reachability::NotReachable);
    std::vector<ZTR::ConfigResponse> answers;
    std::vector<ZTR::ConfigResponse> announced;
    int subscription =
        ZTR::ZTRCoreBase::OnGetConfig.Add([&](ZTR::ConfigResponse r) { announced.push_back(r); });
    core->GetConfig([&](const ZTR::ConfigResponse& response) {
        // Recorded before anything can throw, so the throwing case still counts its one answer and
        // a second call would show up as a second entry.
        answers.push_back(response);
        // What the start-up does with the answer.
        core->SetEnvironment(response.environment);
        // Thrown after the environment was set. The throwing case therefore expects Development
        // and the received intervals, not the default answer.
        if (c.callbackThrows) throw std::runtime_error("boom in onSuccess");
    });
    Run(1);
    // The event is static and the handler refers to a local vector, so the handler is removed
    // before the first ASSERT, which would leave the function on failure.
    ZTR::ZTRCoreBase::OnGetConfig.Remove(subscription);

    ASSERT_EQ(answers.size(), 1u) << "answered once, whatever happened";
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(answers[0].environment, c.environment);
    EXPECT_EQ(core->GetEnvironment(), c.environment);
    EXPECT_EQ(core->GetBackgroundInterval(), c.interval);
    EXPECT_EQ(core->GetBackgroundIntervalMax(), c.intervalMax);
    // The word "payload" is in every scripted answer that can be accepted, so it tells the
    // backend's answer from the default one.
    EXPECT_EQ(answers[0].data, c.received ? "payload" : "");
    std::string sso = c.sso.empty() ? backend.baseUrl() : c.sso;
    EXPECT_EQ(DomainHelper::GetLoginUrl(), sso + "/api/auth/sdk/login");
    EXPECT_EQ(ZTR::ZTRCoreBase::GetCurrentConfig()->data, answers[0].data);
    if (c.loggedError) {
        EXPECT_TRUE(log.Contains(c.loggedError)) << c.loggedError;
    }
    // Offline, the core must not even try: the scripted backend sees no request. A server error or
    // a cut body still counts as one.
    EXPECT_EQ(backend.received("/api/config").size(), c.reachable && c.answer ? 1u : 0u);
}

// Intervals of 0 and -5 are both raised to 1000. In the first case ztrDev also serves the login,
// so the sso address it was sent with goes unused. In the last case the environment and intervals
// are still taken although both addresses are rejected, and the login stays at the local backend.
const ConfigCase kConfigCases[] = {
    {.name = "DevelopmentWithDomainsPointsEveryRoleAtTheDevelopmentServer",
     .answer = FakeBackend::Answer{.body = R"({"environment":1,"data":"payload",
        "enableLogError":true,"backgroundInterval":3000,"backgroundIntervalMax":7000,
        "domains":{"ztrDev":"https://dev.example.org","sso":"https://sso.example.org"}})"},
     .environment = Environment::Development,
     .interval = 3000,
     .intervalMax = 7000,
     .sso = "https://dev.example.org"},
    {.name = "NoIntervalsGiveTheAnswersDefaults",
     .answer = FakeBackend::Answer{.body = R"({"environment":0,"data":"payload"})"},
     .interval = 2000,
     .intervalMax = 5000},
    {.name = "TooShortIntervalsBecomeOneSecond",
     .answer =
         FakeBackend::Answer{
             .body = R"({"data":"payload","backgroundInterval":0,"backgroundIntervalMax":-5})"},
     .interval = 1000,
     .intervalMax = 1000},
    {.name = "OfflineAnswersTheDefaultWithoutARequest",
     .answer = FakeBackend::Answer{.body = R"({"data":"payload"})"},
     .reachable = false,
     .received = false},
    {.name = "RefusedConnectionAnswersTheDefault", .answer = std::nullopt, .received = false},
    {.name = "ServerErrorAnswersTheDefault",
     .answer = FakeBackend::Answer{.status = 503, .body = "busy"},
     .received = false},
    {.name = "GarbageAnswersTheDefault",
     .answer = FakeBackend::Answer{.body = "\x01\xff{not json"},
     .loggedError = "GetConfig Error2: ",
     .received = false},
    {.name = "CutBodyAnswersTheDefault",
     .answer = FakeBackend::Answer{.body = R"({"environment":1,"data":"payload"})",
                                   .delivery = FakeBackend::Delivery::CutBody},
     .received = false},
    {.name = "AThrowingCallbackIsLoggedAndNotAnsweredAgain",
     .answer = FakeBackend::Answer{.body = R"({"environment":1,"data":"payload",
        "domains":{"ztrDev":"https://dev.example.org"}})"},
     .callbackThrows = true,
     .environment = Environment::Development,
     .interval = 2000,
     .intervalMax = 5000,
     .sso = "https://dev.example.org",
     .loggedError = "GetConfig's callback threw: boom in onSuccess"},
    {.name = "AddressesThatAreNotSecureAreRejected",
     .answer = FakeBackend::Answer{.body = R"({"environment":1,"data":"payload",
        "domains":{"ztrDev":"http://evil.example.org","sso":"javascript:alert"}})"},
     .environment = Environment::Development,
     .interval = 2000,
     .intervalMax = 5000,
     .loggedError = "a received ztrDev address is not absolute https and is ignored"},
};

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(Config, ConfigTable, testing::ValuesIn(kConfigCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, TheConfigurationRequestNamesTheAppTheDeviceAndThePlatform) {
    backend.Script("GET", "/api/config", {.body = "{}"});
    // The space and the ampersand need escaping: they arrive as %20 and %26. Unescaped, "&co"
    // would end the appId value and start another parameter.
    auto* core = MakeCore("my app&co");
    bool answered = false;
    // The second argument supplies the device id that the query must carry.
    core->GetConfig([&](const ZTR::ConfigResponse&) { answered = true; }, "given device");
    Run(0.5);
    ASSERT_TRUE(answered);
    auto requests = backend.received("/api/config");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "appId=my%20app%26co&deviceId=given%20device&platform=1");
}

}  // namespace
