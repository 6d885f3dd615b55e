#pragma once

#include <string>
#include <string_view>

#include "backend_client/session/DomainConfig.h"
#include "backend_client/session/Environment.h"

namespace engine {
class Settings;
}

namespace ZTR {

// The base addresses of the backend's servers ("https://host", no trailing
// slash): a default per role and environment, and the active address each
// facade reads.
class DomainHelper {
public:
    // Takes the hosts (and the country lookup's) from the settings' "backend_client" section and
    // makes the production addresses active. The core does this when it wakes.
    static void LoadHosts(const engine::Settings& settings);

    static std::string FormatUrl(std::string_view domain, std::string_view api);
    // Production: every active address takes its role's default; Development:
    // all of them take the development server. The configuration address stays.
    static void SetDomain(Environment environment);
    // Stores received addresses as the defaults; they become active at the
    // next SetDomain(Environment). An address that is not absolute https
    // (http only to this machine) is ignored with a warning.
    static void SetDomain(const DomainConfig& config);

    static std::string GetLoginUrl();
    static std::string GetLogEventUrl();
    static std::string GetConfigUrl();
    // The country lookup's address; "" when no lookup host is set.
    static std::string GetGeoUrl();

    static inline std::string domainZTRConfig;
    static inline std::string domainGeo;
    static inline std::string domainZTR;
    static inline std::string domainSSO;
    static inline std::string domainGame;
    static inline std::string domainAds;
    static inline std::string domainAnalytic;
    static inline std::string domainSessionTime;

private:
    static inline std::string _domainSSO;
    static inline std::string _domainZTRProd;
    static inline std::string _domainZTRDev;
    static inline std::string _domainGame;
    static inline std::string _domainAds;
    static inline std::string _domainAnalytic;
    static inline std::string _domainSessionTime;
};

}  // namespace ZTR
