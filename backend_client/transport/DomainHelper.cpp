/*
 * Keeps two sets of backend addresses: the stored ones, loaded from the settings and replaceable
 * by received ones, and the active ones from which the request URLs are built. SetDomain with an
 * environment copies stored addresses to active ones. New stored addresses therefore take effect
 * only at the next such call.
 */
#include "backend_client/transport/DomainHelper.h"

#include "backend_client/transport/LogUtil.h"
#include "engine/Settings.h"
#include "engine/Uri.h"

namespace ZTR {
namespace {
constexpr const char* kSection = "backend_client";

// A received address replaces `field` only when it is absolute https (or
// http to this machine); an empty one means "not given".
void Take(const std::string& received, std::string& field, const char* name) {
    if (received.empty()) return;
    auto uri = engine::Uri::Parse(received);
    // A text that does not parse gives no `uri`, which the first test turns into a refusal before
    // the scheme is read.
    bool secure =
        uri && (uri->scheme() == "https" || (uri->scheme() == "http" && uri->IsLoopback()));
    if (!secure) {
        // The warning names the field, not the address received.
        LogUtil::LogWarning(std::string("a received ") + name +
                            " address is not absolute https and is ignored");
        return;
    }
    field = received;
}
}  // namespace

void DomainHelper::LoadHosts(const engine::Settings& settings) {
    _domainSSO = settings.GetString(kSection, "login_host");
    _domainZTRProd = settings.GetString(kSection, "library_host");
    _domainZTRDev = settings.GetString(kSection, "development_host");
    _domainGame = settings.GetString(kSection, "game_host");
    _domainAds = settings.GetString(kSection, "ads_host");
    _domainAnalytic = settings.GetString(kSection, "event_log_host");
    _domainSessionTime = settings.GetString(kSection, "session_time_host");
    domainZTRConfig = settings.GetString(kSection, "config_host");
    domainGeo = settings.GetString(kSection, "geo_lookup_host");
    // Activates the production addresses at once, so URLs can be built before any environment has
    // been chosen.
    SetDomain(Environment::Production);
}

// Plain joining: no slash is added or removed, so a domain ending in "/" with "/json" yields
// "//json".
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
            // Development serves all six roles from one host, so the separate login, game, ads and
            // log hosts are not used there.
            domainZTR = domainSSO = domainGame = domainAds = domainAnalytic = domainSessionTime =
                _domainZTRDev;
            break;
    }
}

// Each address is judged by itself, so a refused one keeps its old value while the others are
// still taken. Only stored addresses change here.
void DomainHelper::SetDomain(const DomainConfig& config) {
    Take(config.game, _domainGame, "game");
    Take(config.ztrProd, _domainZTRProd, "ztrProd");
    Take(config.ztrDev, _domainZTRDev, "ztrDev");
    Take(config.sso, _domainSSO, "sso");
    Take(config.ads, _domainAds, "ads");
    Take(config.ztrAnalytic, _domainAnalytic, "ztrAnalytic");
    Take(config.ztrSessionTime, _domainSessionTime, "ztrSessionTime");
}

// Only the MessagePack forms of the login and the event batches are spoken.
std::string DomainHelper::GetLoginUrl() {
    return FormatUrl(domainSSO, "/api/auth/sdk/login");
}

std::string DomainHelper::GetLogEventUrl() {
    return FormatUrl(domainAnalytic, "/api/analytic/log/event/batch");
}

std::string DomainHelper::GetGeoUrl() {
    // Without a lookup host the result is empty rather than a bare "/json", so callers can tell
    // that there is nowhere to ask.
    return domainGeo.empty() ? "" : FormatUrl(domainGeo, "/json");
}

std::string DomainHelper::GetConfigUrl() {
    // Neither SetDomain overload changes this host, so switching environment does not move the
    // configuration request.
    return FormatUrl(domainZTRConfig, "/api/config");
}

}  // namespace ZTR
