/*
 * Follows the static service addresses through a chain of changes: loading hosts, switching the
 * environment, receiving new addresses and switching back. After each step the whole set of active
 * addresses is compared with an expected list. The steps build on each other's state, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "backend_client/transport/DomainHelper.h"
#include "engine/Settings.h"

using ZTR::DomainHelper;

namespace {

using Domains = testing_support::BackendFixture;

// The expected lists below use this same order. The configuration address comes last, which lets
// the development list be six equal entries plus one.
std::vector<std::string> Active() {
    return {DomainHelper::domainZTR,      DomainHelper::domainSSO,
            DomainHelper::domainGame,     DomainHelper::domainAds,
            DomainHelper::domainAnalytic, DomainHelper::domainSessionTime,
            DomainHelper::domainZTRConfig};
}

TEST_F(Domains, EnvironmentsSwitchTheActiveAddressesButNeverTheConfigurationOne) {
    const std::string host = ".backend.tarnvale.example";
    // Each role gets a host of its own, so two addresses swapped by mistake cannot compare equal.
    DomainHelper::LoadHosts(
        engine::Settings(nlohmann::json{{"backend_client",
                                         {{"login_host", "https://sso" + host},
                                          {"library_host", "https://api" + host},
                                          {"development_host", "https://dev" + host},
                                          {"game_host", "https://game" + host},
                                          {"ads_host", "https://ads" + host},
                                          {"event_log_host", "https://log" + host},
                                          {"session_time_host", "https://session" + host},
                                          {"config_host", "https://config" + host},
                                          {"geo_lookup_host", ""}}}}));
    const std::vector<std::string> production = {"https://api" + host,   "https://sso" + host,
                                                 "https://game" + host,  "https://ads" + host,
                                                 "https://log" + host,   "https://session" + host,
                                                 "https://config" + host};
    EXPECT_EQ(Active(), production) << "loading the hosts makes production active";
    EXPECT_EQ(DomainHelper::GetLoginUrl(), "https://sso" + host + "/api/auth/sdk/login");
    EXPECT_EQ(DomainHelper::GetLogEventUrl(),
              "https://log" + host + "/api/analytic/log/event/batch");
    EXPECT_EQ(DomainHelper::GetConfigUrl(), "https://config" + host + "/api/config");

    DomainHelper::SetDomain(ZTR::Environment::Development);
    // One development host takes over all six roles; only the configuration address keeps its own.
    std::vector<std::string> development(6, "https://dev" + host);
    development.push_back("https://config" + host);
    EXPECT_EQ(Active(), development);

    // The fields stand in a different order from Active's: g2 comes first here and third in the
    // final list, while p2 comes second here and first there.
    DomainHelper::SetDomain(ZTR::DomainConfig{"https://g2", "https://p2", "https://d2",
                                              "https://s2", "https://a2", "https://l2",
                                              "https://t2"});
    EXPECT_EQ(Active(), development) << "received addresses wait for the next environment";
    // A number that is neither of the two environments used here changes nothing. It does not
    // bring in the received addresses that are waiting either.
    DomainHelper::SetDomain(static_cast<ZTR::Environment>(7));
    EXPECT_EQ(Active(), development);
    // Production now means the received addresses, not the hosts loaded at the start. The
    // configuration address is still the loaded one.
    DomainHelper::SetDomain(ZTR::Environment::Production);
    EXPECT_EQ(Active(),
              (std::vector<std::string>{"https://p2", "https://s2", "https://g2", "https://a2",
                                        "https://l2", "https://t2", "https://config" + host}));
}

}  // namespace
