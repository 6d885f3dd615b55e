#pragma once

#include "engine/Component.h"

namespace engine {
class Text;
}

// The dice tag of an order card or a shop pack.
class TagDiceController : public engine::Component {
public:
    engine::Text* txtAmount = nullptr;

    // Shows "x" + amount.
    void Init(int amount);
};
