/*
 * Turns the data of an opened push notification into one analytics event. A static flag, raised at
 * start and by OnPause, lets one LogNotificationData call through per launch or return; that call
 * looks up the type and campaign and sends the whole data as JSON text.
 */
#include "online/NotificationLoging.h"

#include <algorithm>
#include <cstdio>

#include "core/ServiceCalls.h"

namespace {

// JSON string escaping, control characters included.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", c);
                    out += code;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

// Gives the first match, as a pointer into `data` that is valid only while `data` lives unchanged.
const std::string* Find(const NotificationLoging::Data& data, const std::string& key) {
    auto it = std::find_if(data.begin(), data.end(), [&](const auto& e) { return e.first == key; });
    return it == data.end() ? nullptr : &it->second;
}

}  // namespace

void NotificationLoging::OnPause(bool pause) {
    if (pause) isLaunchFromBackground = true;
}

void NotificationLoging::LogNotificationData(const std::optional<Data>& data) {
    if (!isLaunchFromBackground) return;
    // Cleared before the data is looked at, so a call with no data or another type also uses up
    // the launch.
    isLaunchFromBackground = false;
    if (!data) return;
    const std::string* type = Find(*data, "type");
    const std::string* campaign = Find(*data, "campaignId");
    if (!type || !campaign || *type != "fcm") return;
    ServiceCalls::Record("ZTRAnalytics::LogEvent",
                         {{"name", "fcm_notification_click_log"},
                          {"parameters", {{"campaignId", *campaign}, {"data", DictToJson(data)}}}});
}

std::string NotificationLoging::DictToJson(const std::optional<Data>& data) {
    if (!data) return "{}";
    std::string json = "{";
    for (const auto& [key, value] : *data) {
        // A length of 1 means only the opening brace is there, so the first pair gets no comma.
        if (json.size() > 1) json += ",";
        json += "\"" + Escaped(key) + "\":\"" + Escaped(value) + "\"";
    }
    return json + "}";
}
