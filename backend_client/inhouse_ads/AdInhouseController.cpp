/*
 * Keeps one in-house ad medium per slot ready and shows it on request. After login the
 * configuration is fetched, the media folder is trimmed, the stored slots are restored and, if
 * enabled, empty ones are requested. An arriving campaign fills a slot from a file already on disk
 * or from a checked download, and each finished download saves the slots to the preferences.
 * Showing passes the medium to a callback that spawns the view, reports the show and requests the
 * next campaign. Server callbacks hold an engine::Ref, so an answer that comes after destruction
 * is ignored.
 */
#include "backend_client/inhouse_ads/AdInhouseController.h"

#include <exception>
#include <string_view>

#include "backend_client/inhouse_ads/AdViews.h"
#include "backend_client/inhouse_ads/MediaCache.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/ImageCodec.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/Storage.h"
#include "platform/Device.h"

namespace ZTR {
namespace {

// The orientation is asked anew on each call, so loading and showing follow the screen as it is at
// that moment.
ZTRAdsType InterstitialType() {
    return IsLandscapeScreen() ? ZTRAdsType::AdFullLandscape : ZTRAdsType::AdFullPortrait;
}

ZTRAdsType VideoType() {
    return IsLandscapeScreen() ? ZTRAdsType::VideoAdLandscape : ZTRAdsType::VideoAdPortrait;
}

// The exception is thrown inside the open callback, where ShowAd catches it and raises
// OnAdOpenFailEvent. The returned reference is valid only as long as the caller's shared_ptr holds
// the template.
const engine::Prefab& TemplateOrThrow(const std::shared_ptr<const engine::Prefab>& view,
                                      const char* what) {
    if (!view) throw std::runtime_error(std::string("no ") + what + " view template is set");
    return *view;
}

// Whether the bytes decode, for the formats a view decodes at show time.
bool Decodes(std::string_view bytes) {
    return engine::DecodeImage(bytes).has_value();
}

}  // namespace

// The templates are public and set this early so that they can be replaced later. One set to null
// is noticed only when an ad is about to be shown.
AdInhouseController::AdInhouseController() {
    landscapeVideoAdsTemplate = ZTRVideoAds::DefaultTemplate(true);
    verticalVideoAdsTemplate = ZTRVideoAds::DefaultTemplate(false);
    landscapeInterstitialAdsTemplate = ZTRInterstitialAds::DefaultTemplate(true);
    verticalInterstitialAdsTemplate = ZTRInterstitialAds::DefaultTemplate(false);
}

void AdInhouseController::Start() {
    // A duplicate leaves before it registers a listener, so its OnDestroy has nothing to remove.
    // The whole game object is destroyed, including any other components on it.
    if (Instance()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    adsFolder = engine::App().storage().persistentDataPath() / kFolderName;
    MediaCache::RemoveUnfinished(adsFolder);
    // The lambda holds a bare this, so OnDestroy must remove the listener before the controller
    // goes away.
    _loginListener = ZTRCoreBase::OnLoginSuccess.Add([this] { GetConfig(); });
    // Covers a login that happened before this component started, for which the listener above
    // would come too late.
    if (auto* core = ZTRCoreBase::GetInstance(); core && core->IsLoggedIn()) GetConfig();
}

void AdInhouseController::OnDestroy() {
    if (_loginListener) ZTRCoreBase::OnLoginSuccess.Remove(_loginListener);
    // Zero means no listener, so a repeated call removes nothing.
    _loginListener = 0;
}

void AdInhouseController::GetConfig() {
    engine::Ref<AdInhouseController> self(this);
    ZTRAds::GetConfig([self](const ZTRAds::AdsConfig& config) {
        if (auto* controller = self.Get()) controller->StartUp(config);
    });
}

// Trimming comes before restoring, so the stored slots are read against the folder as the trim
// left it.
void AdInhouseController::StartUp(const ZTRAds::AdsConfig& config) {
    RemoveFile(adsFolder, MediaCache::EffectiveFileLimit(config.fileLimitCount));
    Restore();
    if (!config.enableFirstRequestAds) return;
    // LoadAds resets the slot it loads, so these checks also protect restored media. If only the
    // icon was restored, just the interstitial and the video are requested.
    if (!adsStore.GetIconAd()) LoadAds(ZTRAdsType::Icon);
    if (!adsStore.GetInterstitialAd()) LoadInterstitial();
    if (!adsStore.GetVideoAd()) LoadRewardedVideo();
}

void AdInhouseController::Restore() {
    const std::string text = engine::App().prefs().GetString(keyData);
    if (text.empty()) return;
    try {
        // The store is assigned only once FromText has returned, so unreadable text leaves the
        // current slots as they were.
        adsStore = ZTRAdsStore::FromText(text, adsFolder);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("cannot read the stored in-house ads: ") + e.what());
    }
}

void AdInhouseController::Save() {
    auto& prefs = engine::App().prefs();
    prefs.SetString(keyData, adsStore.ToText());
    // A failed save is only logged; the slots in memory stay usable for this run.
    if (!prefs.Save()) LogUtil::LogError("cannot save the stored in-house ads");
}

void AdInhouseController::RemoveFile(const std::filesystem::path& folder, int limit) {
    MediaCache::Purge(folder, limit);
}

void AdInhouseController::LoadAds(ZTRAdsType type) {
    // The slot is reset before the request goes out and is filled again only when TakeCampaign or
    // Download accepts an item.
    adsStore.ResetAds(type);
    engine::Ref<AdInhouseController> self(this);
    ZTRAds::LoadAds(type, [self](const Campaign& campaign) {
        if (auto* controller = self.Get()) controller->TakeCampaign(campaign);
    });
}

void AdInhouseController::TakeCampaign(const Campaign& campaign) {
    for (const AdsItem& item : campaign.ads) {
        // The name is checked first because it becomes a path inside the ads folder. The address
        // matters only if the file isn't there yet, so it is checked last. A rejected item doesn't
        // stop the others.
        if (!MediaCache::IsPlainFileName(item.name)) {
            Reject(campaign, item, "its file name is no plain file name");
        } else if (item.IsAdsAvaiable(adsFolder)) {
            adsStore.UpdateAdsData(campaign, item, adsFolder);
        } else if (!MediaCache::IsAllowedMediaUrl(item.url)) {
            Reject(campaign, item, "its address is not https");
        } else {
            StartRoutine(Download(campaign, item));
        }
    }
}

void AdInhouseController::Reject(const Campaign& campaign, const AdsItem& item,
                                 const std::string& reason) {
    LogUtil::LogError("in-house ad of campaign " + campaign.id + ", type " +
                      ZTRAdsTypeName(static_cast<ZTRAdsType>(item.type)) + " skipped: " + reason);
}

// The campaign and item are taken by value because the routine outlives the loop that starts it;
// references would dangle after the first suspension.
engine::Routine AdInhouseController::Download(Campaign campaign, AdsItem item) {
    engine::HttpRequest request;
    request.url = item.url;
    // The size limit depends on the kind of medium and is set on the request itself.
    request.maxBodyBytes = MediaCache::Caps::FromSettings().For(item.type);
    auto transfer = engine::App().http().Send(std::move(request));
    co_await engine::WaitFor(transfer);
    const engine::HttpResponse& response = transfer->response();
    if (response.result != engine::HttpResult::Success || !response.body) {
        Reject(campaign, item, "the download failed: " + response.error);
        co_return;
    }
    // A view into the response body, not a copy; it stays valid because the routine keeps the
    // transfer alive until it ends.
    const std::string_view bytes(reinterpret_cast<const char*>(response.body->data()),
                                 response.body->size());
    // An empty reason means the medium passed. Decoding is tried only after that check succeeds.
    std::string reason = MediaCache::CheckMedium(item.type, bytes);
    if (reason.empty() && !Decodes(bytes)) reason = "the file does not decode";
    if (!reason.empty()) {
        Reject(campaign, item, reason);
        co_return;
    }
    // The file is written before the slot is updated, so a failed write leaves no slot pointing at
    // a missing file. Saving comes last so that the stored text includes the new medium.
    if (!MediaCache::Write(adsFolder, item.name, bytes)) co_return;
    adsStore.UpdateAdsData(campaign, item, adsFolder);
    Save();
}

void AdInhouseController::ShowAd(ZTRAdsType type, const OpenStep& onOpenAd) {
    std::optional<ZTRAdsData> adsData = adsStore.GetAdsData(type);
    // With an empty slot only the failure event is raised: the call below returns at once, and the
    // new load still goes out.
    if (!adsData) {
        OnAdLoadFailEvent.Invoke(std::runtime_error("Load Ad " + ZTRAdsTypeName(type) + " failed"));
    }
    ShowAd(adsData, onOpenAd);
    LoadAds(type);
}

void AdInhouseController::ShowAd(const std::optional<ZTRAdsData>& adsData,
                                 const OpenStep& onOpenAd) {
    if (!adsData) return;
    // Without a callback neither open event is raised, but the show is still reported below.
    if (onOpenAd) {
        try {
            onOpenAd(*adsData);
            OnAdOpenedEvent.Invoke(*adsData);
        } catch (const std::exception& e) {
            OnAdOpenFailEvent.Invoke(*adsData, std::runtime_error(e.what()));
        }
    }
    ZTRAds::ActionAds(ActionAdsData::AdsActionType::Show, adsData->type, adsData->id);
}

void AdInhouseController::OnShowInterstitialAd(const OpenStep& onOpenAd) {
    ShowAd(InterstitialType(), onOpenAd);
}

void AdInhouseController::OnShowVideoAd(const OpenStep& onOpenAd) {
    ShowAd(VideoType(), onOpenAd);
}

void AdInhouseController::OnClickAd(const ZTRAdsData& adsData) {
    OnAdClickEvent.Invoke(adsData);
    OpenInstallLink(adsData);
}

void AdInhouseController::OpenInstallLink(const ZTRAdsData& adsData) {
    // The link comes with the campaign data, so its scheme is checked before it reaches the
    // platform. Both warnings name the campaign rather than the link.
    if (!MediaCache::IsAllowedInstallLink(adsData.urlRedirect)) {
        LogUtil::LogWarning("refused to open the install link of campaign " + adsData.id +
                            ": only http, https and market: links open");
        return;
    }
    std::string error;
    if (!platform::Device::OpenURL(adsData.urlRedirect, error)) {
        LogUtil::LogWarning("cannot open the install link of campaign " + adsData.id + ": " +
                            error);
    }
}

void AdInhouseController::OnCLoseAd(const ZTRAdsData& adsData) {
    OnAdCloseEvent.Invoke(adsData);
}

bool AdInhouseController::IsNetworkEnabled() {
    return platform::Device::IsNetworkReachable();
}

bool AdInhouseController::IsBannerAdsReady() const {
    // Needs both a network and a filled slot; the slot isn't looked at while offline.
    return IsNetworkEnabled() && adsStore.GetBannerAd().has_value();
}

void AdInhouseController::LoadRewardedVideo() {
    LoadAds(VideoType());
}

void AdInhouseController::LoadInterstitial() {
    LoadAds(InterstitialType());
}

bool AdInhouseController::IsVideoRewardAdsReady() {
    return IsNetworkEnabled() && adsStore.GetVideoAd().has_value();
}

bool AdInhouseController::IsInterstitialAdsReady() {
    return IsNetworkEnabled() && adsStore.GetInterstitialAd().has_value();
}

// The lambda runs within this call, so capturing this is enough. If the slot is empty it never
// runs and neither callback is called; OnAdLoadFailEvent is the signal then.
void AdInhouseController::ShowVideoAds(std::function<void()> onUserEarnedReward,
                                       std::function<void()> onAdClosed) {
    OnShowVideoAd([this, onUserEarnedReward, onAdClosed](const ZTRAdsData& adsData) {
        // The template follows the medium's own type, not the current screen, so a landscape video
        // gets the landscape view.
        const auto& view = adsData.type == ZTRAdsType::VideoAdLandscape ? landscapeVideoAdsTemplate
                                                                        : verticalVideoAdsTemplate;
        ZTRVideoAds::Spawn(TemplateOrThrow(view, "video"), adsData, onUserEarnedReward, onAdClosed);
    });
}

void AdInhouseController::ShowInterstitial(std::function<void()> onAdClosed) {
    OnShowInterstitialAd([this, onAdClosed](const ZTRAdsData& adsData) {
        const auto& view = adsData.type == ZTRAdsType::AdFullLandscape
                               ? landscapeInterstitialAdsTemplate
                               : verticalInterstitialAdsTemplate;
        ZTRInterstitialAds::Spawn(TemplateOrThrow(view, "image"), adsData, onAdClosed);
    });
}

}  // namespace ZTR
