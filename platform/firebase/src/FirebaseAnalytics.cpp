/*
 * Analytics calls end in two separate journals, one for events and one for user properties, each
 * created at its first use and appended to a file of its own.
 */
#include "platform/FirebaseAnalytics.h"

namespace platform {

void FirebaseAnalytics::LogEvent(const std::string& name, nlohmann::json parameters) {
    Events().Record(name, std::move(parameters));
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    UserProperties().Record(name, {{"value", value}});
}

CallJournal& FirebaseAnalytics::Events() {
    static CallJournal journal("analytics_events.jsonl");
    return journal;
}

CallJournal& FirebaseAnalytics::UserProperties() {
    static CallJournal journal("analytics_user_properties.jsonl");
    return journal;
}

}  // namespace platform
