#pragma once

#include "engine/Manager.h"

// Processes store purchases reported outside a purchase flow. Purchases wait
// until the save record is loaded.
class IAPSilentProcesser : public engine::Manager<IAPSilentProcesser> {
public:
    bool canProcessIAP = false;
};
