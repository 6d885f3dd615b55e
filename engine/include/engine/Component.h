#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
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

// `component` as a T, or null: dynamic_cast with the answer kept per dynamic
// type, so the searches the frame makes (GetComponent, the drawing walk) do
// not pay for a failed cast through the class hierarchy every time.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    // Per thread: no lock. A type's type_info is one object in the program.
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    auto [known, added] = isT.try_emplace(&typeid(*component), false);
    if (added) known->second = dynamic_cast<T*>(component) != nullptr;
    if (!known->second) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
