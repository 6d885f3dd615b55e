/*
 * Checks the animator each frame and acts only when the answer changes, switching lower canvases
 * off once and on again once. hidden_ holds just the canvases this component disabled, so Uncover
 * does not touch others.
 */
#include "core/ui/ScreenCover.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

void ScreenCover::LateUpdate() {
    const bool shown = Shown();
    if (shown && !covering_) Cover();
    if (!shown && covering_) Uncover();
}

void ScreenCover::OnDisable() {
    Uncover();
}

bool ScreenCover::Shown() const {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    // A normalized time of 1 means the entrance has finished; earlier, the canvases below may
    // still be visible.
    return animator && animator->CurrentStateName() == showState && animator->NormalizedTime() >= 1;
}

void ScreenCover::Cover() {
    // Set before the canvas check, so a missing canvas does not repeat the attempt each frame.
    covering_ = true;
    const auto* own = gameObject().GetComponent<engine::Canvas>();
    if (!own) return;
    auto hide = [this, own](engine::GameObject& root) {
        auto* canvas = root.GetComponent<engine::Canvas>();
        // Canvases that are already disabled must be skipped, or Uncover would switch them on.
        if (!canvas || canvas == own || canvas->overrideSorting || !canvas->enabled() ||
            canvas->sortingOrder >= own->sortingOrder || canvas->DrawnInWorld()) {
            return;
        }
        canvas->SetEnabled(false);
        hidden_.emplace_back(canvas);
    };
    engine::World& world = engine::App().world();
    world.ForEachLoadedScene([&hide](engine::Scene& scene) {
        for (auto& root : scene.roots()) hide(*root);
    });
    for (auto& root : world.persistentScene().roots()) hide(*root);
}

void ScreenCover::Uncover() {
    covering_ = false;
    for (auto& hidden : hidden_) {
        // A canvas may have been destroyed while covered; its reference then yields null.
        if (engine::Canvas* canvas = hidden.Get()) canvas->SetEnabled(true);
    }
    hidden_.clear();
}
