#pragma once

#include "engine/Manager.h"

// The local notifications. Until they are scheduled on the device, the
// notifications set and cancelled are recorded.
class PushNotificationController : public engine::Manager<PushNotificationController> {
public:
    // Notification 9 again: for the first generator of the first board that
    // is recharging and has no charge left, a notice when it is full again.
    void ReSetNoti_ItemRecharged();
    // Takes back the notification of that id, scheduled or shown.
    void CancelNotification(int id);
};
