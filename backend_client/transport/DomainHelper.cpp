#include "backend_client/transport/DomainHelper.h"

#include "engine/Settings.h"

namespace ZTR {
namespace {
constexpr const char* kSection = "backend_client";
}

void DomainHelper::LoadHosts(const engine::Settings& settings) {
    _domainSSO = settings.GetString(kSection, "login_host");
    _domainZTRProd = settings.GetString(kSection, "library_host");
    _domainZTRDev = settings.GetString(kSection, "development_host");
    _domainGame = settings.GetString(kSection, "game_host");
    _domainAds = settings.GetString(kSection, "ads_host");
    _domainAnalytic = settings.GetString(kSection, "event_log_host");
    _domainSessionTime = settings.GetString(kSection, "session_time_host");
    domainZTRConfig = settings.GetString(kSection, "config_host");
    SetDomain(Environment::Production);
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
    return std::string(domain).append(api);
}

void DomainHelper::SetDomain(Environment environment) {
    switch (environment) {
        case Environment::Production:
            domainZTR = _domainZTRProd;
            domainSSO = _domainSSO;
            domainGame = _domainGame;
            domainAds = _domainAds;
            domainAnalytic = _domainAnalytic;
            domainSessionTime = _domainSessionTime;
            break;
        case Environment::Development:
            domainZTR = domainSSO = domainGame = domainAds = domainAnalytic = domainSessionTime =
                _domainZTRDev;
            break;
    }
}

void DomainHelper::SetDomain(const DomainConfig& config) {
    _domainGame = config.game;
    _domainZTRProd = config.ztrProd;
    _domainZTRDev = config.ztrDev;
    _domainSSO = config.sso;
    _domainAds = config.ads;
    _domainAnalytic = config.ztrAnalytic;
    _domainSessionTime = config.ztrSessionTime;
}

// Only the MessagePack forms of the login and the event batches are spoken.
std::string DomainHelper::GetLoginUrl() {
    return FormatUrl(domainSSO, "/api/auth/sdk/login");
}

std::string DomainHelper::GetLogEventUrl() {
    return FormatUrl(domainAnalytic, "/api/analytic/log/event/batch");
}

std::string DomainHelper::GetConfigUrl() {
    return FormatUrl(domainZTRConfig, "/api/config");
}

}  // namespace ZTR
