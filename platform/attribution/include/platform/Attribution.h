#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

// One ad impression's revenue, as the attribution service takes it: the
// mediation that served it (`source`), the amount and its currency, the ad
// network, ad unit and placement, and parameters passed back on callbacks.
struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;  // empty when not set
    nlohmann::ordered_json callbackParameters = nlohmann::ordered_json::object();
};

// The attribution service: events named by a token, with partner parameters.
// The stand-in records each event; the running game also appends it to
// "attribution_events.jsonl" in its data folder.
class Attribution {
public:
    static void TrackEvent(const std::string& token,
                           nlohmann::json partnerParameters = nlohmann::json::object());
    // Recorded as "AdRevenue".
    static void TrackAdRevenue(const AdRevenue& adRevenue);
    static CallJournal& Events();
};

}  // namespace platform
