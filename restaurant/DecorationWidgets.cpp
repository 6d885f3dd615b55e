/*
 * Sets the look of small restaurant widgets from game data and animator states. The task counter
 * is refreshed whenever its object is enabled and the hiding check runs once at start, while the
 * bubble keeps following its animator.
 */
#include "restaurant/DecorationWidgets.h"

#include <algorithm>

#include "core/ConfigRecords.h"
#include "core/DataController.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationState.h"

void DecorationBtn::OnEnable() {
    DataController* data = DataController::Instance();
    const PlayerLevelData* level = data ? data->GetPlayerLevelData(data->Level()) : nullptr;
    engine::Text* text = tmp.Get();
    // Without level data or a label the old text stays.
    if (!level || !text) return;
    const auto done = std::count_if(level->TaskRequire.begin(), level->TaskRequire.end(),
                                    [data](const std::string& id) { return data->IsDoneTask(id); });
    text->text = std::to_string(done) + "/" + std::to_string(level->TaskRequire.size());
}

// A piece counts as renovated from skin 1 upwards; skin 0 also covers a piece with nothing
// applied, so it does not hide the object.
void DecorationItemActive::Start() {
    DecorationDataController* decoration = DecorationDataController::Instance();
    DecorationState* state =
        decoration ? decoration->GetDecorationState(disableWhenUnlockID) : nullptr;
    LiveopsController* live = LiveopsController::Instance();
    const bool pending = live && live->Event1001DecorationID == disableWhenUnlockID;
    if ((state && state->Skin() >= 1) || pending) gameObject().SetActive(false);
}

void TaskBubbleLook::Start() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->stateEntered.Add([this](const std::string& s) { OnState(s); }, this);
        // The animator may already be in a state before the listener is added, so the current one
        // is handled by hand.
        OnState(animator->CurrentStateName());
    }
}

void TaskBubbleLook::OnState(const std::string& state) {
    auto& tweens = engine::Tweens();
    // A pop-in or bounce still running would go on changing the scale after the new state has set
    // it.
    tweens.KillOwner(this);
    engine::Transform& t = transform();
    const engine::Vec2 rest{0.01f, 0.01f};  // the bubble is laid out in pixels
    if (engine::GameObject* hammer = gameObject().Find("Hammer"))
        hammer->SetActive(state != "TaskComplete");
    if (engine::GameObject* tick = gameObject().Find("Tick"))
        tick->SetActive(state == "TaskComplete");
    if (state == "RandomDelay") {
        // Zero scale keeps the bubble unseen during its random delay. With a delay of 0.4 s it
        // reaches full size after 0.75 s, so several bubbles do not pop up in step.
        t.localScale = {0, 0};
        tweens.Scale(t, rest, 0.35)
            .SetDelay(engine::Random::Shared().Range(0.0f, 0.6f))
            .SetEase(engine::Ease::OutBack)
            .SetOwner(this);
    } else if (state == "TaskComplete") {
        t.localScale = rest;
        tweens.PunchScale(t, {0.004f, 0.004f}, 0.6).SetOwner(this);
    } else {
        t.localScale = rest;
    }
}
