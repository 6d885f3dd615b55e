/*
 * Animates a label by rewriting it as ShowText plus a changing run of dots, in an endless routine
 * that OnShow starts and OnHide stops.
 */
#include "core/ui/TextAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void TextAnimation::Start() {
    if (OnShowAtStart) OnShow();
}

void TextAnimation::OnShow() {
    if (isUseLanguage) ShowText = engine::Texts().Get(Label);
    // Two cycles at once would both write to the label, so the old one ends first.
    StopRoutine(cycle_);
    cycle_ = StartRoutine(Cycle());
}

void TextAnimation::SetText(const std::string& text) {
    ShowText = text;
    OnShow();
}

void TextAnimation::OnHide() {
    StopRoutine(cycle_);
    // OnHide may come before a cycle has looked the label up.
    if (!txt) txt = gameObject().GetComponent<engine::Text>();
    if (engine::Text* label = txt.Get()) label->text.clear();
}

engine::Routine TextAnimation::Cycle() {
    // Three spaces twice in a row at each turn.
    static const char* const kSuffixes[] = {"   ", ".  ", ".. ", "...", ".. ", ".  ", "   "};
    txt = gameObject().GetComponent<engine::Text>();
    while (true) {
        for (const char* suffix : kSuffixes) {
            // Each suffix is three characters long, padded with spaces, and one round takes seven
            // waits of Time.
            if (engine::Text* label = txt.Get()) label->text = ShowText + suffix;
            co_await engine::WaitForSeconds(Time);
        }
    }
}
