#include "engine/Input.h"

#include "engine/GameObject.h"

namespace engine {

void InputQueue::Push(const PointerEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::vector<PointerEvent> InputQueue::Drain() {
    std::lock_guard lock(mutex_);
    std::vector<PointerEvent> out;
    out.swap(events_);
    return out;
}

bool InputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

IPressable* FindPressable(const GameObject& object) {
    for (auto& c : object.components()) {
        if (auto* p = dynamic_cast<IPressable*>(c.get()); p && c->IsActiveAndEnabled()) return p;
    }
    for (auto& child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (IPressable* p = FindPressable(*child)) return p;
    }
    return nullptr;
}

}  // namespace engine
