#pragma once

#include "engine/Manager.h"
#include "monetization/ads/InMobiPPSData.h"
#include "platform/AdMediation.h"

// The publisher signals sent to the ad network. Once started it counts the
// shows in the player's record; until the signals are built, what would be
// sent is recorded in ServiceCalls.
class InMobiPPSController : public engine::Manager<InMobiPPSController> {
public:
    // Marks the controller as started; nothing is counted before.
    void Init() { isInit_ = true; }
    bool isInit() const { return isInit_; }
    // Counts a show the game asked for of that format.
    void OnAdShow(PPSAdType adType);
    void PutPublisherSignals();
    // A click on, and a view of, an ad of that format, with what the
    // mediation told about it.
    void OnAdClick(PPSAdType adType);
    void OnAdViewed(const platform::AdInfo& info, PPSAdType adType);

private:
    bool isInit_ = false;
};
