#pragma once

#include "engine/Routine.h"

// The app-tracking permission step of the consent flow. This game asks the
// player nothing: the step takes one frame.
class ATTPermissionRequest {
public:
    static engine::Routine ShowATT();
    static bool IsUserAllowAdsConsent() { return false; }
};
