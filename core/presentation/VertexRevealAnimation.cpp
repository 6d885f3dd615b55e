/*
 * Fades text in by changing a byte copy of its characters' colours and pushing the whole copy to
 * the text at each step. Reveal() fills that copy, then lets the range of fading characters grow
 * by one per step. Starting again cancels the running reveal without raising the completion event,
 * whereas stopping jumps to the end and raises it.
 */
#include "core/presentation/VertexRevealAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace {

// Clamping first keeps a tint above 1 from wrapping round in 8 bits; 0.5 becomes 128.
uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void VertexRevealAnimation::Awake() {
    m_TextComponent = gameObject().GetComponent<engine::Text>();
}

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
    // Two reveals would write to the same `colors_`, so the old one has to stop first.
    StopRoutine(reveal_);
    reveal_ = StartRoutine(Reveal());
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
    StopRoutine(reveal_);
    engine::Text* text = m_TextComponent.Get();
    if (!text) return;
    // Empty when no reveal has filled it yet; the text's current colours are taken then. Otherwise
    // the colours reached so far are kept and only their alpha is raised.
    if (colors_.empty()) {
        for (const engine::TextCharacter& c : text->Characters()) {
            colors_.push_back({Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), 255});
        }
    }
    for (Color32& color : colors_) color.a = 255;
    PushColors();
    OnCompleteAnimationFadeIn.Invoke();
}

engine::Routine VertexRevealAnimation::Reveal() {
    engine::Text* text = m_TextComponent.Get();
    if (!text) co_return;
    // Rebuilt: the text's own colours, every visible character transparent.
    text->characterColors.clear();
    std::vector<engine::TextCharacter> characters = text->Characters();
    colors_.clear();
    for (const engine::TextCharacter& c : characters) {
        colors_.push_back({Channel(c.color.r), Channel(c.color.g), Channel(c.color.b),
                           c.isVisible ? uint8_t{0} : Channel(c.color.a)});
    }
    PushColors();

    const int count = static_cast<int>(characters.size());
    // A spread of 10 gives 25 alpha per step. The inner limit prevents a division by zero, and the
    // outer one keeps the step at 1 or more for spreads above 255.
    const int step = std::max(1, 255 / std::max(1, RolloverCharacterSpread));
    std::vector<bool> opaque(characters.size(), false);
    int current = 0;
    int first = 0;  // the first visible character not yet opaque
    auto passShown = [&] {
        while (first < count && (!characters[first].isVisible || opaque[first])) ++first;
    };
    passShown();
    while (true) {
        // `current` counts blanks too, so each blank takes up a step of its own. While it is still
        // behind `first`, as with leading blanks, nothing changes.
        for (int i = first; i <= current && i < count; ++i) {
            if (!characters[i].isVisible) continue;
            Color32& c = colors_[i];
            int before = c.a;
            c.a = static_cast<uint8_t>(std::min(before + step, 255));
            const engine::Color& tint = ColorTintFadeIn;
            // The tint multiplies the stored colour, so it builds up: a red of 200 under a tint of
            // 0.5 becomes 100, then 50.
            c = {Channel(c.r / 255.0f * tint.r), Channel(c.g / 255.0f * tint.g),
                 Channel(c.b / 255.0f * tint.b), Channel(c.a / 255.0f * tint.a)};
            if (before + step >= 255) opaque[i] = true;
        }
        passShown();
        // Done when every visible character is, even with blanks at the end.
        if (first >= count) {
            text = m_TextComponent.Get();
            // With the list empty, the text draws in its own colours again.
            if (text) text->characterColors.clear();
            OnCompleteAnimationFadeIn.Invoke();
            co_return;
        }
        PushColors();
        if (current < count - 1) ++current;
        // A `FadeSpeed` of 1 waits 0.24 s between steps, and 10 waits 0.15 s.
        co_await engine::WaitForSeconds(0.25 - 0.01 * FadeSpeed);
        // A text that went away during the wait ends the reveal without the completion event.
        if (!m_TextComponent) co_return;
    }
}

void VertexRevealAnimation::PushColors() {
    engine::Text* text = m_TextComponent.Get();
    if (!text) return;
    text->characterColors.clear();
    for (const Color32& c : colors_) {
        text->characterColors.push_back(engine::Color::Bytes(c.r, c.g, c.b, c.a));
    }
}
