#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in a scene. An object stays alive until the end
// of the frame in which it was destroyed; a Ref<T> to it then reads as null, so
// holders (timers, callbacks) can tell a dead object from a live one.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return *life_; }
    // Destroy() was called; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<const bool>& LifeToken() const { return life_constView_; }

    // Destroys the object at the end of this frame, or after `delaySeconds` of
    // game time. A destroyed GameObject takes its children and components along.
    static void Destroy(Object* object, float delaySeconds = 0);

protected:
    friend class World;
    void MarkDestroying() { destroying_ = true; }

private:
    uint64_t id_;
    std::shared_ptr<bool> life_;
    std::shared_ptr<const bool> life_constView_;
    bool destroying_ = false;
};

// A non-owning reference that knows when its object has gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object)  // NOLINT: implicit by design, like a pointer
        : ptr_(object), life_(object ? object->LifeToken() : nullptr) {}

    T* Get() const { return (life_ && *life_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    // Identity comparison that also works after the object is gone.
    bool Refers(const T* object) const { return ptr_ == object; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const bool> life_;
};

}  // namespace engine
