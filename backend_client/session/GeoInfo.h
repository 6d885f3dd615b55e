/*
 * Reads the country out of a geo reply; the text starts empty and feeds the login's country code.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "backend_client/transport/JsonFields.h"

namespace ZTR {

// The geo lookup's answer.
struct GeoInfo {
    std::string country;
};

inline void from_json(const nlohmann::json& json, GeoInfo& info) {
    JsonFields::Read(json, "country", info.country);
}

}  // namespace ZTR
