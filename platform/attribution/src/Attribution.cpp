/*
 * Turns tracked events and ad revenue into entries of one shared journal, created on first use: an
 * event is filed under its token, revenue under a fixed name.
 */
#include "platform/Attribution.h"

namespace platform {

void Attribution::TrackEvent(const std::string& token, nlohmann::json partnerParameters) {
    Events().Record(token, std::move(partnerParameters));
}

void Attribution::TrackAdRevenue(const AdRevenue& adRevenue) {
    nlohmann::json details = {
        {"source", adRevenue.source},
        {"revenue", adRevenue.revenue},
        {"currency", adRevenue.currency},
        {"network", adRevenue.network},
        {"adUnit", adRevenue.adUnit},
        {"callbackParameters", nlohmann::json::parse(adRevenue.callbackParameters.dump())}};
    // The key is left out altogether when no placement was set, so a reader must test for it.
    if (!adRevenue.placement.empty()) details["placement"] = adRevenue.placement;
    Events().Record("AdRevenue", std::move(details));
}

CallJournal& Attribution::Events() {
    static CallJournal journal("attribution_events.jsonl");
    return journal;
}

}  // namespace platform
