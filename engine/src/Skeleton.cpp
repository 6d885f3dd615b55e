#include "engine/Skeleton.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
const std::string kNone;
// A step never plays more passes than this (a tiny clip on a long frame).
constexpr int kMaxPassesPerStep = 16;
// Frame steps add up with rounding errors; this close to a time counts as there.
constexpr float kEpsilon = 1e-4f;
}  // namespace

void SkeletonAnimation::AddClip(SkeletonClip clip) {
    if (Find(clip.name) >= 0) {
        log::Warning(Cat("skeleton on '", name(), "' already has a clip '", clip.name, "'"));
        return;
    }
    if (clip.duration < 0) clip.duration = 0;
    clips_.push_back(std::move(clip));
}

int SkeletonAnimation::Find(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SkeletonAnimation::SetAnimation(const std::string& clip, bool loop, float speed) {
    int index = Find(clip);
    if (index < 0) {
        log::Warning(Cat("skeleton on '", name(), "' has no clip '", clip, "'"));
        return false;
    }
    queue_.clear();
    Start({index, loop, speed, 0});
    return true;
}

bool SkeletonAnimation::AddAnimation(const std::string& clip, bool loop, float delay, float speed) {
    int index = Find(clip);
    if (index < 0) {
        log::Warning(Cat("skeleton on '", name(), "' has no clip '", clip, "' to queue"));
        return false;
    }
    if (current_.clip < 0 && queue_.empty()) playedTime_ = 0;  // the idle wait starts now
    queue_.push_back({index, loop, speed, delay < 0 ? 0 : delay});
    return true;
}

const std::string& SkeletonAnimation::CurrentAnimation() const {
    return current_.clip >= 0 ? clips_[current_.clip].name : kNone;
}

void SkeletonAnimation::Start(const Entry& entry) {
    current_ = entry;
    clipTime_ = 0;
    playedTime_ = 0;
    held_ = false;
    ++serial_;
    std::string clip = clips_[entry.clip].name;  // a copy: listeners may start another
    started.Invoke(clip);
}

void SkeletonAnimation::Update() {
    float step = timeScale *
                 static_cast<float>(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (step <= 0) return;
    if (current_.clip >= 0) {
        float amount = step * current_.speed;
        playedTime_ += amount;
        if (!Advance(amount)) return;
    } else {
        playedTime_ += step;
    }
    // The next clip starts once the one before has played a pass and the delay
    // (in track seconds; the played time runs at the clip's speed).
    if (!queue_.empty()) {
        float wait = queue_.front().delay;
        if (current_.clip >= 0) wait = clips_[current_.clip].duration + wait * current_.speed;
        if (playedTime_ + kEpsilon >= wait) {
            Entry next = queue_.front();
            queue_.pop_front();
            Start(next);
        }
    }
    if (current_.clip >= 0 && clips_[current_.clip].pose) clips_[current_.clip].pose(clipTime_);
}

bool SkeletonAnimation::Advance(float amount) {
    unsigned serial = serial_;
    // By index: a listener may add clips.
    int index = current_.clip;
    for (int pass = 0; pass < kMaxPassesPerStep && !held_; ++pass) {
        float end = clips_[index].duration;
        float from = clipTime_;
        if (from + amount + kEpsilon < end) {
            clipTime_ += amount;
            return FireEvents(from, clipTime_, false);
        }
        amount -= end - from;
        if (amount < kEpsilon) amount = 0;
        clipTime_ = end;
        if (!FireEvents(from, end, true)) return false;
        std::string clip = clips_[index].name;
        completed.Invoke(clip);
        if (serial != serial_) return false;
        if (!current_.loop) {
            held_ = true;
        } else {
            clipTime_ = 0;
            if (end <= 0) break;  // a clip of no length completes once a step
        }
    }
    return true;
}

// Fires the events from `from` (included) to `to` (included at the end of a
// pass); false when a listener started another clip.
bool SkeletonAnimation::FireEvents(float from, float to, bool throughEnd) {
    unsigned serial = serial_;
    int index = current_.clip;
    for (size_t i = 0; i < clips_[index].events.size(); ++i) {
        const SkeletonEvent& e = clips_[index].events[i];
        if (e.time < from || e.time > to || (e.time == to && !throughEnd)) continue;
        std::string clip = clips_[index].name, event = e.name;
        eventFired.Invoke(clip, event);
        if (serial != serial_) return false;
    }
    return true;
}

}  // namespace engine
