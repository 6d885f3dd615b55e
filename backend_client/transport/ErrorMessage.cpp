/*
 * Turns the body of a failed answer into an optional error record, so that an unusable body is an
 * empty result and not an exception.
 */
#include "backend_client/transport/ErrorMessage.h"

#include "backend_client/transport/JsonFields.h"
#include "engine/JsonInput.h"

namespace ZTR {

std::optional<ErrorMessage> ErrorMessage::FromBody(const std::vector<uint8_t>& body) {
    std::string error;
    auto json = engine::ParseJsonInput(
        std::string_view(reinterpret_cast<const char*>(body.data()), body.size()),
        engine::JsonSource::BackendBody, error);
    // The parser's text in `error` is dropped here. A body of {"Message": 5} still gives a record,
    // with Message left "".
    if (!json || !json->is_object()) return std::nullopt;
    return json->get<ErrorMessage>();
}

void from_json(const nlohmann::json& json, ErrorMessage& message) {
    JsonFields::Read(json, "Message", message.Message);
}

}  // namespace ZTR
