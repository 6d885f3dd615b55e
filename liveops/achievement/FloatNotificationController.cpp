/*
 * Shows the achievement toast and lets overlapping shows share the one object. Create builds it
 * transparent and off to the right, and each OnShow starts its own IShow routine on it. The
 * routines share showCount: the one that raises it from 0 slides the toast in, later ones only
 * refresh the contents and pulse it, and the one that brings it back to 0 fades it out.
 */
#include "liveops/achievement/FloatNotificationController.h"

#include "core/AudioController.h"
#include "core/ScreenArt.h"
#include "core/ui/DisplayItem.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace {

// The icon of a mission's activity; other ids keep the last one.
const char* ActivityIcon(int achievementID) {
    switch (achievementID) {
        case 1:
        case 2:
            return "Energy";
        case 3:
        case 4:
            return "209_4_4";
        case 5:
        case 6:
            return "Coin";
        case 7:
        case 8:
            return "Gem";
        default:
            // IShow tests for this null before assigning, because a std::string cannot be assigned
            // from a null pointer.
            return nullptr;
    }
}

}  // namespace

FloatNotificationController* FloatNotificationController::Create(engine::GameObject* screen) {
    engine::GameObject* toast = engine::CreateUiObject("FloatNotification", screen, {0.5f, 0.5f},
                                                       kHiddenPosition, {340, 140});
    engine::AddImage(toast, engine::art::kUiAtlas, engine::art::ui::kPanelDark,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    auto* group = toast->AddComponent<engine::CanvasGroup>();
    // Presses pass through the toast to whatever lies beneath it.
    group->blocksRaycasts = false;
    group->alpha = 0;
    auto* toastView = toast->AddComponent<FloatNotificationController>();
    toastView->group = group;
    toastView->icon = DisplayItem::Create(toast, "Icon", {-95, 0}, {110, 110});
    engine::GameObject* progress =
        engine::CreateUiObject("Progress", toast, {0.5f, 0.5f}, {60, 0}, {200, 80});
    toastView->txtProgress =
        AddLabel(progress, "", 44, engine::Color::White(), engine::Color::Bytes(0x3A, 0x24, 0x16));
    engine::GameObject* tick =
        engine::CreateUiObject("Tick", toast, {0.5f, 0.5f}, {60, 0}, {90, 90});
    engine::AddImage(tick, engine::art::kUiAtlas, engine::art::ui::kCheck)->raycastTarget = false;
    // The tick sits in the same place as the progress text, and IShow activates exactly one of
    // them.
    tick->SetActive(false);
    toastView->goTick = tick;
    return toastView;
}

void FloatNotificationController::OnShow(int achievementID, int count, int target) {
    StartRoutine(IShow(achievementID, count, target));
}

engine::Routine FloatNotificationController::IShow(int achievementID, int count, int target) {
    if (const char* name = ActivityIcon(achievementID)) iconName = name;
    if (DisplayItem* widget = icon.Get()) widget->SetUpData("icon_" + iconName);
    const bool reached = count >= target;
    if (engine::GameObject* tick = goTick.Get()) tick->SetActive(reached);
    if (engine::Text* text = txtProgress.Get()) {
        text->gameObject().SetActive(!reached);
        text->text = std::to_string(count) + "/" + std::to_string(target);
    }
    engine::TweenManager& tweens = engine::Tweens();
    engine::CanvasGroup* fade = group.Get();
    auto getAlpha = [fade] { return fade ? fade->alpha : 1.0f; };
    auto setAlpha = [fade](float a) {
        if (fade) fade->alpha = a;
    };
    if (showCount++ == 0) {
        // Only x is animated; the current y is kept.
        const engine::Vec2 at = transform().localPosition;
        tweens.MoveLocal(transform(), {kShownX, at.y}, 0.5).SetOwner(this);
        tweens.Fade(fade, getAlpha, setAlpha, 1, 0.5).SetOwner(this);
        if (AudioController* audio = AudioController::Instance())
            audio->PlaySfx("sfx_task_can_done");
    } else {
        tweens.NewSequence()
            .Append(tweens.Scale(transform(), 1.08f, 0.2))
            .Append(tweens.Scale(transform(), 1.0f, 0.2));
    }
    co_await engine::WaitForSeconds(kShowSeconds);
    // With shows at 0 s and 1 s, the first wakes at 2 s, lowers the count from 2 to 1 and leaves;
    // the second wakes at 3 s, reaches 0 and fades the toast.
    if (--showCount > 0) co_return;
    tweens.Fade(fade, getAlpha, setAlpha, 0, 0.28).SetOwner(this);
    co_await engine::WaitForSeconds(0.3);
    // The wait outlasts the 0.28 s fade, so the jump back is not seen. A show that arrived
    // meanwhile has raised the count again, and moving the toast then would pull it off the
    // screen.
    if (showCount == 0) transform().localPosition = kHiddenPosition;
}
