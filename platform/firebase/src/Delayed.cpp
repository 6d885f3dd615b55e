/*
 * Turns a delay into a frame hook that checks the clock each frame and removes itself once due;
 * without a running application, done never runs.
 */
#include "Delayed.h"

#include <memory>

#include "engine/Application.h"

namespace platform {

void AfterRealSeconds(double realSeconds, std::function<void()> done) {
    engine::Application* app = engine::Application::Current();
    if (!app) return;
    const double due = app->realtimeSinceStartup() + realSeconds;
    // The hook's id is known only once AddFrameHook returns, so the lambda reads it through this
    // shared int.
    auto hook = std::make_shared<int>(0);
    *hook = app->AddFrameHook(engine::FramePhase::BeginFrame, [app, due, hook, done] {
        if (app->realtimeSinceStartup() < due) return;
        app->RemoveFrameHook(*hook);
        done();
    });
}

}  // namespace platform
