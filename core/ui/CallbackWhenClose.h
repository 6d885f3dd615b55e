#pragma once

#include <functional>

#include "engine/Component.h"

// Runs an action each time its object closes: is hidden, or destroyed while
// shown. The action stays set for the next close.
class CallbackWhenClose : public engine::Component {
public:
    std::function<void()> callBackWhenClose;

    void SetActionAfterClose(std::function<void()> action) {
        callBackWhenClose = std::move(action);
    }

protected:
    void OnDisable() override;
};
