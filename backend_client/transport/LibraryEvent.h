#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "backend_client/transport/LogUtil.h"

namespace ZTR {

// An event of the library with plain-callback subscribers. Subscribing and
// unsubscribing are safe from any thread; subscribers run on the thread that
// raises the event, in the order they subscribed.
template <class... Args>
class LibraryEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that Remove takes.
    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }

    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }

    bool HasSubscribers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }

    // A subscriber that throws is logged; the others still run.
    void Invoke(const Args&... args) const {
        std::vector<std::pair<int, Handler>> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (auto& entry : handlers) SafeCall("an event subscriber", entry.second, args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace ZTR
