/*
 * Gives each object a fresh id and a shared flag that outlives it and turns false on destruction;
 * delayed destruction goes through the current application's world.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/Application.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<bool>(true)), life_constView_(life_) {}

Object::~Object() {
    *life_ = false;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (Application* app = Application::Current()) {
        app->world().RequestDestroy(object, delaySeconds);
    }
}

}  // namespace engine
