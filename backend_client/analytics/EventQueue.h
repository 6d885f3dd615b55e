#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "backend_client/analytics/EventItem.h"

namespace ZTR {

// The process-wide first-in-first-out queue of events waiting to be sent. Any
// thread may add without waiting on a lock: a new event is pushed onto a
// lock-free list. Takers share a small lock among themselves only; they turn
// the pushed list into queue order when their own side runs dry.
class EventQueue {
public:
    EventQueue() = default;
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;
    ~EventQueue();

    void Enqueue(EventItem item);
    // The oldest event, or nothing when the queue is empty.
    std::optional<EventItem> TryDequeue();
    size_t Count() const { return count_.load(std::memory_order_acquire); }

private:
    struct Node {
        EventItem item;
        Node* next = nullptr;
    };

    std::atomic<Node*> pushed_{nullptr};  // newest first
    std::atomic<size_t> count_{0};
    std::mutex takeMutex_;
    std::deque<EventItem> ready_;  // oldest first; guarded by takeMutex_
};

}  // namespace ZTR
