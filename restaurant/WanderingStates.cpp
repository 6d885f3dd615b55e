/*
 * Runs a guest's wandering as states that wait, pick a destination and watch the walk.
 * RandomDestinationState and MovingState meet in the PathFollower: one sets the destination, the
 * other reads it, so it must be set before MovingState is entered.
 */
#include "restaurant/WanderingStates.h"

#include "core/presentation/SkeletonControllers.h"
#include "engine/GameObject.h"
#include "engine/PathFollower.h"
#include "engine/Transform.h"
#include "restaurant/CharacterFacing.h"

void IdleState::OnEnterState() {
    // The upper bound is excluded: the defaults 3 and 9 give waits of 3 to 8 seconds.
    lastWait_ = random.Range(idleMin, idleMax);
    StartRoutine(WaitThenGoOn(lastWait_));
}

engine::Routine IdleState::WaitThenGoOn(int seconds) {
    co_await engine::WaitForSeconds(seconds);
    Next();
}

void RandomDestinationState::OnEnterState() {
    if (!destinations.empty() && destinationSetter) {
        const int pick = random.Range(0, static_cast<int>(destinations.size()));
        destinationSetter->SetDestination(destinations[pick]);
    }
    Next();
}

void MovingState::OnEnterState() {
    StopAllRoutines();
    if (!machine()) return;
    const engine::PathFollower* mover = destinationSetter.Get();
    // Read once on entry, so a destination set during the walk does not move the arrival point.
    // Without one the guest's own position is used, and the next Update finds distance 0 and moves
    // on.
    destination_ =
        mover && mover->destination() ? *mover->destination() : machine()->transform().Position();
}

void MovingState::Update() {
    if (!machine()) return;
    const engine::PathFollower* mover = destinationSetter.Get();
    const bool there =
        engine::Vec2::Distance(machine()->transform().Position(), destination_) <= kArrivalDistance;
    // A destination off the floor is never reached: the end of the path is
    // as close as the guest can get.
    const bool stuck = mover && mover->reachedEndOfPath();
    if (!there && !stuck) {
        if (characterAnimator && mover)
            CharacterFacing::Show(*characterAnimator, mover->velocity(), targetFlip);
        return;
    }
    if (characterAnimator) characterAnimator->SetFloat(CharacterFacing::kSpeed, 0);
    machine()->ChangeState(nextState);
}
