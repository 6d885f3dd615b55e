#include "backend_client/transport/ErrorMessage.h"

#include "backend_client/transport/JsonFields.h"

namespace ZTR {

std::optional<ErrorMessage> ErrorMessage::FromBody(const std::vector<uint8_t>& body) {
    auto json = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json.get<ErrorMessage>();
}

void from_json(const nlohmann::json& json, ErrorMessage& message) {
    JsonFields::Read(json, "Message", message.Message);
}

}  // namespace ZTR
