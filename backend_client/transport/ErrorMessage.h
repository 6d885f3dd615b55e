#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ZTR {

// The JSON body of a failed request: {"Message": "..."}.
struct ErrorMessage {
    std::string Message;  // "" when the body has no text for it

    // The error record of an answer body, or nothing when the body is not a
    // JSON object.
    static std::optional<ErrorMessage> FromBody(const std::vector<uint8_t>& body);
};

void from_json(const nlohmann::json& json, ErrorMessage& message);

}  // namespace ZTR
