/*
 * Both components apply one shared rule, once, when they start. The timeline component then runs a
 * routine that alternates between playing and resting, and that looks at its timeline again after
 * each wait because it may have gone meanwhile.
 */
#include "core/presentation/UnlockWithTask.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/PlayerLevel.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Timeline.h"

namespace {

constexpr float kMaxRestSeconds = 5;
constexpr double kHoldBeforeEnd = 0.02;

// Shows or hides `object` by the unlock rule, with the player's data.
void ShowWhenUnlocked(engine::GameObject& object, const std::string& taskId, bool withLevel,
                      int level) {
    DataController* data = DataController::Instance();
    // The object stays as the scene has it, and the rule is not tried again later.
    if (!data || !data->isInitData) return;
    object.SetActive(withLevel ? CurrentPlayerLevel() >= level : data->IsDoneTask(taskId));
}

double RandomRest() {
    return engine::Random::Shared().Range(0.0f, kMaxRestSeconds);
}

}  // namespace

void UnlockWithTask::Start() {
    ShowWhenUnlocked(gameObject(), taskId, WithLevel, Level);
}

void InteractiveTimeLine::Start() {
    ShowWhenUnlocked(gameObject(), taskId, WithLevel, Level);
    director = gameObject().GetComponent<engine::TimelinePlayer>();
    // Comes after the rule has been applied, so an object that was just hidden starts no loop.
    if (director && IsActiveAndEnabled()) StartRoutine(Loop());
}

engine::Routine InteractiveTimeLine::Loop() {
    co_await engine::WaitForSeconds(RandomRest());
    if (!director) co_return;
    director->Play();
    while (director) {
        // A 3 s timeline is paused after 2.98 s; one shorter than the hold gives a wait of 0
        // rather than a negative one.
        co_await engine::WaitForSeconds(std::max(0.0, director->duration - kHoldBeforeEnd));
        if (!director) co_return;
        director->Pause();
        co_await engine::WaitForSeconds(RandomRest());
        if (!director) co_return;
        director->Resume();
    }
}
