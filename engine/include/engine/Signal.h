#pragma once

#include <functional>
#include <map>

namespace engine {

// A list of callbacks raised together (a button's click, a value change).
// Listeners may add or remove listeners while it is raised; the change counts
// from the next time.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = next_++;
        listeners_[id] = std::move(listener);
        return id;
    }
    void RemoveListener(int id) { listeners_.erase(id); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners) fn(args...);
    }

  private:
    std::map<int, Listener> listeners_;
    int next_ = 1;
};

}  // namespace engine
