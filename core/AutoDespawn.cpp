/*
 * Components that wait for a delay, a particle burst or an animator state, then hand their object
 * to GiveBack, except AutoDeactiveParticle, which just switches it off. The timed ones start their
 * routine in OnEnable, so a reused object waits anew after each activation; the particle ones poll
 * in Update.
 */
#include "core/AutoDespawn.h"

#include "core/SmartPool.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleBurst.h"

namespace {

void GiveBack(engine::GameObject& object) {
    if (SmartPool* pool = SmartPool::Instance()) {
        pool->Despawn(&object);
    } else {
        object.SetActive(false);
    }
}

}  // namespace

void DespawnAfterDelay::OnEnable() {
    StartRoutine(DespawnLater());
}

engine::Routine DespawnAfterDelay::DespawnLater() {
    co_await engine::WaitForSeconds(DespawnDelay());
    GiveBack(gameObject());
}

void ParticleEndWatch::Start() {
    ps_ = gameObject().GetComponent<engine::ParticleBurst>();
}

void ParticleEndWatch::Update() {
    engine::ParticleBurst* ps = ps_.Get();
    // An object without a burst stops here too, so it stays active.
    if (!ps || ps->isPlaying()) return;
    engine::GameObject* target = isGotParrent ? gameObject().parent() : &gameObject();
    if (target) OnParticlesEnded(*target);
}

void AutoDespawnParticle::OnParticlesEnded(engine::GameObject& target) {
    GiveBack(target);
}

void AutoDeactiveParticle::OnParticlesEnded(engine::GameObject& target) {
    target.SetActive(false);
}

void AutoDespawnAfterFinishAnimation::Awake() {
    Animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void AutoDespawnAfterFinishAnimation::OnEnable() {
    if (PlayOnActivate) StartRoutine(PlayThenDespawn());
}

// A measured length is stored in delay, so later activations reuse it; after changing
// animationName, set delay back to 0 to measure again.
engine::Routine AutoDespawnAfterFinishAnimation::PlayThenDespawn() {
    if (Animator) {
        Animator->Play(animationName);
        // The played state's length, also when the animator wakes after this
        // component and enters the state only then.
        if (delay == 0) delay = Animator->StateLength(animationName);
    }
    co_await engine::WaitForSeconds(delay);
    GiveBack(gameObject());
}
