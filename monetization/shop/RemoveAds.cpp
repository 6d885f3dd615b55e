#include "monetization/shop/RemoveAds.h"

#include <chrono>

#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "monetization/ads/AdsController.h"

namespace {

int DayOfYear(DateTime time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

}  // namespace

bool RemoveAdsIcon::IsRemoveAdsActive() {
    AdsController* ads = AdsController::Instance();
    return ads && ads->interstitialCount > 2 && engine::Prefs().GetFloat("total_spended") == 0;
}

bool RemoveAdsPopup::ShouldShowRemovePopUp() {
    return engine::Prefs().GetInt("remove_ads_popup_timestamp") !=
           DayOfYear(ToolHelper::LocalNow());
}
