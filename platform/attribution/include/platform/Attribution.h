#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

// The attribution service: events named by a token, with partner parameters.
// The stand-in records each event; the running game also appends it to
// "attribution_events.jsonl" in its data folder.
class Attribution {
public:
    static void TrackEvent(const std::string& token,
                           nlohmann::json partnerParameters = nlohmann::json::object());
    static CallJournal& Events();
};

}  // namespace platform
