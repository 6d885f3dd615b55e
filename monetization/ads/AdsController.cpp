/*
 * Decides when an ad may show, hands the showing to the first fitting source, and keeps the counts
 * those decisions rest on. Registration collects the sources and sets the file path, so it must
 * come before the counters are loaded or saved. Placement queries pair a stored record with the
 * player class's rule and the game clock, while interstitials go by the counters that screens
 * raise and OnInterstitialDisplayed clears. Placement records go to the counters file; the pacing
 * counters and the last interstitial's stamp are not part of it.
 */
#include "monetization/ads/AdsController.h"

#include <algorithm>
#include <optional>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/MessagePayloads.h"
#include "core/PlayerLevel.h"
#include "core/PlayerPrefController.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/OpenAdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/RemoveAds.h"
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

// Levels 1 to 3 pass; without a classifier the answer is false, so neither interstitials nor
// banners are offered.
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

// The saved count of interstitials, up to 12, with the attribution events
// of the 5th and the 10th.
void CountInterstitial() {
    DataController* data = DataController::Instance();
    if (!data) return;
    int& count = data->GetGameData().AdsFullCount;
    // The cap is tested before adding, so the count stops at 12. The events go out as the count
    // steps from 4 to 5 and from 9 to 10.
    if (count > 11) return;
    count += 1;
    if (count == 5) FirebaseServiceController::LogAdsFull5();
    if (count == 10) FirebaseServiceController::LogAdsFull10();
}

const std::vector<AdsSetting>& SettingsOrNone() {
    // Static, so that the returned reference stays valid when there are no settings.
    static const std::vector<AdsSetting> none;
    const auto* settings = ClassSettings();
    return settings ? *settings : none;
}

// Runs a query on the placement's record; a placement without one reads as a
// fresh record, which is not added (only counting adds it).
template <class Op>
auto Query(AdsDataCollection& collection, const std::string& adsName, Op op) {
    AdsData fresh(adsName);
    AdsData* record = collection.Find(adsName);
    // The operation may change the record it gets: a day rollover stays in a stored record, in
    // memory, but is lost with the temporary one.
    return op(record ? *record : fresh);
}

bool RewardedReady(IAdsInterface& source) {
    return source.IsVideoRewardAdsReady();
}

bool InterstitialReady(IAdsInterface& source) {
    return source.IsInterstitialAdsReady();
}

}  // namespace

void AdsController::OnRegistration() {
    dataPath = engine::PersistentDataPath() / "ads_data.dat";
    // Emptied first, so registering again does not list a source twice. The pointers are not
    // owned; the child objects' components must outlive their use here.
    adsController.clear();
    for (const auto& child : gameObject().children()) {
        if (auto* source = child->GetComponent<IAdsInterface>()) adsController.push_back(source);
    }
}

void AdsController::LoadAdsData() {
    if (std::filesystem::exists(dataPath)) {
        std::optional<std::string> bytes = engine::ReadFile(dataPath);
        // Stands as the message when the read gives no bytes, as Decode then does not run to fill
        // it in.
        ads_data_file::Error error{"the file cannot be read", 0};
        std::optional<AdsDataCollection> read;
        if (bytes) read = ads_data_file::Decode(*bytes, error);
        if (read) {
            adsDataCollection = std::move(*read);
        } else {
            engine::log::Error(dataPath.string() + ": " + error.what + " at byte " +
                               std::to_string(error.offset));
            // Must come before ResetData, which writes fresh records to this same path.
            if (auto aside =
                    engine::KeepAside(dataPath, "corrupt", engine::App().clock().UtcNow())) {
                engine::log::Warning("the unreadable file is kept as " +
                                     aside->filename().string());
            }
            ResetData();
        }
    } else {
        ResetData();
    }
    // Runs after a good read as well as after a reset, so a file written under other rules also
    // gets records for the placements it lacks.
    adsDataCollection.UpdateAdsCollection(SettingsOrNone());
    if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->InitAppState();
}

void AdsController::ResetData() {
    adsDataCollection = AdsDataCollection(SettingsOrNone());
    SaveAdsData();
}

