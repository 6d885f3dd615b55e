#pragma once

#include "engine/Component.h"

// The dice tag of an order card.
class TagDiceController : public engine::Component {
public:
    // Shows "x" + amount.
    void Init(int amount);
};
