/*
 * Plays the appear, vanish and focus animations of furniture parts. Each sequence is a routine
 * that starts tweens and waits between them, working from the rest position and scales captured in
 * Setup. BigFuniture starts the same animation on its parts together, and each part's own delay
 * staggers them.
 */
#include "restaurant/FunitureAnim.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"

namespace {
constexpr double kFocusFactor = 0.25;
constexpr double kLoopSeconds = 3;
}  // namespace

void FunitureAnim::Start() {
    StartRoutine(Setup());
}

engine::Routine FunitureAnim::Setup() {
    // The position is read a frame after Start, so it includes changes made during the starting
    // frame. Moves are measured from it, and a wrong value would shift the piece for good.
    co_await engine::NextFrame();
    currentPos = transform().localPosition;
    sprite = gameObject().GetComponent<engine::Image>();
    // ScaleX is wide and flat, ScaleY narrow and tall. A Scale of 1.6 gives a rest of 1.6, then
    // 1.65 by 1.55 and 1.55 by 1.65.
    if (OverrideScale) {
        defaultScale = {Scale, Scale};
        ScaleX = {Scale + 0.05f, Scale - 0.05f};
        ScaleY = {Scale - 0.05f, Scale + 0.05f};
    }
    ready_ = true;
}

void FunitureAnim::StopOwnTweens() {
    engine::Tweens().KillOwner(this);
}

void FunitureAnim::SetAlpha(float alpha) {
    if (engine::Image* image = sprite.Get()) image->color = image->color.WithAlpha(alpha);
}

void FunitureAnim::FadeTo(float alpha, double seconds) {
    engine::Image* image = sprite.Get();
    if (!image) return;
    engine::Tweens()
        .Fade(
            image, [image] { return image->color.a; },
            [image](float a) { image->color = image->color.WithAlpha(a); }, alpha, seconds)
        .SetOwner(this);
}

void FunitureAnim::ScaleTo(engine::Vec2 scale, double seconds) {
    engine::Tweens().Scale(transform(), scale, seconds).SetOwner(this);
}

void FunitureAnim::MoveYTo(float y, double seconds) {
    // The x target is the rest position's, so the move also undoes any sideways offset.
    engine::Tweens().MoveLocal(transform(), {currentPos.x, y}, seconds).SetOwner(this);
}

void FunitureAnim::AnimOn() {
    // Stopping the routines ends the sequence but not the tweens it has started, so those are
    // killed separately.
    StopOwnTweens();
    StopAllRoutines();
    StartRoutine(IEAnimOn());
}

void FunitureAnim::AnimOff() {
    StopAllRoutines();
    StartRoutine(IEAnimOff());
}

void FunitureAnim::AnimFocus() {
    StopAllRoutines();
    StartRoutine(IEAnimFocus());
}

engine::Routine FunitureAnim::IEAnimOn() {
    if (!ready_) co_await engine::WaitUntil([this] { return ready_; });
    sprite = gameObject().GetComponent<engine::Image>();
    // Hidden at once, so the piece does not show while its delay runs.
    SetAlpha(0);
    FadeTo(0, 0.01);
    co_await engine::WaitForSeconds(0.02);
    // The piece overshoots and settles: 1.7 then 1.6 by default, or with a Scale of 1 first 1.1,
    // then 1.
    const float big = OverrideScale ? Scale + 0.1f : 1.7f;
    const float normal = OverrideScale ? Scale : 1.6f;
    co_await engine::WaitForSeconds(delay);
    FadeTo(1, 0.8);
    ScaleTo({big, big}, 0.8);
    MoveYTo(currentPos.y + 0.3f, 0.8);
    co_await engine::WaitForSeconds(0.8);
    ScaleTo({normal, normal}, 0.2);
    MoveYTo(currentPos.y, 0.2);
}

engine::Routine FunitureAnim::IEAnimOff() {
    if (!ready_) co_await engine::WaitUntil([this] { return ready_; });
    FadeTo(1, 0.01);
    co_await engine::WaitForSeconds(delay);
    transform().localScale = defaultScale;
    transform().localPosition = currentPos;
    co_await engine::WaitForSeconds(0.02);
    ScaleTo(ScaleX, 0.15);
    co_await engine::WaitForSeconds(0.15);
    ScaleTo(ScaleY, 0.15);
    // Shorter than the 0.15 s stretch, so the lift begins while the piece is still stretching.
    co_await engine::WaitForSeconds(0.08);
    MoveYTo(currentPos.y + 1.75f, 0.4);
    // The piece ends transparent and raised; it is not deactivated here.
    FadeTo(0, 0.4);
}

// A squash, a hop of 0.35 and a second squash, with times cut to a quarter: 0.3 becomes 0.075 s,
// and a delay of 0.4 becomes 0.1 s. Without delay the whole takes about 0.45 s.
engine::Routine FunitureAnim::IEAnimFocus() {
    if (!ready_) co_await engine::WaitUntil([this] { return ready_; });
    const double t = kFocusFactor;
    co_await engine::WaitForSeconds(0.02);
    FadeTo(1, 0.01);
    transform().localScale = defaultScale;
    transform().localPosition = currentPos;
    co_await engine::WaitForSeconds(delay * t);
    ScaleTo(ScaleX, 0.3 * t);
    co_await engine::WaitForSeconds(0.3 * t);
    ScaleTo(ScaleY, 0.3 * t);
    co_await engine::WaitForSeconds(0.1 * t);
    MoveYTo(currentPos.y + 0.35f, 0.3 * t);
    co_await engine::WaitForSeconds(0.4 * t);
    MoveYTo(currentPos.y, 0.3 * t);
    co_await engine::WaitForSeconds(0.3 * t);
    ScaleTo(ScaleX, 0.3 * t);
    co_await engine::WaitForSeconds(0.3 * t);
    ScaleTo(defaultScale, 0.3 * t);
}

void BigFuniture::PlayAnimOn() {
    for (auto& anim : funitureAnims) {
        if (anim) anim->AnimOn();
    }
}

void BigFuniture::PlayAnimOff() {
    for (auto& anim : funitureAnims) {
        if (anim) anim->AnimOff();
    }
}

void BigFuniture::PlayAnimFocus() {
    for (auto& anim : funitureAnims) {
        if (anim) anim->AnimFocus();
    }
}

// Does not end by itself. Since a new play stops the part's running routine, a sequence longer
// than 3 s is cut off by the next round, as with AnimOn and a delay of 2.
engine::Routine BigFuniture::Loop(void (FunitureAnim::*play)()) {
    while (true) {
        for (auto& anim : funitureAnims) {
            if (anim) (anim.Get()->*play)();
        }
        co_await engine::WaitForSeconds(kLoopSeconds);
    }
}

void BigFuniture::PlayAnimOnLoop() {
    StartRoutine(Loop(&FunitureAnim::AnimOn));
}

void BigFuniture::PlayAnimOffLoop() {
    StartRoutine(Loop(&FunitureAnim::AnimOff));
}

void BigFuniture::PlayAnimFocusLoop() {
    StartRoutine(Loop(&FunitureAnim::AnimFocus));
}

void BigFuniture::SetBoolFalse() {
    engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetEnabled(false);
    a->SetEnabled(true);
    // Set last, on the animator as it stands after being switched off and on.
    a->SetBool("isFocus", false);
}
