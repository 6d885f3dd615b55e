#include "platform/Attribution.h"

namespace platform {

void Attribution::TrackEvent(const std::string& token, nlohmann::json partnerParameters) {
    Events().Record(token, std::move(partnerParameters));
}

CallJournal& Attribution::Events() {
    static CallJournal journal("attribution_events.jsonl");
    return journal;
}

}  // namespace platform
