#include "core/ui/DelayClickBtn.h"

#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

engine::Routine UnlockLater(engine::Ref<engine::Button> button, int milliseconds) {
    co_await engine::WaitForSecondsRealtime(milliseconds / 1000.0);
    if (engine::Button* b = button.Get()) b->interactable = true;
}

}  // namespace

void DelayClickBtn::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    button->interactable = false;
    int milliseconds = static_cast<int>(delay) * 1000;
    // Not this component's routine: the wait runs on when the object is hidden.
    engine::App().routines().Start(nullptr, UnlockLater(button, milliseconds));
}
