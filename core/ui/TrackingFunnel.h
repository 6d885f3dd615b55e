#pragma once

#include <string>

#include "engine/Component.h"

// Reports an analytics funnel step the first time its object shows or its
// button is clicked, at most once in its life.
class TrackingFunnel : public engine::Component {
public:
    int priority = 0;
    std::string key;
    bool isTracking = false;  // the step was reported

    void OnClick() { Track(); }

protected:
    void OnEnable() override { Track(); }

private:
    void Track();
};
