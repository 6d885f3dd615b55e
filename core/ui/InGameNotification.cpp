/*
 * Drives a toast through two timed phases that share one routine handle. OnShow plays the entrance
 * and schedules OnHide; OnHide plays the exit and schedules Disable, which switches the object
 * off. Each phase stops the routine in scheduled_ before it starts its own, so one timer is
 * pending at a time.
 */
#include "core/ui/InGameNotification.h"

#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {
constexpr double kShowSeconds = 2.5;
constexpr double kHideSeconds = 0.3;
}  // namespace

InGameNotification* InGameNotification::Create(engine::GameObject* parent) {
    engine::GameObject* toast =
        engine::CreateUiObject("InGameNotification", parent, {0.5f, 1}, {0, -420}, {900, 130});
    toast->SetActive(false);
    engine::AddImage(toast, engine::art::kUiAtlas, engine::art::ui::kPanelDark,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    toast->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* animator = toast->AddComponent<engine::Animator>();
    animator->AddState({"NotiOn", 0.35f, ""});
    // The exit state lasts as long as the wait before Disable, so the object goes off just as the
    // state ends.
    animator->AddState({"NotiOff", static_cast<float>(kHideSeconds), ""});
    auto* look = toast->AddComponent<PopAnimation>();
    look->target = toast;
    look->showState = "NotiOn";
    look->hideState = "NotiOff";
    auto* text = engine::CreateStretchedUiObject("Text", toast, {30, 30, 10, 10})
                     ->AddComponent<engine::Text>();
    text->fontSize = 46;
    text->bold = true;
    text->raycastTarget = false;
    auto* notification = toast->AddComponent<InGameNotification>();
    notification->ani = animator;
    notification->txtNotification = text;
    return notification;
}

void InGameNotification::OnShow(const std::string& text) {
    // Comes first because Create and Disable both leave the object inactive.
    gameObject().SetActive(true);
    isClosing = false;
    if (engine::Animator* animator = ani.Get()) animator->Play("NotiOn");
    if (engine::Text* label = txtNotification.Get()) label->text = text;
    // Shown again after 2 s, the toast stays until 4.5 s instead of 2.5 s. During the exit this
    // cancels the pending Disable, which would otherwise hide the new text.
    StopRoutine(scheduled_);
    scheduled_ = StartRoutine(After(kShowSeconds, &InGameNotification::OnHide));
}

void InGameNotification::OnHide() {
    // A repeated call during the 0.3 s exit would restart the animation and postpone Disable.
    if (isClosing) return;
    StopRoutine(scheduled_);
    isClosing = true;
    if (engine::Animator* animator = ani.Get()) animator->Play("NotiOff");
    scheduled_ = StartRoutine(After(kHideSeconds, &InGameNotification::Disable));
}

void InGameNotification::Disable() {
    gameObject().SetActive(false);
}

engine::Routine InGameNotification::After(double seconds, void (InGameNotification::*then)()) {
    co_await engine::WaitForSeconds(seconds);
    (this->*then)();
}
