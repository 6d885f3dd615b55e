/*
 * Keeps the bottom rows of the decoration menu clear of the banner ad while that state is active.
 * Entering places the rows and subscribes to banner changes, leaving unsubscribes, and both
 * announce the mode through the message manager.
 */
#include "restaurant/MenuDecorationState.h"

#include "core/MessageManager.h"
#include "engine/RectTransform.h"
#include "monetization/ads/AdsController.h"
#include "progression/DailyMissionsController.h"

void PlaceBottomRegions(const std::vector<engine::Ref<engine::RectTransform>>& regions, float y) {
    for (const auto& region : regions) {
        if (engine::RectTransform* rect = region.Get())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

void MenuDecorationState::OnEnterState() {
    AdsController* ads = AdsController::Instance();
    // The subscription brings later changes, so the present banner is applied here first; without
    // an ads controller it counts as not shown.
    OnBannerAdsStateChange(ads && ads->IsBannerShowwed());
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnBannerStateChange, this);
    MessageManager::Send(Message(RuvoMessageType::OnDecorationStateEnable));
}

void MenuDecorationState::OnExitState() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnBannerStateChange, this);
    MessageManager::Send(Message(RuvoMessageType::OnDecorationStateDisable));
}

void MenuDecorationState::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnBannerStateChange) return;
    // A message without a bool in slot 0 leaves the rows where they are.
    if (auto shown = message.Get<bool>(0)) OnBannerAdsStateChange(*shown);
}

void MenuDecorationState::OnBannerAdsStateChange(bool shown) {
    PlaceBottomRegions(bottomRegions, shown ? kBannerY : kNoBannerY);
}

void MenuDecorationState::OnClickMenuBtn() {
    if (engine::StateMachine* m = machine()) m->ChangeState("MainMenuState");
    DailyMissionsController::CheckNotification();
}
