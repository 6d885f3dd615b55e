#pragma once

#include <functional>
#include <string>

#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
class InfoDetailController;
class InventoryPanelController;

// The UI hub of the board and restaurant screens, one per scene. Until its
// panels and fly-ins are drawn, what it is asked to show is recorded; a
// fly-in's arrival action runs at once for every prop that would fly, so
// what arrives is never lost.
class UIController : public engine::Component, public SceneInstance<UIController> {
public:
    bool IsInGameplay = false;  // this is the board scene's hub
    bool IsInEvent1001 = false;
    // The board screen's panels, or null.
    ::InventoryPanelController* InventoryPanelController = nullptr;
    ::InfoDetailController* InfoDetailController = nullptr;
    // The anchor of the item-queue button on the board screen.
    engine::Ref<engine::GameObject> tfInQueue;
    // The toast; its text is the Text of a child.
    engine::Ref<engine::GameObject> goNotification;
    static constexpr double kNotificationSeconds = 1.333;

    // Shows the toast with `text` for kNotificationSeconds of real time;
    // nothing while it shows.
    void ShowNotification(const std::string& text);

    // Opens the energy popup.
    void ShowBuyEnergy();
    // Opens the item-chain catalogue of an item.
    void ShowLisItemByItemTypeID(const std::string& itemID);
    // The notification-permission prompt for an item and the part of its
    // recharge still to wait; true when it opened (never, until it is built).
    bool ShowNotificationPermissionPanel(const std::string& itemID, float percent);
    // `amount` props of `rewardID` (at most 10) fly from `spawnPos` to
    // `desPos` (world positions); `callBack` runs once per arriving prop.
    void SpawnItemRewardPoolAjust(const std::string& rewardID, int amount,
                                  engine::GameObject* parent, engine::Vec2 spawnPos,
                                  engine::Vec2 desPos, const std::function<void()>& callBack);
    void SpawnEventItemReward(const std::string& rewardID, int amount, engine::Vec2 spawnPos,
                              engine::Vec2 desPos, const std::function<void()>& callBack);

protected:
    void Awake() override { TakeInstancePlace(); }

private:
    engine::Routine HideNotification();
};
