/*
 * Keeps per-format ad statistics and sends them as signals to the publisher-signal plug-in. Shows
 * and clicks only update the records held by DataController; a view also sends a small set about
 * that ad, and PutPublisherSignals sends a summary of all formats. Both senders rebuild the shared
 * `signals` object from empty and end in Push, which checks the plug-in and the consent each time.
 */
#include "monetization/ads/InMobiPPSController.h"

#include <algorithm>
#include <cctype>

#include "core/DataController.h"
#include "core/PlayerPrefController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/ads/GDPRPopup.h"
#include "platform/AdMediation.h"
#include "platform/PublisherSignals.h"

namespace {

// Points at the record inside DataController, not at a copy, so what the callers count is kept
// there; null without a controller.
InMobiPPSAds* Record(PPSAdType type) {
    DataController* data = DataController::Instance();
    return data ? &data->InMobiPPSData().Of(type) : nullptr;
}

// A format's statistics under its suffix, each only when above 0.
void AddFormat(nlohmann::ordered_json& signals, const InMobiPPSAds& ads, const char* suffix) {
    const std::pair<const char*, double> values[] = {{"ctr_", ads.ctr()},
                                                     {"vcr_", ads.vcr()},
                                                     {"abp_10_", ads.adp10()},
                                                     {"abp_5_", ads.adp5()},
                                                     {"abp_", ads.adp}};
    for (const auto& [prefix, value] : values)
        if (value > 0) signals[std::string(prefix) + suffix] = value;
}

// The limits belong to the lower tier from 10 up: 4 is minnow, 5 and 10 are dolphin, 11 and 25 are
// shark, 26 is whale.
const char* AdsTier(int impressions) {
    if (impressions < 5) return "minnow";
    if (impressions <= 10) return "dolphin";
    if (impressions <= 25) return "shark";
    return "whale";
}

// The same steps as AdsTier except that shark reaches 50, and fractions count: 50.5 is already
// whale.
const char* SpendTier(float spend) {
    if (spend < 5) return "minnow";
    if (spend <= 10) return "dolphin";
    if (spend <= 50) return "shark";
    return "whale";
}

std::string UpperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

InMobiPPSController::InMobiPPSController() = default;
InMobiPPSController::~InMobiPPSController() = default;

void InMobiPPSController::InitPlugin() {
    std::string error;
    // After a failure the pointer is null and CanPush stays false, so nothing is sent.
    inmobiPlugin = platform::PublisherSignals::Create(error);
    if (inmobiPlugin)
        engine::log::Info("InMobiPPS init");
    else
        engine::log::Error("InMobiPPS error: " + error);
}

void InMobiPPSController::OnAdShow(PPSAdType adType) {
    if (!isInit) return;
    if (InMobiPPSAds* ads = Record(adType)) ads->OnAdsShow();
}

void InMobiPPSController::OnAdClick(PPSAdType adType) {
    if (!isInit) return;
    if (InMobiPPSAds* ads = Record(adType)) ads->OnAdsClick();
}

void InMobiPPSController::OnAdViewed(const platform::AdInfo& info, PPSAdType adType) {
    if (!isInit) return;
    InMobiPPSAds* ads = Record(adType);
    if (!ads) return;
    signals = nlohmann::ordered_json::object();
    signals["dir_r"] = info.revenue;
    signals["dir_nn"] = info.networkName;
    signals["dir_type"] = UpperCase(info.format);
    // Banner is the fallback: any type other than Int and Rew uses its counter and key.
    int* runCount = &s_dep_ban;
    const char* key = "s_dep_ban";
    if (adType == PPSAdType::Int) {
        runCount = &s_dep_int;
        key = "s_dep_int";
    } else if (adType == PPSAdType::Rew) {
        runCount = &s_dep_rew;
        key = "s_dep_rew";
    }
    *runCount += 1;
    // The statistics and the run count grow even without consent; only the sending in Push depends
    // on it.
    ads->OnAdsViewed(info.revenue);
    signals[key] = *runCount;
    Push();
}

void InMobiPPSController::PutPublisherSignals() {
    DataController* data = DataController::Instance();
    // Testing CanPush here spares building a summary that Push would drop.
    if (!isInit || !data || !CanPush()) return;
    InMobiPPSData& stats = data->InMobiPPSData();
    signals = nlohmann::ordered_json::object();
    AddFormat(signals, stats.Ban, "ban");
    AddFormat(signals, stats.Int, "int");
    AddFormat(signals, stats.Rew, "rew");
    // Banner impressions are left out: 4 interstitials and 7 rewarded ads make 11, which is
    // "shark".
    signals["iaa_type"] = AdsTier(stats.Int.i_dep + stats.Rew.i_dep);
    const float spend = engine::Prefs().GetFloat("total_spended");
    // Sent as text, not as a JSON boolean. The tier follows only for a positive spend, since
    // SpendTier would call 0 a minnow.
    signals["iap"] = spend > 0 ? "true" : "false";
    if (spend > 0) signals["iap_type"] = SpendTier(spend);
    // Without this test, a player whose install source is not yet set could be reported as organic
    // or paid.
    if (PlayerPrefController::IsInitUserInstall())
        signals["ua_type"] = PlayerPrefController::IsUserOrganic() ? "organic" : "paid";
    Push();
}

// The player's data goes to the network only through a personalised consent.
bool InMobiPPSController::CanPush() const {
    return inmobiPlugin && GDPRPopup::IsUserAllowAdsConsent();
}

void InMobiPPSController::Push() {
    if (CanPush()) inmobiPlugin->PutSignals(signals);
}
