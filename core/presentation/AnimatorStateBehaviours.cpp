/*
 * Two animator state behaviours: one switches the animator off in states tagged "Disable", the
 * other plays a next state after a random wait.
 */
#include "core/presentation/AnimatorStateBehaviours.h"

#include "engine/Random.h"
#include "engine/Routine.h"

namespace {

// Takes its arguments by value because it outlives the call that starts it; the animator is looked
// up again after the wait.
engine::Routine PlayLater(engine::Ref<engine::Animator> animator, std::string state,
                          int milliseconds) {
    co_await engine::WaitForSecondsRealtime(milliseconds / 1000.0);
    if (engine::Animator* a = animator.Get()) a->Play(state);
}

}  // namespace

void AutoDisableAnimator::OnStateUpdate(engine::Animator& animator, const engine::AnimatorState&) {
    if (animator.CurrentStateTag() == "Disable") animator.SetEnabled(false);
}

void RandomDelayAnimatorState::OnStateEnter(engine::Animator& entered,
                                            const engine::AnimatorState&) {
    animator = &entered;
    // Seconds become whole milliseconds, cut off: 1.2345 gives 1234.
    int milliseconds = static_cast<int>(engine::Random::Shared().Range(0.0f, maxDelay) * 1000);
    // The animator's own routine: it stops when the animator is switched off.
    entered.StartRoutine(PlayLater(animator, nextState, milliseconds));
}
