/*
 * Posts each job to the application that was current when the queue was built, wrapped with a life
 * token that is read only when the job's turn comes.
 */
#include "core/MainThreadQueue.h"

#include "engine/Application.h"
#include "engine/Log.h"

MainThreadQueue::MainThreadQueue() : app_(engine::Application::Current()) {
    instance_ = this;
}

MainThreadQueue::~MainThreadQueue() {
    MainThreadQueue* self = this;
    // Clears the pointer only while it still names this queue, so a newer queue stays registered.
    instance_.compare_exchange_strong(self, nullptr);
}

void MainThreadQueue::AddJob(std::function<void()> job) {
    if (!app_) {
        engine::log::Error("MainThreadQueue has no application to run its job on");
        return;
    }
    app_->Post([alive = LifeToken(), job = std::move(job)] {
        if (*alive) job();
    });
}
