#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The prompt that sends a player who has not allowed notifications to the
// app's notification settings: the energy picture, or a recharging item's
// icon with its clock.
class NotificationPermissionPanelController : public engine::Component {
public:
    static constexpr const char* kSettingsAction = "android.settings.APP_NOTIFICATION_SETTINGS";
    static constexpr const char* kPackageExtra = "android.provider.extra.APP_PACKAGE";

    engine::Ref<engine::GameObject> goEnergy;
    engine::Ref<engine::GameObject> goRecharge;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgClock;
    // What the prompt shows: an item id ("" for energy) and its clock.
    std::string itemID;
    float percent = 0;

    // An empty item id shows the energy picture; otherwise the item's icon
    // with a clock filled to `percent` (0 to 1).
    void Init(const std::string& itemID, float percent);
    void OnClickOK();
    void OnClickClose();

protected:
    void Awake() override;
};
