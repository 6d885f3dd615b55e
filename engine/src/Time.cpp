/*
 * Forwards clock queries to the current Application, and falls back to fixed values when there is
 * none.
 */
#include "engine/Time.h"

#include "engine/Application.h"

namespace engine {

namespace {
Application* App() {
    return Application::Current();
}
}  // namespace

double Time::time() {
    return App() ? App()->time() : 0;
}
double Time::deltaTime() {
    return App() ? App()->deltaTime() : 0;
}
double Time::unscaledTime() {
    return App() ? App()->unscaledTime() : 0;
}
double Time::unscaledDeltaTime() {
    return App() ? App()->unscaledDeltaTime() : 0;
}
double Time::realtimeSinceStartup() {
    return App() ? App()->realtimeSinceStartup() : 0;
}
double Time::timeScale() {
    // Without an application the scale is 1, so that code multiplying by it still works.
    return App() ? App()->timeScale() : 1;
}
void Time::SetTimeScale(double scale) {
    if (App()) App()->SetTimeScale(scale);
}
double Time::fixedDeltaTime() {
    // A nonzero fallback keeps the step usable as a divisor.
    return App() ? App()->fixedDeltaTime() : 0.02;
}
uint64_t Time::frameCount() {
    return App() ? App()->frameCount() : 0;
}

}  // namespace engine
