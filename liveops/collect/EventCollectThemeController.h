#pragma once

#include "engine/Component.h"

// The collect button's look for the week's collect theme.
class EventCollectThemeController : public engine::Component {
public:
    void UpdateSkin();
    // Every collect button shown takes the week's theme again.
    static void UpdateShownSkins();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
