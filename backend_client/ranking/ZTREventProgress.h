#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend_client/ranking/ZTREventTimeline.h"

namespace ZTR {

// The backend's progress events, found by a trigger point. Every call needs a
// login and does nothing without a core.
class ZTREventProgress {
public:
    using ErrorCallback = ZTREventTimeline::ErrorCallback;
    using RewardTopRawData = ZTREventTimeline::RewardTopRawData;
    using RewardTopData = ZTREventTimeline::RewardTopData;
    using UserData = ZTREventTimeline::UserData;
    using EventFinishedRawData = ZTREventTimeline::EventFinishedRawData;
    using EventFinishedData = ZTREventTimeline::EventFinishedData;

    struct EventRawData {
        std::string id;
        std::string scoreType;
        std::string triggerPoint;
        int eventType = 0;
        int64_t endTime = 0;       // ticks
        int64_t endClaimTime = 0;  // ticks
        std::string milestones;
        std::string eventName;
        std::vector<RewardTopRawData> rewards;
    };
    struct EventData {
        std::string id;
        std::string scoreType;
        std::string triggerPoint;
        int eventType = 0;
        int64_t endTime = 0;
        int64_t endClaimTime = 0;
        std::string milestones;
        std::string eventName;
        std::vector<RewardTopData> rewards;
    };

    static EventData Convert(const EventRawData& raw);

    // An empty or null answer calls nothing; one that is no event object
    // gives (200, reason).
    static void GetEventData(const std::string& triggerPoint,
                             std::function<void(const EventData&)> onEventExist,
                             ErrorCallback errorCallback = {});
    static void GetFinishEvents(
        std::function<void(const std::vector<EventFinishedData>&)> onComplete,
        ErrorCallback errorCallback = {});
    // Succeeds only when the server answers exactly "1".
    static void ClaimReward(const std::string& eventId, std::function<void()> onSuccess,
                            ErrorCallback errorCallback = {});
    // As ZTREventTimeline::UpdateScore, for progress events.
    static void UpdateScore(const std::string& eventId, int score);
};

void from_json(const nlohmann::json& json, ZTREventProgress::EventRawData& raw);

}  // namespace ZTR
