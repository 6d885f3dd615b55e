#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Manager.h"
#include "monetization/ads/InMobiPPSData.h"

namespace platform {
struct AdInfo;
class PublisherSignals;
}  // namespace platform

// The publisher signals sent to the ad network: per-format statistics of the
// player's ads kept in the player's record (shows, impressions, clicks and
// revenue), pushed with the player's spend and acquisition tiers. Nothing is
// counted before `Init`; nothing is pushed without the plug-in or while ads
// may not be personalised.
class InMobiPPSController : public engine::Manager<InMobiPPSController> {
public:
    InMobiPPSController();
    ~InMobiPPSController() override;

    // The signals of the latest push.
    nlohmann::ordered_json signals = nlohmann::ordered_json::object();
    std::unique_ptr<platform::PublisherSignals> inmobiPlugin;
    bool isInit = false;
    // Impressions of this run per format.
    int s_dep_ban = 0;
    int s_dep_int = 0;
    int s_dep_rew = 0;

    // Creates the plug-in (the consent start-up, once).
    void InitPlugin();
    // Starts the counting once the player's record is loaded.
    void Init() { isInit = true; }
    // Counts a show the game asked for of that format.
    void OnAdShow(PPSAdType adType);
    void OnAdClick(PPSAdType adType);
    // A displayed (or, for the banner, paid) impression: counted, then its
    // revenue, network, format and this run's count of the format pushed.
    void OnAdViewed(const platform::AdInfo& info, PPSAdType adType);
    // Pushes every format's statistics and the player's tiers.
    void PutPublisherSignals();

private:
    bool CanPush() const;
    void Push();
};
