#include "liveops/EventTaskCards.h"

#include <string>

#include "core/ServiceCalls.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"

namespace {

bool LeaderboardLoaded() {
    APIController* api = APIController::Instance();
    return api && api->IsLoadedLBData;
}

}  // namespace

void EventTaskCardController::UpdateData() {
    LiveopsController* hub = LiveopsController::Instance();
    const bool shown = hub && IsShown(*hub);
    gameObject().SetActive(shown);
    if (!shown) {
        if (hub) OnHidden(*hub);
        return;
    }
    ServiceCalls::Record(std::string(CardName()) + "::UpdateData");
}

bool EventLeaderboardTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInLBEvent && LeaderboardLoaded();
}

bool EventRushTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInRushEvent && LeaderboardLoaded();
}

bool EventMergeCollectTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInCollectEvent;
}

void EventMergeCollectTaskController::OnHidden(LiveopsController& hub) {
    hub.CollectSpawnPercent = 0;
    hub.CollectMergePercent = 0;
}

void EventMergeCollectTaskController::OnAddPoint() {
    ServiceCalls::Record("EventMergeCollectTaskController::OnAddPoint");
}

bool EventAchievementTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInAchievementEvent;
}

bool Event1001TaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInEvent1001;
}
