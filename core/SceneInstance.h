#pragma once

// The instance of a scene's one-of-a-kind component (the board, the UI hub):
// the newest one takes the place, so a scene loaded beside the one it
// replaces brings its own, and the place empties when that one goes.
template <class T>
class SceneInstance {
public:
    static T* Instance() { return instance_; }

protected:
    SceneInstance() = default;
    ~SceneInstance() {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }
    // Call when the component wakes.
    void TakeInstancePlace() { instance_ = static_cast<T*>(this); }

private:
    static inline T* instance_ = nullptr;
};
