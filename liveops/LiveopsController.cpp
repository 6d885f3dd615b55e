#include "liveops/LiveopsController.h"

#include "core/ServiceCalls.h"
#include "engine/Engine.h"

void LiveopsController::Init() {
    ServiceCalls::Record("LiveopsController::Init");
}

void LiveopsController::CheckEvent() {
    ServiceCalls::Record("LiveopsController::CheckEvent");
}

void LiveopsController::OnAddAchievementDataValue(int ID, int value) {
    if (!IsInAchievementEvent) return;
    ServiceCalls::Record("LiveopsController::OnAddAchievementDataValue",
                         {{"ID", ID}, {"value", value}});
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
void LiveopsController::OnClickEvent1001Btn() {
    ServiceCalls::Record("LiveopsController::OnClickEvent1001Btn");
}

int LiveopsController::GetItem1001Focus() const {
    return engine::Prefs().GetInt("last_buy_item1001", 1101);
}
