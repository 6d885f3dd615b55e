/*
 * Forwards a component's requests to its owner object and to the running application's world and
 * routines.
 */
#include "engine/Component.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed when the world hears of it. With no application running, the
    // flag still changes but nobody is told.
    if (Application* app = Application::Current()) app->world().OnComponentEnabledChanged(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Application* app = Application::Current();
    // Without an application the routine is not started and the handle is a default one.
    return app ? app->routines().Start(this, std::move(routine)) : RoutineHandle{};
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Application* app = Application::Current()) app->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Application* app = Application::Current()) app->routines().StopAll(this);
}

}  // namespace engine
