#pragma once

#include <string>

#include "engine/Component.h"

// The notification-permission prompt. Until the panel kit lands it records
// what it was asked to show.
class NotificationPermissionPanelController : public engine::Component {
public:
    // An empty item id shows the energy picture; otherwise the item's icon
    // with a clock filled to `percent` (0 to 1).
    void Init(const std::string& itemID, float percent);
};
