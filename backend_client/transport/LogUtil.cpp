/*
 * Writes the library's log lines through the engine's log and masks personal values in what a
 * request line shows. LogRequestInfo joins the masked address, the status, the size and the masked
 * body. Both maskers ask IsPersonalKey about each key, so a new kind of personal key is added
 * there once for queries and JSON alike.
 */
#include "backend_client/transport/LogUtil.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/RequestInfo.h"
#include "engine/JsonInput.h"
#include "engine/Log.h"

namespace ZTR {
namespace {

constexpr const char* kMasked = "***";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Emails, tokens, secrets and identifiers ("id", "deviceId", "user_id"), but
// not words that merely end in "id" ("valid", "android").
bool IsPersonalKey(std::string_view key) {
    std::string lower = Lower(key);
    for (const char* word : {"email", "token", "password", "secret", "phone", "uuid"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    if (lower == "id") return true;
    // Looks at the original spelling, as `lower` has lost the capital: "deviceId" matches by its
    // 'I' and "user_id" by its '_', while "valid" has neither. The size test keeps the index size
    // - 3 in range.
    if (key.size() > 2 && lower.ends_with("id")) {
        char before = key[key.size() - 3];
        char first = key[key.size() - 2];
        return first == 'I' || before == '_' || before == '-';
    }
    return false;
}

void MaskValues(nlohmann::ordered_json& json) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if (IsPersonalKey(key)) {
                // Replaces the whole value, nested or not: {"token":{"a":1}} becomes
                // {"token":"***"}.
                value = kMasked;
            } else {
                MaskValues(value);
            }
        }
    } else if (json.is_array()) {
        for (auto& element : json) MaskValues(element);
    }
}

}  // namespace

void LogUtil::Log(std::string_view message) {
    engine::log::Info(message);
}
void LogUtil::LogError(std::string_view message) {
    engine::log::Error(message);
}
void LogUtil::LogWarning(std::string_view message) {
    engine::log::Warning(message);
}
void LogUtil::LogException(const std::exception& exception) {
    engine::log::Error(exception.what());
}

void LogUtil::LogRequestInfo(const ZTRCoreBase& core, const RequestInfo& requestInfo,
                             int64_t responseCode) {
    if (!core.AllowLogRuntime()) return;
    // Empty for a body that is not JSON, such as MessagePack; the line then still tells its size.
    // An empty text skips the masker, which would report it as invalid JSON.
    std::string body = requestInfo.GetDataString();
    Log(MaskPersonalQuery(requestInfo.GetApiUrl()) + ": " + std::to_string(responseCode) +
        " send " + std::to_string(requestInfo.bodyRaw.size()) + " bytes \n" +
        (body.empty() ? body : MaskPersonalJson(body)));
}

std::string LogUtil::MaskPersonalJson(std::string_view json) {
    std::string error;
    // The ordered form keeps the members in the order they were sent.
    auto parsed = engine::ParseOrderedJsonInput(json, engine::JsonSource::BackendBody, error);
    if (!parsed) return "(body not shown: not valid JSON within the limits)";
    MaskValues(*parsed);
    return parsed->dump();
}

// Splits the query at '&' and rebuilds it pair by pair: "/p?id=7&x=1#f" gives "/p?id=***&x=1#f".
// Pairs without '=' and the fragment are copied as they are.
std::string LogUtil::MaskPersonalQuery(std::string_view address) {
    auto query = address.find('?');
    if (query == std::string_view::npos) return std::string(address);
    auto fragment = address.find('#', query);
    std::string masked(address.substr(0, query + 1));
    std::string_view rest =
        address.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos
                                                                     : fragment - query - 1);
    bool first = true;
    while (true) {
        auto end = rest.find('&');
        std::string_view pair = rest.substr(0, end);
        if (!first) masked += '&';
        first = false;
        auto equals = pair.find('=');
        if (equals != std::string_view::npos && IsPersonalKey(pair.substr(0, equals))) {
            masked.append(pair.substr(0, equals + 1)).append(kMasked);
        } else {
            masked.append(pair);
        }
        // Tested after the append, so the last pair, which has no '&' behind it, is written too.
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
    }
    if (fragment != std::string_view::npos) masked.append(address.substr(fragment));
    return masked;
}

}  // namespace ZTR
