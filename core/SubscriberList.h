#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Marks a subscriber as alive for as long as it exists, so lists that hold it
// by pointer can tell when it has been deleted without unsubscribing.
// Copies get a mark of their own.
class LifeMark {
public:
    LifeMark() = default;
    LifeMark(const LifeMark&) {}
    LifeMark& operator=(const LifeMark&) { return *this; }
    ~LifeMark() { *alive_ = false; }

    std::shared_ptr<const bool> Watch() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// An ordered list of subscribers, each held at most once, that may be changed
// while it is being walked: a subscriber removed during a walk is not called
// afterwards, one added during a walk waits for the next walk, and nobody is
// called twice. Subscribers that were deleted are dropped on the way.
// T must have a `LifeMark lifeMark()` accessor.
template <class T>
class SubscriberList {
public:
    // Appends `subscriber` unless it is already in the list.
    void Add(T* subscriber) {
        if (!subscriber || Contains(subscriber)) return;
        entries_.push_back({subscriber, subscriber->lifeMark().Watch(), true});
    }

    void Remove(T* subscriber) {
        for (auto& e : entries_) {
            if (e.subscriber == subscriber && e.listed) Unlist(e);
        }
        Compact();
    }

    void Clear() {
        for (auto& e : entries_) Unlist(e);
        Compact();
    }

    bool Contains(const T* subscriber) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.listed && *e.alive && e.subscriber == subscriber;
        });
    }

    // Live subscribers, in the order they were added.
    size_t Count() const {
        return std::count_if(entries_.begin(), entries_.end(),
                             [](const Entry& e) { return e.listed && *e.alive; });
    }

    // Calls `visit(subscriber)` on each subscriber present when the walk began,
    // oldest first (or newest first). A subscriber for which `isGone` answers
    // true is removed instead of visited.
    template <class Visit, class IsGone>
    void Walk(bool newestFirst, Visit&& visit, IsGone&& isGone) {
        size_t count = entries_.size();
        ++walking_;
        for (size_t step = 0; step < count; ++step) {
            size_t i = newestFirst ? count - 1 - step : step;
            // Entries only move while no walk runs, so index i still names
            // the same subscriber; re-read it because visits may append.
            Entry& e = entries_[i];
            if (!e.listed) continue;
            if (!*e.alive || isGone(*e.subscriber)) {
                Unlist(e);
                continue;
            }
            T* subscriber = e.subscriber;
            visit(*subscriber);
        }
        --walking_;
        Compact();
    }

private:
    struct Entry {
        T* subscriber;
        std::shared_ptr<const bool> alive;
        bool listed;
    };

    void Unlist(Entry& e) { e.listed = false; }

    void Compact() {
        if (walking_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.listed || !*e.alive; });
    }

    std::vector<Entry> entries_;
    int walking_ = 0;
};
