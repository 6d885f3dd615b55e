/*
 * Passes queued text events, in order, to the focused component; focus is looked up for each one,
 * because a handler may move it.
 */
#include "engine/TextInput.h"

#include "engine/Component.h"

namespace engine {

void TextInput::Focus(Component* receiver) {
    focus_ = receiver;
}

void TextInput::Blur(const Component* receiver) {
    if (focus_.Refers(receiver)) focus_ = nullptr;
}

void TextInput::Deliver() {
    if (events_.empty()) return;
    // Emptied first, so events queued by a handler wait for the next Deliver.
    auto events = std::exchange(events_, {});
    for (auto& event : events) {
        auto* handler = dynamic_cast<ITextInputHandler*>(focus_.Get());
        if (!handler) return;
        handler->OnTextInput(event);
    }
}

}  // namespace engine
