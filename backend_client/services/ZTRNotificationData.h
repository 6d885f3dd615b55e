#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ZTR {

// A claimed server notification; it has no fields of its own.
struct NotificationDataItem {};

inline void from_json(const nlohmann::json&, NotificationDataItem&) {}

// Claims server notifications (needs a login). Without a core the error
// callback hears (200, "ZTR is not Init").
class ZTRNotificationData {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    // An empty answer gives nothing; one that is no JSON object (200, reason).
    static void ClaimNotificationData(
        const std::string& notificationId,
        std::function<void(const std::optional<NotificationDataItem>&)> onSuccess,
        ErrorCallback errorCallBack = {});
    // The answer is a JSON array of claimed items; anything else gives
    // (200, reason).
    static void ClaimNotificationDatas(
        const std::vector<std::string>& notificationIds,
        std::function<void(const std::vector<NotificationDataItem>&)> onSuccess,
        ErrorCallback errorCallBack = {});
};

}  // namespace ZTR
