#include "monetization/ads/InMobiPPSController.h"

#include "core/DataController.h"
#include "core/ServiceCalls.h"

void InMobiPPSController::OnAdShow(PPSAdType adType) {
    DataController* data = DataController::Instance();
    if (!isInit_ || !data) return;
    data->InMobiPPSData().Of(adType).OnAdsShow();
}

void InMobiPPSController::PutPublisherSignals() {
    if (!isInit_) return;
    ServiceCalls::Record("InMobiPPSController::PutPublisherSignals");
}

void InMobiPPSController::OnAdClick(PPSAdType adType) {
    ServiceCalls::Record("InMobiPPSController::OnAdClick", {{"type", static_cast<int>(adType)}});
}

void InMobiPPSController::OnAdViewed(const platform::AdInfo& info, PPSAdType adType) {
    ServiceCalls::Record("InMobiPPSController::OnAdViewed", {{"type", static_cast<int>(adType)},
                                                             {"network", info.networkName},
                                                             {"revenue", info.revenue}});
}
