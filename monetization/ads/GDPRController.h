#pragma once

#include "engine/Manager.h"

// The consent step for ad personalisation. Until consent is built there is no
// dialog: the step has finished as soon as the controller starts, which lets
// the first scene change go on.
class GDPRController : public engine::Manager<GDPRController> {
protected:
    void Start() override;
};
