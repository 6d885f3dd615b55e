#pragma once

#include <optional>
#include <string>

#include "backend_client/analytics/ZTRAnalytics.h"
#include "engine/Manager.h"
#include "liveops/ranking/LeaderboardData.h"

// How far a task is, as the backend's task log names it.
using ZTR::TaskQuestStatus;

// The dice-board event's backend counters.
enum class EEvent1001Tracking {
    Start = 0,
    Complete = 1,
    Point_overload = 2,
    Energy_spend = 3,
    Gem_spend = 4,
    IAP = 5,
};

// The game's facade over the backend client. Until the backend client is
// linked in, every backend request is recorded in ServiceCalls (by
// "APIController::Operation" and what would be sent) and the answers keep
// their defaults.
class APIController : public engine::Manager<APIController> {
public:
    // The backend placed this installation in its tester environment.
    bool isTester = false;
    // Whole seconds to add to the device's UTC time for the backend's time.
    int DiffTime = 0;
    bool IsLoadedLBData = false;
    LeaderboardData LeaderboardRunningData;
    // The running ranking event's score type: "TR01" ranking, "RU01".."RU04" rush.
    std::string ScoreType;

    // Starts the facade once the save record is loaded.
    void Init();
    // Asks for the running and finished events: not below level 6, and
    // unless forced not within 300 s of the previous refresh.
    void GetListEventRanking(bool force);
    // Adds `score` to the player's points in the running ranking or rush
    // (first raised to the leaderboard's own score when that is higher) and
    // saves; with a leaderboard received, moves the player's row up past the
    // rows whose points it reaches, fixes a rush finisher's points by place
    // (2000 - 20 x place from 1000 points on) and reports the points.
    void PostScore(int score);

    // Backend analytics. While the player is in live-ops events, the resource
    // logs also count "earn_"/"spend_" + currency towards each event.
    static void LogResourceEarn(const std::string& currency, int amount, const std::string& source,
                                const std::string& sourceDetail);
    static void LogResourceSpend(const std::string& currency, int amount, const std::string& source,
                                 const std::string& sourceDetail);
    // Stores a new messaging token and sends it; the token is never logged.
    static void SetFCMToken(const std::string& token);
    static void TrackTask(const std::string& task, TaskQuestStatus status);
    static void TrackingAdsShow(const std::string& adsName);
    static void TrackingAdsClick(const std::string& adsName);
    static void TrackingAdsViewed(const std::string& adsName);
    static void TrackingFunnel(int priority, const std::string& key);
    // Once per key on this device.
    static void TrackingFunnelLoading(int priority, const std::string& key);
    static void TrackingLevel(int level);
    // A counter of the dice-board event, sent only while a zone (1 to 5) runs.
    static void CounterLogEvent1001(EEvent1001Tracking type, int value);

private:
    std::optional<double> lastEventRefresh_;
};
