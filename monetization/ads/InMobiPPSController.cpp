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
