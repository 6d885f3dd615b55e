#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls, in this order:
//   Awake (once, when the object first becomes active in a loaded scene),
//   OnEnable (each time it becomes enabled and active),
//   Start (once, before its first Update), FixedUpdate, Update, LateUpdate (per frame),
//   OnDisable (each time it stops being enabled and active),
//   OnDestroy (once, when destroyed, if Awake ran).
// OnApplicationPause, OnApplicationFocus and OnApplicationQuit reach every enabled
// component of an active object; OnApplicationQuit comes once, on every way out,
// before anything is torn down.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy of a loaded scene.
    bool IsActiveAndEnabled() const { return behaving_; }

    // Starts a step routine owned by this component. It runs at once up to its
    // first wait and stops when the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool behaving_ = false;
    int registryIndex_ = -1;
};

}  // namespace engine
