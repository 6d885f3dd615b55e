/*
 * Press and release both work from the scale read in Start, so repeated presses do not add up.
 */
#include "core/ButtonClickAudio.h"

#include "core/AudioController.h"
#include "engine/Transform.h"

namespace {
constexpr float kPressShrink = 0.1f;
}  // namespace

void ButtonClickAudio::Start() {
    baseScale = transform().localScale;
}

void ButtonClickAudio::OnPointerDown(engine::PointerEventData&) {
    // Subtracted, not multiplied: a scale of 1 becomes 0.9, one of 0.5 becomes 0.4.
    if (!isNotScale) transform().localScale = baseScale - engine::Vec2{kPressShrink, kPressShrink};
}

void ButtonClickAudio::OnPointerUp(engine::PointerEventData&) {
    if (!isNotScale) transform().localScale = baseScale;
}

void ButtonClickAudio::OnPointerClick(engine::PointerEventData&) {
    AudioController* audio = AudioController::Instance();
    if (audio && !btnClickAudio.empty()) audio->PlaySfx(btnClickAudio);
}
