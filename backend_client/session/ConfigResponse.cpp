/*
 * Reads the backend's configuration field by field, with the server addresses as a nested object
 * that gets its own conversion.
 */
#include "backend_client/session/ConfigResponse.h"

#include "backend_client/transport/JsonFields.h"

namespace ZTR {

void from_json(const nlohmann::json& json, DomainConfig& domains) {
    using JsonFields::Read;
    Read(json, "game", domains.game);
    Read(json, "ztrProd", domains.ztrProd);
    Read(json, "ztrDev", domains.ztrDev);
    Read(json, "sso", domains.sso);
    Read(json, "ads", domains.ads);
    Read(json, "ztrAnalytic", domains.ztrAnalytic);
    Read(json, "ztrSessionTime", domains.ztrSessionTime);
}

void from_json(const nlohmann::json& json, ConfigResponse& response) {
    using JsonFields::Read;
    Read(json, "environment", response.environment);
    Read(json, "data", response.data);
    Read(json, "enableLogError", response.enableLogError);
    // Three cases: an object replaces the addresses, null removes them, and a missing key or any
    // other type leaves the current ones.
    if (auto found = json.find("domains"); found != json.end()) {
        if (found->is_object()) {
            // A new object is made instead of filling the old one, because clones share the
            // pointer and would otherwise change too.
            response.domains = std::make_shared<DomainConfig>();
            from_json(*found, *response.domains);
        } else if (found->is_null()) {
            response.domains.reset();
        }
    }
    Read(json, "backgroundInterval", response.backgroundInterval);
    Read(json, "backgroundIntervalMax", response.backgroundIntervalMax);
}

}  // namespace ZTR
