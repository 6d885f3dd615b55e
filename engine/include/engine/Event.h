#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {

// A list of listeners called in the order they were added. A listener added
// with an owner is dropped once the owner is destroyed, so a component that
// listens never has to remember to unsubscribe. Listeners may add or remove
// listeners (theirs or others') while they are called; added ones wait for
// the next call.
template <class... Args>
class Event {
public:
    // Returns the id for Remove (0 for an empty listener, which is not added).
    int Add(std::function<void(Args...)> listener, const Object* owner = nullptr) {
        if (!listener) return 0;
        int id = nextId_++;
        listeners_.push_back(
            {id, std::move(listener), owner != nullptr, owner ? owner->LifeToken() : nullptr});
        return id;
    }

    void Remove(int id) {
        for (auto& l : listeners_) {
            if (l.id == id) l.removed = true;
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++invoking_;
        size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            // A deque keeps the running listener in place while others are added.
            if (Live(listeners_[i])) listeners_[i].fn(args...);
        }
        --invoking_;
        Compact();
    }

    size_t size() const {
        size_t n = 0;
        for (auto& l : listeners_) n += Live(l);
        return n;
    }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
        bool owned;
        std::shared_ptr<const bool> ownerLife;
        bool removed = false;  // freed only after the calls, so a closure never frees itself
    };

    static bool Live(const Listener& l) { return !l.removed && (!l.owned || *l.ownerLife); }

    void Compact() {
        if (invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !Live(l); });
    }

    std::deque<Listener> listeners_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
