#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

// The analytics service: named events with parameters. The stand-in records
// each event; the running game also appends it to "analytics_events.jsonl"
// in its data folder.
class FirebaseAnalytics {
public:
    static void LogEvent(const std::string& name,
                         nlohmann::json parameters = nlohmann::json::object());
    static CallJournal& Events();
};

}  // namespace platform
