#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

struct SkeletonEvent {
    std::string name;
    float time = 0;  // seconds into the clip
};

// A named animation of a skeleton: how long one pass lasts, the events on its
// timeline, and an optional pose function that moves the skeleton's parts to
// the clip's time (seconds into the current pass).
struct SkeletonClip {
    std::string name;
    float duration = 1;
    std::vector<SkeletonEvent> events;
    std::function<void(float time)> pose;
};

// Stands in for a skeletal animation runtime: one track that plays a clip,
// with a queue of clips to follow. It advances on game time (real frame time
// when unscaled) times `timeScale` while its component is enabled, fires the
// clip's events as it passes them, reports every completed pass and poses the
// skeleton after each step.
class SkeletonAnimation : public Component {
public:
    float timeScale = 1;  // 0 pauses every clip
    bool unscaledTime = false;

    void AddClip(SkeletonClip clip);
    void SetSkin(std::string skin) { skin_ = std::move(skin); }
    const std::string& skin() const { return skin_; }

    // Plays `clip` from its start at once, at `speed` times the track's
    // speed, and empties the queue. An unknown clip is logged and ignored.
    bool SetAnimation(const std::string& clip, bool loop, float speed = 1);
    // Queues `clip` to start `delay` seconds after the clip before it has
    // played one pass (after `delay` seconds from now on an idle track).
    bool AddAnimation(const std::string& clip, bool loop, float delay, float speed = 1);

    // The playing clip's name ("" when idle) and seconds into its pass.
    const std::string& CurrentAnimation() const;
    float TrackTime() const { return clipTime_; }
    size_t QueuedCount() const { return queue_.size(); }

    Event<const std::string&> started;                         // clip
    Event<const std::string&> completed;                       // clip, after every pass
    Event<const std::string&, const std::string&> eventFired;  // clip, event

protected:
    void Update() override;

private:
    struct Entry {
        int clip = -1;
        bool loop = false;
        float speed = 1;
        float delay = 0;
    };

    int Find(const std::string& name) const;
    void Start(const Entry& entry);
    // Plays the current clip on by `amount` seconds; false when a listener
    // replaced the clip on the way.
    bool Advance(float amount);
    bool FireEvents(float from, float to, bool throughEnd);

    std::vector<SkeletonClip> clips_;
    std::string skin_;
    Entry current_;
    std::deque<Entry> queue_;
    float clipTime_ = 0;
    float playedTime_ = 0;  // seconds the current clip (or the idle track) has run
    bool held_ = false;     // a clip that does not loop has ended
    unsigned serial_ = 0;   // counts clip starts, so a step sees a listener's change
};

}  // namespace engine
