#pragma once

#include "engine/Manager.h"

enum class PPSAdType { Ban = 0, Int = 1, Rew = 2 };

// The publisher signals sent to the ad network. Until they are built, what
// would be counted and sent is recorded in ServiceCalls, once started.
class InMobiPPSController : public engine::Manager<InMobiPPSController> {
public:
    // Marks the controller as started; nothing is counted before.
    void Init() { isInit_ = true; }
    bool isInit() const { return isInit_; }
    void OnAdShow(PPSAdType adType);
    void PutPublisherSignals();

private:
    bool isInit_ = false;
};
