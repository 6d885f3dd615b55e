/*
 * Keeps the text of an editable field, its focus and its blinking caret, and mirrors them into a
 * text component and a placeholder. Typed events build a new string that goes through SetText,
 * which filters and trims it before storing. Activation and deactivation move the focus in the
 * current Presentation. Each of these changes ends in Show, which redraws from the stored state.
 */
#include "engine/InputField.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Presentation.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine {
namespace {

// The characters (code points) of UTF-8 text.
size_t Utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Drops the continuation bytes and then the lead byte, so C3 A9 ("é") goes as one character.
void Utf8PopBack(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text, bool notify) {
    // Keep whole characters within the limit, and no control characters.
    std::string kept;
    for (unsigned char c : text) {
        // Testing single bytes cannot damage a multi-byte character, whose bytes are all 0x80 or
        // above.
        if (c < 0x20 || c == 0x7F) continue;
        kept.push_back(static_cast<char>(c));
    }
    // Trims from the end: with a limit of 3, "abcde" becomes "abc". Zero or less means no limit.
    while (characterLimit > 0 && Utf8Length(kept) > static_cast<size_t>(characterLimit))
        Utf8PopBack(kept);
    // Compared after filtering, so typing into a full field raises no change event.
    bool changed = kept != text_;
    text_ = std::move(kept);
    Show();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !IsActiveAndEnabled()) return;
    Presentation* presentation = Presentation::Current();
    if (!presentation) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    presentation->textInput().Focus(this);
    presentation->events().SetSelected(&gameObject());
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a nested call, for instance through OnDeselect, stops at
    // the guard and onEndEdit fires once.
    focused_ = false;
    if (Presentation* presentation = Presentation::Current()) {
        presentation->textInput().Blur(this);
        if (presentation->events().selected() == &gameObject())
            presentation->events().SetSelected(nullptr);
    }
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnTextInput(const TextInputEvent& event) {
    if (!focused_) return;
    switch (event.type) {
        case TextInputEvent::Type::Text:
            SetText(text_ + event.text);
            break;
        case TextInputEvent::Type::Backspace: {
            std::string shorter = text_;
            Utf8PopBack(shorter);
            SetText(shorter);
            break;
        }
        case TextInputEvent::Type::Submit:
            DeactivateInputField();
            break;
    }
}

bool InputField::CaretOn() const {
    if (!focused_) return false;
    double since = Time::unscaledTime() - focusTime_;
    // Even periods show the caret: 0.4 periods after focusing floors to 0 and is on, 1.4 floors to
    // 1 and is off.
    return static_cast<long>(std::floor(since / kCaretBlinkSeconds)) % 2 == 0;
}

void InputField::Update() {
    // Redraws only when the blink phase has flipped.
    if (CaretOn() != caretShown_) Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Show() {
    caretShown_ = CaretOn();
    if (textComponent) {
        textComponent->richText = false;
        // The caret exists only in the displayed string, never in text_.
        textComponent->text = text_ + (caretShown_ ? "|" : "");
    }
    if (placeholder) placeholder->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace engine
