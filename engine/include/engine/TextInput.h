#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;

// A key press for a text field: typed text (UTF-8), or an editing key.
struct TextInputEvent {
    enum class Type { Text, Backspace, Submit };
    Type type = Type::Text;
    std::string text;
};

// Implemented by the component that takes typing while it has the focus.
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const TextInputEvent& event) = 0;
};

// Typing from the window, held until the input system hands it to the
// focused text field at the start of the next frame. The window turns the
// platform's text input on while something has the focus.
class TextInput {
public:
    void Push(TextInputEvent event) { events_.push_back(std::move(event)); }

    void Focus(Component* receiver);
    void Blur(const Component* receiver);
    bool active() const { return static_cast<bool>(focus_); }
    // Hands the waiting events to the focused receiver (dropped without one).
    void Deliver();

private:
    std::vector<TextInputEvent> events_;
    Ref<Component> focus_;
};

}  // namespace engine
