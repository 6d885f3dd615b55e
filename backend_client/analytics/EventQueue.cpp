#include "backend_client/analytics/EventQueue.h"

#include <utility>

namespace ZTR {

EventQueue::~EventQueue() {
    Node* node = pushed_.exchange(nullptr);
    while (node) delete std::exchange(node, node->next);
}

void EventQueue::Enqueue(EventItem item) {
    auto* node = new Node{std::move(item)};
    // Counted first, so the count never falls below what can be taken.
    count_.fetch_add(1, std::memory_order_release);
    node->next = pushed_.load(std::memory_order_relaxed);
    while (!pushed_.compare_exchange_weak(node->next, node, std::memory_order_release,
                                          std::memory_order_relaxed)) {
    }
}

std::optional<EventItem> EventQueue::TryDequeue() {
    std::lock_guard lock(takeMutex_);
    if (ready_.empty()) {
        // Everything pushed so far is newer than what was ready: reversed, it
        // follows in order.
        Node* node = pushed_.exchange(nullptr, std::memory_order_acquire);
        Node* oldestFirst = nullptr;
        while (node) {
            Node* next = node->next;
            node->next = oldestFirst;
            oldestFirst = node;
            node = next;
        }
        while (oldestFirst) {
            ready_.push_back(std::move(oldestFirst->item));
            delete std::exchange(oldestFirst, oldestFirst->next);
        }
    }
    if (ready_.empty()) return std::nullopt;
    EventItem item = std::move(ready_.front());
    ready_.pop_front();
    count_.fetch_sub(1, std::memory_order_acq_rel);
    return item;
}

}  // namespace ZTR
