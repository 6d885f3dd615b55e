#pragma once

#include "engine/Manager.h"

// The app-open ads. Until they are built no app-open ad is to be loaded, so
// the first one counts as given up as soon as the controller starts, which
// lets the first scene change go on.
class OpenAdsController : public engine::Manager<OpenAdsController> {
protected:
    void Start() override;
};