bool AdsController::SaveAdsData() {
    if (dataPath.empty()) return false;
    if (engine::WriteFileAtomic(dataPath, ads_data_file::Encode(adsDataCollection))) return true;
    engine::log::Error("cannot write " + dataPath.string() + "; the file before is kept");
    return false;
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& adsName) const {
    const auto& settings = SettingsOrNone();
    // Searched from the back, so the last of several rules with the same name wins.
    auto it = std::find_if(settings.rbegin(), settings.rend(),
                           [&](const AdsSetting& s) { return s.adsName == adsName; });
    return it != settings.rend() ? *it : AdsSetting{};
}

AdsData AdsController::GetAdsDataByName(const std::string& adsName) const {
    return adsDataCollection.GetAdsDataByName(adsName);
}

bool AdsController::CanShowAdsWithQuota(const std::string& adsName) {
    return Query(adsDataCollection, adsName, [&](AdsData& d) {
        return d.CanShowAdsWithQuota(GetAdsSettingByName(adsName), Now());
    });
}

bool AdsController::CanShowAds(const std::string& adsName) {
    return Query(adsDataCollection, adsName,
                 [&](AdsData& d) { return d.CanShowAds(GetAdsSettingByName(adsName), Now()); });
}

bool AdsController::HasCooldown(const std::string& adsName) {
    return Query(adsDataCollection, adsName,
                 [&](AdsData& d) { return d.HasCooldown(GetAdsSettingByName(adsName), Now()); });
}

int AdsController::GetAdsCooldownSecond(const std::string& adsName) {
    return Query(adsDataCollection, adsName, [&](AdsData& d) {
        return d.GetAdsCooldownSecond(GetAdsSettingByName(adsName), Now());
    });
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    // Adds a record when the placement has none, so a view counts even without a rule.
    adsDataCollection.FindOrAdd(adsName).OnWatchAdsCompleted(Now());
    SaveAdsData();
    FirebaseServiceController::LogAdsView(adsName);
}

void AdsController::SetAdsCount(const std::string& adsName, int amount) {
    adsDataCollection.FindOrAdd(adsName).SetAdsCount(amount, Now());
    SaveAdsData();
}

void AdsController::ResetAdsCount(const std::string& adsName) {
    adsDataCollection.FindOrAdd(adsName).ResetAdsCount();
}

void AdsController::ResetAdsCoolDown(const std::string& adsName) {
    adsDataCollection.FindOrAdd(adsName).ResetAdsCoolDown(GetAdsSettingByName(adsName), Now());
}

IAdsInterface* AdsController::FirstSource(bool (*ready)(IAdsInterface&)) const {
    // Child order is the priority. Without a test the first source is taken whether or not it has
    // an ad ready, which is how the banner and load calls use it.
    for (IAdsInterface* source : adsController) {
        if (source && (!ready || ready(*source))) return source;
    }
    return nullptr;
}

void AdsController::SetCantShowOpenAds() {
    if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->CanShowOpenAds = false;
}

bool AdsController::IsRewardVideoAdsReady() const {
    return FirstSource(RewardedReady) != nullptr;
}

void AdsController::ShowVideoReward(std::function<void()> onUserEarnedReward,
                                    std::function<void()> onAdClosed) {
    if (IAdsInterface* source = FirstSource(RewardedReady)) {
        // Set before the ad opens, so the flag is already down when the ad takes the screen.
        SetCantShowOpenAds();
        source->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
        return;
    }
    bool online = platform::Device::IsNetworkReachable();
    if (UIController* hub = UIController::Instance()) {
        hub->ShowNotification(engine::Texts().Get(online ? "txt_ads_loading" : "txt_no_internet"));
    }
}

bool AdsController::InRemoveAdsWindow() const {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    // The window is in seconds, 900 without a classifier: a stamp of 1000 counts as inside while
    // the clock is below 1900.
    int window = classify ? classify->GetAdRemoveInterTime() : 900;
    return Now() - PlayerPrefController::TimeStamp("removeads_timestamp") < window;
}

