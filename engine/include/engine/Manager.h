#pragma once

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

// Base of the game's single-instance managers. The first one to wake becomes
// the instance and runs OnRegistration(); all managers of a scene register in
// the same wave, before any component of the scene starts. A second copy logs
// a warning and destroys itself. The instance is cleared when it is freed, so
// every test that builds a new world starts without one.
template <class T>
class Manager : public Component {
public:
    static T* Instance() { return instance_; }

    ~Manager() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    virtual void OnRegistration() {}

    void Awake() override {
        if (instance_ && instance_ != this) {
            log::Warning(Cat("second instance of a manager on '", name(), "' removed"));
            Object::Destroy(this);
            return;
        }
        instance_ = static_cast<T*>(this);
        OnRegistration();
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
