#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Reports the opening of a backend push notification, once per launch or
// return from the background.
class NotificationLoging {
public:
    // An opened notification's data, in its own order.
    using Data = std::vector<std::pair<std::string, std::string>>;

    // Set when the process starts and whenever the game goes to the
    // background; the next opened notification uses it up.
    static inline bool isLaunchFromBackground = true;

    static void OnPause(bool pause);
    // Sends "fcm_notification_click_log" for a notification of type "fcm"
    // with a campaign id.
    static void LogNotificationData(const std::optional<Data>& data);
    // The data as one JSON object of strings; none gives "{}".
    static std::string DictToJson(const std::optional<Data>& data);
};
