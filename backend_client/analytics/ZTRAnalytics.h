#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/analytics/EventItem.h"
#include "backend_client/transport/LibraryEvent.h"

// The library's analytics calls: each builds one event with a fixed name and
// parameter order ("sdkVersion" first, "utcTime" last) and queues it for the
// background sender.
namespace ZTR {

enum class LevelTrackingStatus { start = 0, win = 1, lose = 2, quit = 3 };
enum class TaskQuestStatus { start = 0, candone = 1, done = 2 };
enum class FlowType { earn = 1, spend = 2 };
enum class AdType {
    interstitial = 1,
    videoReward = 2,
    banner = 3,
    interstitialReward = 4,
    native = 5,
    appOpenAd = 6,
    collapsibleBanner = 7,
    MREC = 8,
    offerWall = 9,
    banner300x250 = 10,
};
enum class AdActionType { start = 0, show = 1, click = 2, end = 4, view = 3 };
enum class AdPlatform { Ironsource = 1, Applovin = 2, GoogleMobileAds = 3 };

// The wire names of the enumerations sent by name.
std::string_view ToString(LevelTrackingStatus status);
std::string_view ToString(TaskQuestStatus status);
std::string_view ToString(AdPlatform platform);

// One contribution to a counter event.
struct CounterItem {
    std::string paramterName;
    int64_t value = 0;

    CounterItem() = default;
    CounterItem(std::string paramterName, int64_t value)
        : paramterName(std::move(paramterName)), value(value) {}
};

class ZTRAnalytics {
public:
    // Raised by LevelLog before it queues: (level, status).
    static inline LibraryEvent<std::string, LevelTrackingStatus> OnMainLevelLog;
    // Raised by AdImpressionLog before it queues: (targetLevel, adType).
    static inline LibraryEvent<std::string, std::string> OnAdimpressionLog;

    // Queues `eventName` with "sdkVersion", the parameters in order (a later
    // one of a name already present replaces it and moves to the end), then
    // "utcTime". A blank event name or an empty parameter name is logged and
    // left out.
    static void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);

    // Times the level itself: start starts its timer (forgetting any other
    // level's), any other status ends it.
    static void LevelLog(const std::string& currentLevel, LevelTrackingStatus levelStatus,
                         const std::string& group = "", const std::string& userType = "",
                         const std::string& subGroup = "");
    static void LevelLog(const std::string& currentLevel, LevelTrackingStatus levelStatus,
                         int duration, const std::string& group = "",
                         const std::string& userType = "", const std::string& subGroup = "");

    // Times the task itself: start (re)starts its timer, candone reads it,
    // done reads and removes it.
    static void TaskQuestLog(const std::string& targetLevel, const std::string& taskName,
                             int taskPriority, TaskQuestStatus status,
                             const std::string& group = "", const std::string& userType = "",
                             const std::string& subGroup = "");
    static void TaskQuestLog(const std::string& targetLevel, const std::string& taskName,
                             int taskPriority, TaskQuestStatus status, int duration,
                             const std::string& group = "", const std::string& userType = "",
                             const std::string& subGroup = "");

    static void AdImpressionLog(const std::string& targetLevel, const std::string& adPlatform,
                                const std::string& adSource, const std::string& adType,
                                double value, const std::string& group = "",
                                const std::string& userType = "", const std::string& subGroup = "");
    static void AdImpressionLog(const std::string& targetLevel, AdPlatform adPlatform,
                                const std::string& adSource, const std::string& adType,
                                double value, const std::string& group = "",
                                const std::string& userType = "", const std::string& subGroup = "");

    static void AdsLog(const std::string& targetLevel, int adType, const std::string& adWhere,
                       const std::string& group = "", const std::string& userType = "",
                       AdActionType actionType = AdActionType::view,
                       const std::string& subGroup = "");
    static void AdsLog(const std::string& targetLevel, AdType adType, const std::string& adWhere,
                       const std::string& group = "", const std::string& userType = "",
                       AdActionType actionType = AdActionType::view,
                       const std::string& subGroup = "");

    static void ResourceLog(const std::string& targetLevel, FlowType flowType,
                            const std::string& currency, const std::string& source,
                            const std::string& sourceDetail, int64_t amount,
                            const std::string& group = "", const std::string& userType = "",
                            const std::string& subGroup = "");

    // Note the argument order: priority comes before the action's name.
    static void FunnelLog(const std::string& funnelName, int priority,
                          const std::string& actionName, const std::string& group = "",
                          const std::string& subGroup = "", const std::string& userType = "");

    // The five fixed texts, then one parameter per distinct counter name (its
    // values summed) in order of first appearance.
    static void CounterLog(const std::vector<CounterItem>& counters,
                           const std::string& counterType = "", const std::string& group = "",
                           const std::string& subGroup = "", const std::string& userType = "",
                           const std::string& mainLevel = "");

    // Whole seconds of play (the fraction dropped); nothing below one second.
    static void TimePlayRealTimeLog(float timePlay);

    // A label with its content (usually JSON); neither may be empty.
    static void LogUserData(const std::string& label, const std::string& jsonContent);

    // Sends the session's seconds (this ends the session's timer) at once,
    // not through the queue; nothing for an empty session or without a core.
    static void SessionTimeLog(bool isNewUser);
};

}  // namespace ZTR
