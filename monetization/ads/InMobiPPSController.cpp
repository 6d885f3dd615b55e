#include "monetization/ads/InMobiPPSController.h"

#include "core/ServiceCalls.h"

void InMobiPPSController::OnAdShow(PPSAdType adType) {
    if (!isInit_) return;
    ServiceCalls::Record("InMobiPPSController::OnAdShow", {{"adType", static_cast<int>(adType)}});
}

void InMobiPPSController::PutPublisherSignals() {
    if (!isInit_) return;
    ServiceCalls::Record("InMobiPPSController::PutPublisherSignals");
}
