#include "monetization/shop/RemoveAds.h"

#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "monetization/ads/AdsController.h"

bool RemoveAdsIcon::IsRemoveAdsActive() {
    AdsController* ads = AdsController::Instance();
    return ads && ads->interstitialCount > 2 && engine::Prefs().GetFloat("total_spended") == 0;
}

bool RemoveAdsPopup::ShouldShowRemovePopUp() {
    return engine::Prefs().GetInt("remove_ads_popup_timestamp") !=
           ToolHelper::DayOfYear(ToolHelper::LocalNow());
}

void RemoveAdsTimerPanel::Spawn(const std::function<void()>& onClose) {
    ServiceCalls::Record("RemoveAdsTimerPanel::Spawn");
    if (onClose) onClose();
}
