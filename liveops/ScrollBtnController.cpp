/*
 * Slides a scroll view sideways when an arrow is pressed, left and right differing only in the
 * sign of the step.
 */
#include "liveops/ScrollBtnController.h"

#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "engine/Tween.h"

namespace {

constexpr double kSlideSeconds = 0.25;

}  // namespace

void ScrollBtnController::OnLeftScroll(float step) {
    SlideBy(-step);
}

void ScrollBtnController::OnRightScroll(float step) {
    SlideBy(step);
}

void ScrollBtnController::SlideBy(float delta) {
    engine::ScrollView* view = scrollRect.Get();
    if (!view) return;
    // With a step of 0.2, a second press when the view has got from 0 to 0.1 aims at 0.3, not 0.4.
    const float to = view->normalizedPosition().x + delta;
    engine::Tweens()
        .To(
            view, [view] { return view->normalizedPosition().x; },
            [view](float x) {
                view->SetNormalizedPosition({x, view->normalizedPosition().y});
            },
            to, kSlideSeconds)
        .SetEase(engine::Ease::OutQuint)
        .SetOwner(this);
}
