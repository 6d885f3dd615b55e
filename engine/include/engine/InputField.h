#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/TextInput.h"

namespace engine {

class Text;

// A one-line text box. A tap focuses it and the window's typing goes into
// it (with a blinking caret) until Enter, a tap elsewhere, or
// DeactivateInputField(); then `onEndEdit` is raised. `placeholder` shows
// while the text is empty.
class InputField : public Component,
                   public IPointerClickHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    static constexpr double kCaretBlinkSeconds = 0.5;

    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    int characterLimit = 0;  // characters, not bytes; 0: no limit
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text, bool notify = true);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnTextInput(const TextInputEvent& event) override;

protected:
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    bool CaretOn() const;
    void Show();
    std::string text_;
    bool focused_ = false;
    bool caretShown_ = false;
    double focusTime_ = 0;
};

}  // namespace engine
