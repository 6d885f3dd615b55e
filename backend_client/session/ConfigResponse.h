#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend_client/session/DomainConfig.h"
#include "backend_client/session/Environment.h"

namespace ZTR {

// The backend's configuration of the library.
struct ConfigResponse {
    Environment environment = Environment::Production;
    std::string data;  // free text that neither the library nor the game reads
    bool enableLogError = false;
    std::shared_ptr<DomainConfig> domains = std::make_shared<DomainConfig>();
    int backgroundInterval = 2000;     // milliseconds between background passes
    int backgroundIntervalMax = 5000;  // milliseconds after a failed pass

    // Every field copied; the addresses are shared.
    ConfigResponse Clone() const { return *this; }
};

// Members missing or of another type keep their defaults; a null `domains`
// gives no addresses.
void from_json(const nlohmann::json& json, ConfigResponse& response);
void from_json(const nlohmann::json& json, DomainConfig& domains);

}  // namespace ZTR
