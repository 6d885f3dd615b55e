#include "core/ui/DelayDestroy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

engine::Routine DestroyLater(engine::Ref<engine::GameObject> target, int milliseconds) {
    co_await engine::WaitForSecondsRealtime(milliseconds / 1000.0);
    if (engine::GameObject* object = target.Get()) engine::Object::Destroy(object);
}

}  // namespace

void DelayDestroy::OnEnable() {
    // Not this component's routine: the wait runs on when the object is hidden.
    engine::App().routines().Start(nullptr, DestroyLater(Go, DelayMilisec));
}
