#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ZTR {

// The backend's timeline events: the weekly ranking and the rush races, found
// by the player's rating point. Every call needs a login and does nothing
// without a core; answers that are not the JSON asked for give the error
// callback (200, reason).
class ZTREventTimeline {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    struct RewardTopRawData {
        std::string topRange;  // "first|last"
        std::string reward;
    };
    struct RewardTopData {
        int fromTop = 0;
        int toTop = 0;
        std::string reward;
    };
    struct EventRawData {
        std::string id;
        std::string scoreType;
        int eventType = 0;
        int64_t endTime = 0;       // ticks
        int64_t endClaimTime = 0;  // ticks
        std::string milestones;
        std::vector<RewardTopRawData> rewards;
    };
    struct EventData {
        std::string id;
        std::string scoreType;
        int eventType = 0;
        int64_t endTime = 0;
        int64_t endClaimTime = 0;
        std::string milestones;
        std::vector<RewardTopData> rewards;
    };
    struct UserData {
        std::string userId;
        std::string userName;
        std::string avatar;
        int score = 0;
        bool isSelf = false;
    };
    struct EventFinishedRawData {
        std::string id;
        int top = 0;
        std::string reward;
        std::string milestones;
        std::vector<std::string> topPlayerRawDatas;
    };
    struct EventFinishedData {
        std::string id;
        int top = 0;
        std::string reward;
        std::string milestones;
        std::vector<UserData> topPlayerDatas;
    };

    // "from|to"; a field that is no number, or is missing, reads as 0.
    static RewardTopData ParseRewardTop(const RewardTopRawData& raw);
    // "userId|userName|avatar|score[|...]": the player's own row has more than
    // four fields. Missing fields are empty or 0.
    static UserData ParseUserData(std::string_view row);
    static EventData Convert(const EventRawData& raw);
    static EventFinishedData Convert(const EventFinishedRawData& raw);

    static void GetActiveEventsData(double ratingPoint,
                                    std::function<void(const std::vector<EventData>&)> onComplete,
                                    ErrorCallback errorCallback = {});
    static void GetFinishEvents(
        std::function<void(const std::vector<EventFinishedData>&)> onComplete,
        ErrorCallback errorCallback = {});
    // Not held back by the score interval.
    static void UpdateScoreAndGetLeaderBoard(
        const std::string& eventId, int score,
        std::function<void(const std::vector<UserData>&)> onComplete,
        ErrorCallback errorCallback = {});
    // Succeeds only when the server answers exactly "1".
    static void ClaimReward(const std::string& eventId, std::function<void()> onSuccess,
                            ErrorCallback errorCallback = {});

    // Sends the player's current total for the event, at most once per score
    // interval of the core; an update inside the interval is dropped, since
    // the next one carries the newer total.
    static void UpdateScore(const std::string& eventId, int score);
};

void from_json(const nlohmann::json& json, ZTREventTimeline::RewardTopRawData& raw);
void from_json(const nlohmann::json& json, ZTREventTimeline::EventRawData& raw);
void from_json(const nlohmann::json& json, ZTREventTimeline::EventFinishedRawData& raw);

}  // namespace ZTR
