#pragma once

#include "engine/Manager.h"
#include "engine/Routine.h"

// The consent step for ad personalisation. Until consent is built there is no
// dialog: 0.1 s after the controller starts it starts the ad mediation, whose
// start lets the first scene change go on.
class GDPRController : public engine::Manager<GDPRController> {
protected:
    void Start() override;

private:
    engine::Routine IInitAds();
};
