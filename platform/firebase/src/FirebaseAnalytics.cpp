#include "platform/FirebaseAnalytics.h"

namespace platform {

void FirebaseAnalytics::LogEvent(const std::string& name, nlohmann::json parameters) {
    Events().Record(name, std::move(parameters));
}

CallJournal& FirebaseAnalytics::Events() {
    static CallJournal journal("analytics_events.jsonl");
    return journal;
}

}  // namespace platform
