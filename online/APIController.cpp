#include "online/APIController.h"

#include <algorithm>
#include <utility>

#include "backend_client/ranking/ZTREventTimeline.h"
#include "core/DataController.h"
#include "core/PlayerLevel.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/PlayerClassifyController.h"

namespace {

std::string LevelText() {
    return std::to_string(CurrentPlayerLevel());
}

std::string PlayerTypeText() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    return classify ? std::to_string(classify->GetPlayerType()) : "";
}

const char* TrackingName(EEvent1001Tracking type) {
    switch (type) {
        case EEvent1001Tracking::Start:
            return "Start";
        case EEvent1001Tracking::Complete:
            return "Complete";
        case EEvent1001Tracking::Point_overload:
            return "Point_overload";
        case EEvent1001Tracking::Energy_spend:
            return "Energy_spend";
        case EEvent1001Tracking::Gem_spend:
            return "Gem_spend";
        case EEvent1001Tracking::IAP:
            return "IAP";
    }
    return "Start";
}

const char* StatusName(TaskQuestStatus status) {
    switch (status) {
        case TaskQuestStatus::start:
            return "start";
        case TaskQuestStatus::candone:
            return "candone";
        case TaskQuestStatus::done:
            return "done";
    }
    return "start";
}

// The resource log, then one counter per live-op event the player is in.
void ResourceLog(const std::string& flow, const std::string& currency, int amount,
                 const std::string& source, const std::string& sourceDetail) {
    ServiceCalls::Record("APIController::ResourceLog", {{"level", LevelText()},
                                                        {"flow", flow},
                                                        {"currency", currency},
                                                        {"source", source},
                                                        {"sourceDetail", sourceDetail},
                                                        {"amount", amount}});
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) return;
    for (auto [inEvent, group] : {std::pair{hub->IsInLBEvent, "race_passlevel_1"},
                                  {hub->IsInAchievementEvent, "solo_achievement_1"},
                                  {hub->IsInRushEvent, "rush_donetask_1"},
                                  {hub->IsInCollectEvent, "solo_collect_1"}}) {
        if (!inEvent) continue;
        ServiceCalls::Record(
            "APIController::CounterLogEvent",
            {{"counter", flow + "_" + currency}, {"value", amount}, {"group", group}});
    }
}

void AdsLog(const std::string& adsName, const char* action) {
    ServiceCalls::Record("APIController::AdsLog", {{"level", LevelText()},
                                                   {"adType", "videoReward"},
                                                   {"adPlace", adsName},
                                                   {"userType", PlayerTypeText()},
                                                   {"action", action}});
}

void FunnelLog(const char* funnel, int priority, const std::string& key) {
    ServiceCalls::Record("APIController::FunnelLog",
                         {{"funnel", funnel}, {"priority", priority}, {"action", key}});
}

}  // namespace

void APIController::Init() {
    ServiceCalls::Record("APIController::Init");
}

void APIController::GetListEventRanking(bool force) {
    if (CurrentPlayerLevel() < 6) return;
    const double now = engine::Time::realtimeSinceStartup();
    if (!force && lastEventRefresh_ && now - *lastEventRefresh_ <= 300) return;
    lastEventRefresh_ = now;
    ServiceCalls::Record("APIController::GetListEventRanking");
}

void APIController::PostScore(int score) {
    DataController* data = DataController::Instance();
    if (!data) return;
    int& points = data->LiveopsData().LBPoint;
    LeaderboardData& board = LeaderboardRunningData;
    points = std::max(points, board.score) + score;
    data->SaveData(false);
    if (!IsLoadedLBData || board.userDatas.empty()) return;

    auto& rows = board.userDatas;
    const int place = board.top;
    if (place >= 1 && place <= static_cast<int>(rows.size())) {
        board.score = points;
        int reached = place;
        while (reached > 1 && rows[reached - 2].score <= points) --reached;
        for (int p = place; p > reached; --p) {
            const LBUserData& above = rows[p - 2];
            rows[p - 1].UpdateLeaderboard(above.username, above.avatar, above.score);
        }
        rows[reached - 1].UpdateLeaderboard(board.username, board.avatar, points);
        board.top = reached;
        board.reward = rows[reached - 1].reward;
    }
    constexpr int kRushTarget = 1000;
    LiveopsController* hub = LiveopsController::Instance();
    if (hub && hub->IsInRushEvent && points >= kRushTarget) points = 2000 - 20 * board.top;
    // The running event's id comes with the event list, not received yet.
    ZTR::ZTREventTimeline::UpdateScore({}, points);
}

void APIController::LogResourceEarn(const std::string& currency, int amount,
                                    const std::string& source, const std::string& sourceDetail) {
    ResourceLog("earn", currency, amount, source, sourceDetail);
}

void APIController::LogResourceSpend(const std::string& currency, int amount,
                                     const std::string& source, const std::string& sourceDetail) {
    ResourceLog("spend", currency, amount, source, sourceDetail);
}

void APIController::SetFCMToken(const std::string& token) {
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetString("FCM_Token") == token) return;
    prefs.SetString("FCM_Token", token);
    ServiceCalls::Record("APIController::SetFCMToken");  // without the token itself
}

void APIController::TrackTask(const std::string& task, TaskQuestStatus status) {
    ServiceCalls::Record("APIController::TrackTask",
                         {{"level", LevelText()}, {"task", task}, {"status", StatusName(status)}});
}

void APIController::TrackingAdsShow(const std::string& adsName) {
    AdsLog(adsName, "show");
}
void APIController::TrackingAdsClick(const std::string& adsName) {
    AdsLog(adsName, "click");
}
void APIController::TrackingAdsViewed(const std::string& adsName) {
    AdsLog(adsName, "view");
}

void APIController::TrackingFunnel(int priority, const std::string& key) {
    FunnelLog("funnel", priority, key);
}

void APIController::TrackingFunnelLoading(int priority, const std::string& key) {
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetInt(key) != 0) return;
    prefs.SetInt(key, 1);
    FunnelLog("LOADING", priority, key);
}

void APIController::CounterLogEvent1001(EEvent1001Tracking type, int value) {
    DataController* data = DataController::Instance();
    const int zone = data ? data->LiveopsData().Event1001.Zone : 0;
    if (zone < 1 || zone > 5) return;
    const std::string name = std::to_string(static_cast<int>(type)) + "." + TrackingName(type);
    ServiceCalls::Record("APIController::CounterLog", {{"counter", name},
                                                       {"value", value},
                                                       {"counterType", "liveops_dice"},
                                                       {"group", "zone_" + std::to_string(zone)},
                                                       {"userType", PlayerTypeText()},
                                                       {"level", LevelText()}});
}

void APIController::TrackingLevel(int level) {
    ServiceCalls::Record("APIController::TrackingLevel",
                         {{"level", std::to_string(level)}, {"status", "start"}});
}
