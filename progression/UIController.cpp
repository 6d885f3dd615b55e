#include "progression/UIController.h"

#include <algorithm>

#include "core/ServiceCalls.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace {

// The most props one fly-in shows.
constexpr int kMostProps = 10;

nlohmann::json Position(engine::Vec2 at) {
    return {at.x, at.y};
}

void Arrive(int amount, const std::function<void()>& callBack) {
    if (!callBack) return;
    for (int prop = 0; prop < std::min(amount, kMostProps); ++prop) callBack();
}

}  // namespace

void UIController::ShowNotification(const std::string& text) {
    engine::GameObject* toast = goNotification.Get();
    if (!toast || toast->activeSelf()) return;
    if (auto* label = toast->GetComponentInChildren<engine::Text>(true)) label->text = text;
    toast->SetActive(true);
    StartRoutine(HideNotification());
}

engine::Routine UIController::HideNotification() {
    co_await engine::WaitForSecondsRealtime(kNotificationSeconds);
    if (engine::GameObject* toast = goNotification.Get()) toast->SetActive(false);
}

void UIController::ShowBuyEnergy() {
    ServiceCalls::Record("UIController::ShowBuyEnergy");
}

void UIController::ShowLisItemByItemTypeID(const std::string& itemID) {
    ServiceCalls::Record("UIController::ShowLisItemByItemTypeID", {{"itemID", itemID}});
}

bool UIController::ShowNotificationPermissionPanel(const std::string& itemID, float percent) {
    ServiceCalls::Record("UIController::ShowNotificationPermissionPanel",
                         {{"itemID", itemID}, {"percent", percent}});
    return false;
}

void UIController::SpawnItemRewardPoolAjust(const std::string& rewardID, int amount,
                                            engine::GameObject*, engine::Vec2 spawnPos,
                                            engine::Vec2 desPos,
                                            const std::function<void()>& callBack) {
    ServiceCalls::Record("UIController::SpawnItemRewardPoolAjust",
                         {{"rewardID", rewardID},
                          {"amount", amount},
                          {"spawnPos", Position(spawnPos)},
                          {"desPos", Position(desPos)}});
    Arrive(amount, callBack);
}

void UIController::SpawnEventItemReward(const std::string& rewardID, int amount,
                                        engine::Vec2 spawnPos, engine::Vec2 desPos,
                                        const std::function<void()>& callBack) {
    ServiceCalls::Record("UIController::SpawnEventItemReward", {{"rewardID", rewardID},
                                                                {"amount", amount},
                                                                {"spawnPos", Position(spawnPos)},
                                                                {"desPos", Position(desPos)}});
    Arrive(amount, callBack);
}
