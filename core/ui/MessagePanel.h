#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// A popup that shows a text message (the shop's "Purchase failed: ...").
class MessagePanel : public engine::Component {
public:
    engine::Ref<engine::Text> messageText;

    // Opens a new message popup showing `message`.
    static MessagePanel* Spawn(const std::string& message);

    // Closes the popup ("Disappear", gone 0.5 s later) and lets the purchase
    // status overlay close itself.
    void OnClickClose();
};
