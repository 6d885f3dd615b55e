/*
 * Plays the chest's three animations in turn from a routine started at each enable, with fixed
 * waits between them; without a skeleton it ends at once.
 */
#include "liveops/dice/Chest1001RewardAnimController.h"

#include "engine/Skeleton.h"

void Chest1001RewardAnimController::OnEnable() {
    StartRoutine(Play());
}

engine::Routine Chest1001RewardAnimController::Play() {
    if (!sgChest) co_return;
    sgChest->SetAnimation("start", false);
    co_await engine::WaitForSeconds(kStartSeconds);
    sgChest->SetAnimation("start_idle", false);
    co_await engine::WaitForSeconds(kIdleSeconds);
    sgChest->SetAnimation("open", false);
}