bool AdsController::IsInterstitialReady() {
    if (InRemoveAdsWindow() || !IsNonPayingClassified()) return false;
    AdsFullCondition rule = CurrentPacing();
    if (Now() - interstitialTimeStamp < rule.TimeCheck) return false;
    // One counter above its threshold is enough, and equal is not: with DoneLevelCount 3, a count
    // of 4 opens the break and 3 does not.
    bool breakReached =
        currentDoneLevelCount > rule.DoneLevelCount || currentDecorCount > rule.DecorCount ||
        currentDoneTaskCount > rule.DoneTaskCount || currentToMapCount > rule.ToMapCount;
    return breakReached && FirstSource(InterstitialReady) != nullptr;
}

void AdsController::ShowInterstitial(std::function<void()> onInterstitialClose) {
    IAdsInterface* source = FirstSource(InterstitialReady);
    if (!source) {
        // Waiting a frame lets the caller's code after this call run before the close action. The
        // action is passed as an argument because a coroutine keeps its parameters, while captures
        // would die with the temporary lambda.
        StartRoutine([](std::function<void()> close) -> engine::Routine {
            co_await engine::NextFrame();
            if (close) close();
        }(std::move(onInterstitialClose)));
        return;
    }
    SetCantShowOpenAds();
    // The callback owns the close action, since it can run after this call has returned. The
    // action runs before InMobiPPSController is told.
    source->ShowInterstitial([close = std::move(onInterstitialClose)] {
        if (close) close();
        if (InMobiPPSController* pps = InMobiPPSController::Instance())
            pps->OnAdShow(PPSAdType::Int);
    });
}

// Counting happens here and not in ShowInterstitial, so an ad that was asked for but never
// appeared changes no count or stamp.
void AdsController::OnInterstitialDisplayed() {
    interstitialCount += 1;
    interstitialTimeStamp = Now();
    AdsFullCondition rule = CurrentPacing();
    for (auto [counter, threshold] : {std::pair{&currentToMapCount, rule.ToMapCount},
                                      {&currentDoneTaskCount, rule.DoneTaskCount},
                                      {&currentDoneLevelCount, rule.DoneLevelCount},
                                      {&currentDecorCount, rule.DecorCount}}) {
        // Counters below their threshold carry on towards the next break: with thresholds 3 and 5,
        // counts of 4 and 2 become 0 and 2.
        if (*counter >= threshold) *counter = 0;
    }
    CountInterstitial();
    FirebaseServiceController::LogEventLevelAdInter();
}

void AdsController::SendBannerState(bool shown) {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->SendMessage(MakeMessage(BannerStatePayload{shown}));
    }
}

void AdsController::ShowBannerAds() {
    if (InRemoveAdsWindow()) return;
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    // IsNonPayingClassified must stay ahead of the level test: it is false without a classifier,
    // which keeps the null pointer from being read.
    bool allowed = IsNonPayingClassified() && activeBanner &&
                   CurrentPlayerLevel() >= classify->playerClassifyData.LevelBannerAds;
    if (!allowed) {
        HideBannerAds();
        return;
    }
    if (IAdsInterface* source = FirstSource()) {
        source->ShowBanner();
        SendBannerState(true);
    }
}

void AdsController::HideBannerAds() {
    // The banner message goes out only when there is a source to act on.
    if (IAdsInterface* source = FirstSource()) {
        source->HideBanner();
        SendBannerState(false);
    }
}

bool AdsController::IsBannerShowwed() const {
    // Asks the sources in turn, not just the first one, which ShowBannerAds uses.
    for (IAdsInterface* source : adsController) {
        if (source && source->IsBannerShowwed()) return true;
    }
    return false;
}

void AdsController::ShowOpenAds() {
    if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->ShowAppOpenAd();
}

void AdsController::CheckLoadAds() {
    // The controller is passed as a parameter, not captured, so it stays in the coroutine's frame
    // across the wait.
    StartRoutine([](AdsController* self) -> engine::Routine {
        co_await engine::WaitForSeconds(0.1);
        if (IAdsInterface* source = self->FirstSource()) source->CheckLoadAds();
        if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->CheckLoadAds();
    }(this));
}

void AdsController::ShowRemoveAdsTimer(std::function<void()> onClose) {
    if (CanShowAds("remove_interstitial")) {
        RemoveAdsTimerPanel::Spawn(onClose);
    } else if (onClose) {
        onClose();
    }
}
