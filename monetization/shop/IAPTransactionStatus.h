#pragma once

#include "engine/Component.h"

// The overlay shown while a purchase is in progress.
class IAPTransactionStatus : public engine::Component {
public:
    // The overlay of the running scene, or null when there is none.
    static IAPTransactionStatus* Instance();

    // Arms the overlay to close itself 4 seconds (game time) later; a second
    // call changes nothing.
    void SetAutoClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool autoClose_ = false;
};
