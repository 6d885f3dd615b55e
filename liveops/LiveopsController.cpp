#include "liveops/LiveopsController.h"

#include <algorithm>
#include <utility>

#include "core/DataController.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "liveops/dice/Event1001EndPanelController.h"

namespace {

// The saved live-ops state, or none before the player's record exists.
const LiveopsData* Saved() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

}  // namespace

void LiveopsController::Init() {
    ServiceCalls::Record("LiveopsController::Init");
    CheckEvent();
}

void LiveopsController::CheckEvent() {
    ServiceCalls::Record("LiveopsController::CheckEvent");
    CheckEvent1001();
}

void LiveopsController::OnAddAchievementDataValue(int ID, int value) {
    if (!IsInAchievementEvent) return;
    ServiceCalls::Record("LiveopsController::OnAddAchievementDataValue",
                         {{"ID", ID}, {"value", value}});
}

bool LiveopsController::IsEndRush() const {
    const LiveopsData* saved = Saved();
    return saved && saved->IsEndRush;
}

bool LiveopsController::IsEndAchievement() const {
    const LiveopsData* saved = Saved();
    const auto thresholds = EventAchievementConfig.RewardThresholds.size();
    return saved && saved->AchievementThreshold >= static_cast<int>(thresholds);
}

bool LiveopsController::CheckAchievementDone() const {
    const LiveopsData* saved = Saved();
    if (!saved) return false;
    const auto& missions = EventAchievementConfig.Missions;
    return std::any_of(saved->ListAchievement.begin(), saved->ListAchievement.end(),
                       [&](const KeyValue& entry) {
                           const int id = entry.GetKeyToInt();
                           const int progress = entry.GetValueToInt();
                           auto mission = std::find_if(missions.begin(), missions.end(),
                                                       [&](const auto& m) { return m.ID == id; });
                           return id >= 1 && id <= 8 && progress != -1 &&
                                  mission != missions.end() && progress >= mission->Count;
                       });
}

void LiveopsController::ShowEndEvent1001(const std::function<void()>& callBack) {
    if (event1001EndPoint <= 0) {
        if (callBack) callBack();
        return;
    }
    Event1001EndPanelController::Spawn(std::exchange(event1001EndPoint, 0), callBack);
}

bool LiveopsController::ShowFinishEvent1001() {
    const LiveopsData* saved = Saved();
    if (!saved || saved->Event1001.Zone != 6 || event1001EndPoint <= 0) return false;
    Event1001EndPanelController::Spawn(std::exchange(event1001EndPoint, 0), nullptr);
    return true;
}

bool LiveopsController::CanShowEndLeaderboard(const std::function<void()>&) {
    return false;
}

void LiveopsController::ShowEventEndPopups() {
    for (auto [flag, popup] : {std::pair{&IsShowEndCollect, "collect"},
                               {&IsShowEndAchievement, "achievement"},
                               {&IsShowEndRush, "rush"}}) {
        if (!*flag) continue;
        *flag = false;
        ServiceCalls::Record("LiveopsController::ShowEventEndPopups", {{"popup", popup}});
        return;
    }
}

void LiveopsController::ShowEventPopups(int index) {
    ServiceCalls::Record("LiveopsController::ShowEventPopups", {{"index", index}});
}

void LiveopsController::OnClickEventLBBtn() {
    ServiceCalls::Record("LiveopsController::OnClickEventLBBtn");
}
void LiveopsController::OnClickEventRushBtn() {
    ServiceCalls::Record("LiveopsController::OnClickEventRushBtn");
}
void LiveopsController::OnClickEventCollectBtn() {
    ServiceCalls::Record("LiveopsController::OnClickEventCollectBtn");
}
void LiveopsController::OnClickEventCollectBtnIntro() {
    ServiceCalls::Record("LiveopsController::OnClickEventCollectBtnIntro");
}
void LiveopsController::OnClickEventAchievementBtn() {
    ServiceCalls::Record("LiveopsController::OnClickEventAchievementBtn");
}

int LiveopsController::GetItem1001Focus() const {
    return engine::Prefs().GetInt("last_buy_item1001", 1101);
}
