#include "monetization/ads/AdsController.h"

#include <algorithm>
#include <cmath>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/MessagePayloads.h"
#include "core/PlayerLevel.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/RemoveAds.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "progression/UIController.h"

namespace {

double Now() {
    return GlobalTimer::GameNow();
}

const std::vector<AdsSetting>* ClassSettings() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    const AdsSettings* settings = classify ? classify->GetAdsSettings() : nullptr;
    return settings ? &settings->adsSettings : nullptr;
}

bool IsNonPayingClassified() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    if (!classify) return false;
    int level = classify->GetPlayerClassifyLevel();
    return level >= 1 && level <= 3;
}

AdsFullCondition CurrentPacing() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    const AdsFullCondition* pacing = classify ? classify->GetAdsFullCondition() : nullptr;
    return pacing ? *pacing : AdsFullCondition{};
}

// The last record of that placement.
template <class Records>
auto FindRecord(Records& records, const std::string& adsName) -> decltype(&records.front()) {
    auto it = std::find_if(records.rbegin(), records.rend(),
                           [&](const AdsData& d) { return d.adsName == adsName; });
    return it == records.rend() ? nullptr : &*it;
}

// The saved count of interstitials, up to 12, with the attribution events
// of the 5th and the 10th.
void CountInterstitial() {
    DataController* data = DataController::Instance();
    if (!data) return;
    int& count = data->GetGameData().AdsFullCount;
    if (count > 11) return;
    count += 1;
    if (count == 5) FirebaseServiceController::LogAdsFull5();
    if (count == 10) FirebaseServiceController::LogAdsFull10();
}

// A record of a view on an earlier day counts no views today.
void StartNewDay(AdsData& record, double now) {
    if (std::floor(record.adsTimeStamp / 86400) < std::floor(now / 86400)) record.adsCount = 0;
}

}  // namespace

void AdsController::LoadAdsData() {
    // A reload (the account flows load the game again) keeps the views
    // already counted.
    std::vector<AdsData> records;
    if (const auto* settings = ClassSettings()) {
        for (const AdsSetting& s : *settings) {
            const AdsData* known = FindRecord(adsCollection_, s.adsName);
            records.push_back(known ? *known : AdsData{s.adsName});
        }
    }
    adsCollection_ = std::move(records);
    ServiceCalls::Record("AdsController::LoadAdsData");
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& adsName) const {
    if (const auto* settings = ClassSettings()) {
        auto it = std::find_if(settings->rbegin(), settings->rend(),
                               [&](const AdsSetting& s) { return s.adsName == adsName; });
        if (it != settings->rend()) return *it;
    }
    return AdsSetting{};
}

AdsData AdsController::GetAdsDataByName(const std::string& adsName) const {
    const AdsData* record = FindRecord(adsCollection_, adsName);
    return record ? *record : AdsData{"default"};
}

bool AdsController::CanShowAdsWithQuota(const std::string& adsName) {
    AdsData* record = FindRecord(adsCollection_, adsName);
    if (record) StartNewDay(*record, Now());
    int count = record ? record->adsCount : 0;
    return count < GetAdsSettingByName(adsName).adsQuota;
}

bool AdsController::HasCooldown(const std::string& adsName) const {
    return Now() - GetAdsDataByName(adsName).adsTimeStamp <=
           GetAdsSettingByName(adsName).adsCooldown;
}

bool AdsController::CanShowAds(const std::string& adsName) {
    return CanShowAdsWithQuota(adsName) && !HasCooldown(adsName);
}

int AdsController::GetAdsCooldownSecond(const std::string& adsName) const {
    double left =
        GetAdsDataByName(adsName).adsTimeStamp + GetAdsSettingByName(adsName).adsCooldown - Now();
    return left > 0 ? static_cast<int>(left) : 0;
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    if (AdsData* record = FindRecord(adsCollection_, adsName)) {
        StartNewDay(*record, Now());
        record->adsCount += 1;
        record->adsTimeStamp = Now();
    }
    FirebaseServiceController::LogAdsView(adsName);
}

