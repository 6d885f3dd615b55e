#pragma once

#include "engine/Component.h"

// The overlay shown while a purchase is in progress.
class IAPTransactionStatus : public engine::Component {
public:
    // Arms the overlay to close itself 4 seconds (game time) later; a second
    // call changes nothing.
    void SetAutoClose();

private:
    bool autoClose_ = false;
};
