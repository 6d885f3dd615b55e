#pragma once

#include "engine/Component.h"

// The popup shown when an online feature is opened without a connection,
// with a button to the phone's Wi-Fi settings.
class InternetPanelController : public engine::Component {
public:
    // The Wi-Fi settings were opened.
    bool isClickOpenWifi = false;

    static InternetPanelController* Spawn();

    // Opens the Wi-Fi settings and closes the popup at once; when the phone
    // refuses, that is logged and the popup closes all the same.
    void OnClickOpenWifi();
    // Closes the popup ("Disappear", gone 0.5 s later).
    void OnClose();
};
