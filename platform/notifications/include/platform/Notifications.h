#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/CallJournal.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<int> vibrationPatternMs;
    bool highPriority = false;
    bool publicOnLockScreen = true;
};

// One notification as the game hands it over. `fireAt` is a local wall-clock
// time (the calendar fields a phone shows, held as if they were UTC).
struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    bool reschedule = false;
    std::chrono::system_clock::time_point fireAt;
};

// The phone's notification service stand-in: channels, scheduled
// notifications by id (a schedule replaces the one of the same id) and the
// app's badge. Every change goes to the journal "notifications.jsonl":
// "schedule" {id, channel, title, body, fireAt}, "cancel" {id}, "dismissAll".
// Main thread only.
class Notifications {
public:
    // Creates the channels (a channel of a known id is replaced).
    static void Initialize(const std::vector<NotificationChannel>& channels);
    static bool IsInitialized();
    static const std::vector<NotificationChannel>& Channels();

    // Fails (false, logged) before Initialize or for an unknown channel.
    static bool Schedule(const LocalNotification& notification);
    static void Cancel(int id);
    // Takes back every notification shown or waiting, and clears the badge.
    static void DismissAll();

    static const std::map<int, LocalNotification>& Scheduled();
    // The badge of the latest scheduled notification that carries one; 0 for none.
    static int Badge();

    // "2026-01-05T08:30:00".
    static std::string LocalTimeText(std::chrono::system_clock::time_point localTime);

    static CallJournal& Journal();
    // No channels, nothing scheduled, an empty journal in memory.
    static void Reset();
};

}  // namespace platform