bool AdsController::IsRewardVideoAdsReady() const {
    return platform::AdMediation::IsRewardedReady();
}

void AdsController::ShowVideoReward(std::function<void()> onUserEarnedReward,
                                    std::function<void()> onAdClosed) {
    if (IsRewardVideoAdsReady()) {
        platform::AdMediation::ShowRewarded(std::move(onUserEarnedReward), std::move(onAdClosed));
        return;
    }
    bool online = platform::Device::IsNetworkReachable();
    if (UIController* hub = UIController::Instance()) {
        hub->ShowNotification(engine::Texts().Get(online ? "txt_ads_loading" : "txt_no_internet"));
    }
}

bool AdsController::InRemoveAdsWindow() const {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    int window = classify ? classify->GetAdRemoveInterTime() : 900;
    return Now() - engine::Prefs().GetFloat("removeads_timestamp") < window;
}

bool AdsController::IsInterstitialReady() {
    if (InRemoveAdsWindow() || !IsNonPayingClassified()) return false;
    AdsFullCondition rule = CurrentPacing();
    if (Now() - interstitialTimeStamp < rule.TimeCheck) return false;
    bool breakReached =
        currentDoneLevelCount > rule.DoneLevelCount || currentDecorCount > rule.DecorCount ||
        currentDoneTaskCount > rule.DoneTaskCount || currentToMapCount > rule.ToMapCount;
    return breakReached && platform::AdMediation::IsInterstitialReady();
}

void AdsController::ShowInterstitial(std::function<void()> onInterstitialClose) {
    if (!platform::AdMediation::IsInterstitialReady()) {
        StartRoutine([](std::function<void()> close) -> engine::Routine {
            co_await engine::NextFrame();
            if (close) close();
        }(std::move(onInterstitialClose)));
        return;
    }
    interstitialCount += 1;
    interstitialTimeStamp = static_cast<float>(Now());
    AdsFullCondition rule = CurrentPacing();
    for (auto [counter, threshold] : {std::pair{&currentToMapCount, rule.ToMapCount},
                                      {&currentDoneTaskCount, rule.DoneTaskCount},
                                      {&currentDoneLevelCount, rule.DoneLevelCount},
                                      {&currentDecorCount, rule.DecorCount}}) {
        if (*counter >= threshold) *counter = 0;
    }
    CountInterstitial();
    FirebaseServiceController::LogEventLevelAdInter();
    platform::AdMediation::ShowInterstitial([close = std::move(onInterstitialClose)] {
        if (close) close();
        if (InMobiPPSController* pps = InMobiPPSController::Instance())
            pps->OnAdShow(PPSAdType::Int);
    });
}

void AdsController::SendBannerState(bool shown) {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->SendMessage(MakeMessage(BannerStatePayload{shown}));
    }
}

void AdsController::ShowBannerAds() {
    if (InRemoveAdsWindow()) return;
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    bool allowed = IsNonPayingClassified() && activeBanner &&
                   CurrentPlayerLevel() >= classify->playerClassifyData.LevelBannerAds;
    if (!allowed) {
        HideBannerAds();
        return;
    }
    platform::AdMediation::ShowBanner();
    SendBannerState(true);
}

void AdsController::HideBannerAds() {
    platform::AdMediation::HideBanner();
    SendBannerState(false);
}

bool AdsController::IsBannerShowwed() const {
    return platform::AdMediation::IsBannerShown();
}

void AdsController::CheckLoadAds() {
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitForSeconds(0.1);
        platform::AdMediation::LoadAds();
    }());
}

void AdsController::ShowRemoveAdsTimer(std::function<void()> onClose) {
    if (CanShowAds("remove_interstitial")) {
        RemoveAdsTimerPanel::Spawn(onClose);
    } else if (onClose) {
        onClose();
    }
}
