#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class ParticleBurst;
}  // namespace engine

// Components placed on pooled templates that give their object back by
// themselves. All give it back through SmartPool::Despawn, so an object that
// did not come from a pool is only deactivated.

// Gives the object back a number of seconds of game time after each time it
// is activated.
class DespawnAfterDelay : public engine::Component {
protected:
    virtual float DespawnDelay() const = 0;
    void OnEnable() override;

private:
    engine::Routine DespawnLater();
};

class AutoDespawnObject : public DespawnAfterDelay {
public:
    float timeToDespawn = 1.5f;

protected:
    float DespawnDelay() const override { return timeToDespawn; }
};

class AutoDeActiveAfterDelay : public DespawnAfterDelay {
public:
    float delay = 0;

protected:
    float DespawnDelay() const override { return delay; }
};

// Watches the particle burst of its object and acts on the object (or its
// parent) once the burst has no particle left.
class ParticleEndWatch : public engine::Component {
public:
    bool isGotParrent = false;

protected:
    virtual void OnParticlesEnded(engine::GameObject& target) = 0;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleBurst> ps_;
};

// Gives the object (or its parent) back once its particles are gone.
class AutoDespawnParticle : public ParticleEndWatch {
protected:
    void OnParticlesEnded(engine::GameObject& target) override;
};

// Only deactivates the object (or its parent) once its particles are gone.
class AutoDeactiveParticle : public ParticleEndWatch {
protected:
    void OnParticlesEnded(engine::GameObject& target) override;
};

// Each time the object is activated: plays an animator state and gives the
// object back when it has played (after `delay` seconds of game time, or the
// state's length when `delay` is 0, measured at the first play).
class AutoDespawnAfterFinishAnimation : public engine::Component {
public:
    float delay = 0;
    std::string animationName;
    bool PlayOnActivate = true;
    engine::Animator* Animator = nullptr;  // the first among the object and its children

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine PlayThenDespawn();
};
