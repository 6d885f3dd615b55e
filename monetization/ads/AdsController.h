#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend_client/inhouse_ads/IAdsInterface.h"
#include "engine/Manager.h"
#include "engine/Routine.h"
#include "monetization/ads/AdsDataCollection.h"
#include "monetization/ads/AdsSetting.h"

// The one place through which the game shows ads: per-placement daily quotas
// and cooldowns (the player class's rules), interstitial pacing, the banner,
// and rewarded videos through the ad mediation service.
class AdsController : public engine::Manager<AdsController> {
public:
    // Pacing written by the screens.
    bool activeBanner = false;  // the current screen wants a banner
    int currentToMapCount = 0;
    int currentDoneTaskCount = 0;
    int currentDoneLevelCount = 0;
    int currentDecorCount = 0;
    bool ShowStarter = false;  // set when the player leaves the board
    bool ShowOpenAdsAfterAds = true;
    int interstitialCount = 0;         // interstitials shown in this run
    double interstitialTimeStamp = 0;  // of the last interstitial displayed in this run
    AdsDataCollection adsDataCollection;
    std::filesystem::path dataPath;  // the counters file
    // The ad sources, in order: the children of the controller's object that
    // have one, found when it registers.
    std::vector<IAdsInterface*> adsController;

    // Reads the counters file (a corrupt one is kept aside as
    // "ads_data.dat.corrupt" and fresh records are written) and adds a record
    // for every placement of the player class's rules.
    void LoadAdsData();
    // Fresh records of the player class's rules, saved.
    void ResetData();
    // Writes the counters file atomically; a failed write keeps the old file.
    bool SaveAdsData();

    // The placement's rule; quota 1 and cooldown 1800 s when it has none.
    AdsSetting GetAdsSettingByName(const std::string& adsName) const;
    // The placement's record; a fresh "default" one when it has none.
    AdsData GetAdsDataByName(const std::string& adsName) const;
    // Views left today.
    bool CanShowAdsWithQuota(const std::string& adsName);
    // The cooldown after the last view is running.
    bool HasCooldown(const std::string& adsName);
    bool CanShowAds(const std::string& adsName);
    int GetAdsCooldownSecond(const std::string& adsName);
    // Counts a watched view: one more today, and its cooldown starts now.
    void OnWatchAdsCompleted(const std::string& adsName);
    // Sets today's count of the placement and saves.
    void SetAdsCount(const std::string& adsName, int amount);
    // Not saved until the next view or count is saved.
    void ResetAdsCount(const std::string& adsName);
    void ResetAdsCoolDown(const std::string& adsName);

    bool IsRewardVideoAdsReady() const;
    // Shows a rewarded video. With none ready a toast says why and neither
    // action runs.
    void ShowVideoReward(std::function<void()> onUserEarnedReward,
                         std::function<void()> onAdClosed = {});

    bool IsInterstitialReady();
    // Shows an interstitial; `onInterstitialClose` runs when it closes, or
    // one frame later when none could be shown.
    void ShowInterstitial(std::function<void()> onInterstitialClose);
    // The source tells when an interstitial is on screen: it counts then
    // (this run's count and stamp, the pacing counters reset, the saved count).
    void OnInterstitialDisplayed();

    void ShowBannerAds();
    void HideBannerAds();
    bool IsBannerShowwed() const;
    static void SendBannerState(bool shown);
    // No app-open ad on the return from what comes next.
    void SetCantShowOpenAds();
    void ShowOpenAds();
    // Tells the sources, 0.1 s later, that formats may be due to load.
    void CheckLoadAds();
    // Opens the remove-ads timer popup when its placement may show, else runs
    // `onClose` at once.
    void ShowRemoveAdsTimer(std::function<void()> onClose);

protected:
    void OnRegistration() override;

private:
    bool InRemoveAdsWindow() const;
    // The first source, or the first for which `ready` holds.
    IAdsInterface* FirstSource(bool (*ready)(IAdsInterface&) = nullptr) const;
};
