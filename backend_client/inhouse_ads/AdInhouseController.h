#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend_client/inhouse_ads/AdsRecords.h"
#include "backend_client/inhouse_ads/IAdsInterface.h"
#include "backend_client/inhouse_ads/ZTRAds.h"
#include "backend_client/transport/LibraryEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Prefab;
}

namespace ZTR {

// The in-house ad source: fetches campaigns from the ad server, downloads and
// keeps their media in the data folder's "adinhouse" folder, and hands them to
// the views. One live instance; a later copy destroys itself.
class AdInhouseController : public engine::Component, public IAdsInterface {
public:
    using OpenStep = std::function<void(const ZTRAdsData&)>;

    // The registered instance, or null (also once it has been destroyed).
    static AdInhouseController* Instance() { return instance.Get(); }

    std::filesystem::path adsFolder;
    ZTRAdsStore adsStore;
    std::shared_ptr<const engine::Prefab> landscapeVideoAdsTemplate;
    std::shared_ptr<const engine::Prefab> verticalVideoAdsTemplate;
    std::shared_ptr<const engine::Prefab> landscapeInterstitialAdsTemplate;
    std::shared_ptr<const engine::Prefab> verticalInterstitialAdsTemplate;

    static inline LibraryEvent<ZTRAdsData> OnAdClickEvent;
    // A view of the medium was created.
    static inline LibraryEvent<ZTRAdsData> OnAdOpenedEvent;
    static inline LibraryEvent<ZTRAdsData> OnAdCloseEvent;
    static inline LibraryEvent<ZTRAdsData, std::runtime_error> OnAdOpenFailEvent;
    static inline LibraryEvent<std::runtime_error> OnAdLoadFailEvent;

    static inline const std::string keyData = "ztr_ads_inhouse";
    static inline const std::string kFolderName = "adinhouse";

    AdInhouseController();

    void GetConfig();
    void LoadAds(ZTRAdsType type);
    std::optional<ZTRAdsData> GetAdsData(ZTRAdsType type) const {
        return adsStore.GetAdsData(type);
    }
    // Hands the slot's medium to `onOpenAd`, reports the show and loads a new
    // campaign for the slot, whether or not it held a medium.
    void ShowAd(ZTRAdsType type, const OpenStep& onOpenAd);
    void ShowAd(const std::optional<ZTRAdsData>& adsData, const OpenStep& onOpenAd);
    void OnShowIconAd(const OpenStep& onOpenAd) { ShowAd(ZTRAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const OpenStep& onOpenAd) { ShowAd(ZTRAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const OpenStep& onOpenAd) { ShowAd(ZTRAdsType::Square, onOpenAd); }
    void OnShowInterstitialAd(const OpenStep& onOpenAd);
    void OnShowVideoAd(const OpenStep& onOpenAd);
    static bool IsLandScape() { return IsLandscapeScreen(); }
    // Raises the click event, then opens the install link.
    void OnClickAd(const ZTRAdsData& adsData);
    // Opens the install link when it is http, https or a store address.
    static void OpenInstallLink(const ZTRAdsData& adsData);
    void OnCLoseAd(const ZTRAdsData& adsData);
    static bool IsNetworkEnabled();
    void LoadIconAd() { LoadAds(ZTRAdsType::Icon); }
    void LoadBannerAd() { LoadAds(ZTRAdsType::Banner); }
    bool IsBannerAdsReady() const;
    // Deletes every file of `folder` once it holds `limit` files or more.
    static void RemoveFile(const std::filesystem::path& folder, int limit);

    // IAdsInterface.
    void LoadRewardedVideo() override;
    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void()> onAdClosed) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowwed() override { return false; }
    void CheckLoadAds() override {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartUp(const ZTRAds::AdsConfig& config);
    void Restore();
    void Save();
    void TakeCampaign(const Campaign& campaign);
    engine::Routine Download(Campaign campaign, AdsItem item);
    // Logs why an item of `campaign` fills no slot.
    static void Reject(const Campaign& campaign, const AdsItem& item, const std::string& reason);

    static inline engine::Ref<AdInhouseController> instance;
    int _loginListener = 0;
};

}  // namespace ZTR
