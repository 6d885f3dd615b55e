/*
 * Keeps channels, scheduled notifications and the badge in one static state and journals the
 * changes made to notifications. Initialize has to come first, since Schedule refuses a
 * notification until then and also one whose channel is unknown. Nothing here waits for fireAt;
 * the time is only stored and written to the journal as text.
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"

namespace platform {
namespace {

struct NotificationState {
    bool initialized = false;
    std::vector<NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
    int badge = 0;
};

NotificationState& State() {
    static NotificationState state;
    return state;
}

bool HasChannel(const std::string& id) {
    const auto& channels = State().channels;
    return std::any_of(channels.begin(), channels.end(),
                       [&](const NotificationChannel& c) { return c.id == id; });
}

}  // namespace

void Notifications::Initialize(const std::vector<NotificationChannel>& channels) {
    NotificationState& state = State();
    for (const NotificationChannel& channel : channels) {
        // Erasing before appending keeps each id unique. A replaced channel moves to the end, and
        // if the list itself repeats an id, its last entry wins. Channels from earlier calls that
        // are not in the list remain.
        std::erase_if(state.channels,
                      [&](const NotificationChannel& c) { return c.id == channel.id; });
        state.channels.push_back(channel);
    }
    // Set even for an empty list, after which Schedule fails with "unknown channel" rather than
    // "not initialised".
    state.initialized = true;
}

bool Notifications::IsInitialized() {
    return State().initialized;
}

const std::vector<NotificationChannel>& Notifications::Channels() {
    return State().channels;
}

bool Notifications::Schedule(const LocalNotification& notification) {
    NotificationState& state = State();
    // Checked before anything is changed, so a refused notification leaves no schedule, badge or
    // journal entry behind.
    if (!state.initialized || !HasChannel(notification.channel)) {
        engine::log::Warning(engine::Cat("notification ", notification.id, " not scheduled: ",
                                         state.initialized
                                             ? "unknown channel '" + notification.channel + "'"
                                             : std::string("not initialised")));
        return false;
    }
    state.scheduled[notification.id] = notification;
    // A notification without a number leaves the badge alone: after one with 3 and one with none,
    // it is still 3.
    if (notification.badgeNumber) state.badge = *notification.badgeNumber;
    Journal().Record("schedule", {{"id", notification.id},
                                  {"channel", notification.channel},
                                  {"title", notification.title},
                                  {"body", notification.body},
                                  {"fireAt", LocalTimeText(notification.fireAt)}});
    return true;
}

void Notifications::Cancel(int id) {
    // Erasing an id that is not scheduled does nothing, yet the call is journaled all the same.
    State().scheduled.erase(id);
    Journal().Record("cancel", {{"id", id}});
}

void Notifications::DismissAll() {
    State().badge = 0;
    Journal().Record("dismissAll");
}

const std::map<int, LocalNotification>& Notifications::Scheduled() {
    return State().scheduled;
}

int Notifications::Badge() {
    return State().badge;
}

std::string Notifications::LocalTimeText(std::chrono::system_clock::time_point localTime) {
    using namespace std::chrono;
    // Rounds down rather than towards zero, which matters before 1970: one second before the epoch
    // gives the previous day at 23:59:59, not day zero with a negative clock.
    const auto day = floor<days>(localTime);
    const year_month_day date{day};
    // Fractions of a second are dropped, so 08:30:00.9 is written as 08:30:00.
    const hh_mm_ss clock{floor<seconds>(localTime - day)};
    // Room to spare for the usual 19 characters and the terminator; snprintf cuts off anything
    // longer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(clock.hours().count()),
                  long(clock.minutes().count()), long(clock.seconds().count()));
    return text;
}

CallJournal& Notifications::Journal() {
    static CallJournal journal("notifications.jsonl");
    return journal;
}

void Notifications::Reset() {
    State() = NotificationState{};
    // Only the entries in memory go; lines already appended to the journal's file stay.
    Journal().Clear();
}

}  // namespace platform
