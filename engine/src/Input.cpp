/*
 * Holds pointer events until a consumer drains them, maps key names to keys, steps the per-frame
 * key state and finds a pressable component in an object tree. The queue's methods share one
 * mutex, so pushing and draining may happen on different threads; Keyboard takes no lock.
 */
#include "engine/Input.h"

#include <utility>

#include "engine/GameObject.h"

namespace engine {

void InputQueue::Push(const PointerEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::vector<PointerEvent> InputQueue::Drain() {
    std::lock_guard lock(mutex_);
    std::vector<PointerEvent> out;
    // Swapping takes the whole batch in arrival order and leaves the queue empty in one locked
    // step.
    out.swap(events_);
    return out;
}

bool InputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

// Names such as "Escape" must match exactly, but single letters may have either case.
std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNamed[] = {{"Escape", Key::Escape},
                                                                  {"Backspace", Key::Backspace},
                                                                  {"Return", Key::Return},
                                                                  {"Space", Key::Space}};
    for (const auto& [keyName, key] : kNamed) {
        if (name == keyName) return key;
    }
    if (name.size() != 1) return std::nullopt;
    char letter = name[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    // Relies on the Key values for A to Z being consecutive: "c" gives Key::A + 2.
    return static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A'));
}

void Keyboard::NextFrame() {
    down_.clear();
    down_.swap(pending_);
}

// Depth first, with an object's own components before its children; an inactive child hides its
// whole branch.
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
