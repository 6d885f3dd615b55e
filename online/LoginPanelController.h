#pragma once

#include "engine/Component.h"

// The sign-in popup (Facebook, Apple, Google). Until sign-in is built,
// opening it records the call.
class LoginPanelController : public engine::Component {
public:
    static void Spawn();
};
