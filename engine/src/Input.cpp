#include "engine/Input.h"

namespace engine {

void InputQueue::Push(const PointerEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::deque<PointerEvent> InputQueue::Drain() {
    std::lock_guard lock(mutex_);
    std::deque<PointerEvent> out;
    out.swap(events_);
    return out;
}

bool InputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

}  // namespace engine
