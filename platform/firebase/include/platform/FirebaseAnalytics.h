#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

// The analytics service: named events with parameters, and user properties
// that describe the player. The stand-in records each event and each setting
// of a property ({"value": ...} under the property's name); the running game
// also appends them to "analytics_events.jsonl" and
// "analytics_user_properties.jsonl" in its data folder.
class FirebaseAnalytics {
public:
    static void LogEvent(const std::string& name,
                         nlohmann::json parameters = nlohmann::json::object());
    static void SetUserProperty(const std::string& name, const std::string& value);
    static CallJournal& Events();
    static CallJournal& UserProperties();
};

}  // namespace platform
