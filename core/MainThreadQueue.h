#pragma once

#include <atomic>
#include <functional>

#include "engine/Component.h"

namespace engine {
class Application;
}

// Hands work that finishes on another thread back to the main thread. Jobs
// run at the start of the next frame, in the order they were added; jobs of
// a queue that has been destroyed are dropped. Keep the queue on an object
// that lives for the whole run: AddJob may be called from any thread.
class MainThreadQueue : public engine::Component {
public:
    MainThreadQueue();
    ~MainThreadQueue() override;

    // The queue created last.
    static MainThreadQueue* Instance() { return instance_.load(); }

    void AddJob(std::function<void()> job);

private:
    static inline std::atomic<MainThreadQueue*> instance_{nullptr};
    engine::Application* app_;
};
