/*
 * Moves transforms and caller-supplied numbers toward target values over time, singly or on the
 * timeline of a sequence. A handle holds a slot and a generation, which Resolve turns into a live
 * record, so calls on an ended tween do nothing. Update adds the frame's time to the top-level
 * tweens and passes it to Goto, which captures the start, picks the loop and applies the value;
 * for a sequence it goes through ApplyChildren, which calls Goto again for the children. Killing
 * during an update only marks records, and Collect frees them afterwards.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Frame steps add up with rounding errors; a tween this close to its end is done.
constexpr double kEndEpsilon = 1e-6;

// A new property needs a case in both CaptureStart, which reads the starting value, and
// ApplyValue, which writes the current one.
enum class Property : uint8_t {
    None,  // a sequence
    LocalPosition,
    Position,
    LocalScale,
    LocalRotation,
    Rotation,
    PunchScale,
    Float,
    Alpha,
    Int,
};

// The offset of a punch at progress p, as a fraction of the punch: `swings`
// full swings that fade out linearly, reaching the whole punch at the first.
float PunchWave(float p, int swings, float elasticity) {
    if (p <= 0 || p >= 1) return 0;
    float n = static_cast<float>(std::max(1, swings));
    // The sine first peaks a quarter of the way through a swing. With 10 swings that is p = 0.025,
    // where the envelope is still 1; at the next trough, p = 0.075, it has dropped to 0.925 /
    // 0.975, about 0.95.
    float firstPeak = 1 / (4 * n);
    float envelope = std::min(1.0f, (1 - p) / (1 - firstPeak));
    float wave = std::sin(2 * std::numbers::pi_v<float> * n * p);
    // Elasticity scales only the swings against the punch: 0 removes them and 1 keeps them whole.
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * envelope;
}

// Whether a timeline at `at` has reached `point`, forgiving the rounding.
bool Reached(double at, double point) {
    return at + kEndEpsilon >= point;
}

// Whether an object is still there and not on its way out.
struct Watch {
    const Object* object = nullptr;
    std::shared_ptr<const bool> life;

    void Set(const Object* o) {
        object = o;
        life = o ? o->LifeToken() : nullptr;
    }
    // The life token is read before the object, so a pointer whose token has turned false is not
    // followed. A watch on nothing is never gone, which lets tweens without a target or owner run.
    bool Gone() const { return object && (!*life || object->IsDestroying()); }
};

}  // namespace

struct TweenManager::Impl {
    // A child of a sequence: a tween or a callback at a time on its timeline.
    struct Child {
        double at = 0;
        uint32_t slot = 0;
        uint32_t generation = 0;
        double length = 0;         // the tween's whole length, delay and loops included
        // Real positions are clamped to 0 or more, so -1 differs from all of them and makes the
        // first application happen even at 0.
        double lastPosition = -1;  // what was last applied (-1: nothing yet)
        std::function<void()> callback;
        // Keeps a callback from running again on later frames; it is cleared when the timeline is
        // back before the callback's time or a new forward loop begins.
        bool fired = false;
    };

    struct Data {
        uint32_t slot = 0;
        // Starts at 1, so a reference left at generation 0, as in a callback child, does not match
        // a fresh record.
        uint32_t generation = 1;
        bool alive = false;
        // Set once a tween belongs to a sequence, which then drives it instead of Update.
        bool nested = false;
        Property property = Property::None;

        double duration = 0;
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        // Update passes over a tween in the frame it was made, which leaves the caller the rest of
        // that frame to configure it or fill a sequence.
        uint64_t createdFrame = 0;

        double elapsed = 0;   // top level: seconds run, delay included
        double position = 0;  // the last position applied
        bool started = false;
        bool completed = false;
        int lastLoop = 0;

        Watch target;
        Watch owner;
        GameObject* object = nullptr;  // a transform tween's target
        Vec2 from, to;
        int vibrato = 10;
        float elasticity = 1;
        std::function<float()> getFloat;
        std::function<void(float)> setFloat;
        std::function<int()> getInt;
        std::function<void(int)> setInt;
        std::function<void()> onStart, onUpdate, onComplete;

        std::vector<Child> children;
        // Where the latest child or interval starts; Join places its tween here.
        double lastAddedAt = 0;

        bool isSequence() const { return property == Property::None; }
        double LoopLength() const { return duration; }
        // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7 seconds. An
        // endless tween has infinite length, so Goto never takes it to be complete.
        double FullLength() const {
            if (loops < 0) return std::numeric_limits<double>::infinity();
            return delay + duration * loops;
        }
    };

    std::deque<Data> slots;  // a deque: records stay in place while callbacks add tweens
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;  // top-level tweens, in the order they were made
    std::vector<uint32_t> dead;    // killed, freed after the current update
    uint64_t frame = 0;
    int updating = 0;

    // The way from a stored slot and generation to a record. It gives null once the tween was
    // killed, even if the slot has been reused since, because MarkDead raises the generation.
    Data* Find(uint32_t slot, uint32_t generation) {
        if (slot >= slots.size()) return nullptr;
        Data& d = slots[slot];
        return d.alive && d.generation == generation ? &d : nullptr;
    }

    uint32_t Allocate(Property property) {
        uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        Data& d = slots[slot];
        d.slot = slot;
        d.alive = true;
        d.property = property;
        d.createdFrame = frame;
        // PunchWave shapes the motion itself; the default ease would bend its progress and shift
        // the swings.
        if (property == Property::PunchScale) d.ease = Ease::Linear;
        return slot;
    }

    // Clears a killed record for reuse; its children's vector keeps its memory.
    void Release(uint32_t slot) {
        Data& d = slots[slot];
        std::vector<Child> children = std::move(d.children);
        children.clear();
        // The raised generation must survive the reset, or old handles would match the next tween
        // in this slot.
        uint32_t generation = d.generation;
        d = Data{};
        d.generation = generation;
        d.children = std::move(children);
        freeSlots.push_back(slot);
    }

    // Outside an update this clears the record at once, so the caller must not rely on its
    // contents afterwards. During an update the record stays, which keeps a callback that kills
    // its own tween from being destroyed while it runs. No onComplete is called.
    void Kill(Data& d) {
        MarkDead(d);
        if (updating == 0) Collect();
    }

    // Kills a tween and everything in it; the records are freed by Collect.
    void MarkDead(Data& d) {
        if (!d.alive) return;
        d.alive = false;
        ++d.generation;
        dead.push_back(d.slot);
        for (Child& c : d.children) {
            // Callback children have no record; their slot stays at its default of 0 and must not
            // be looked up.
            if (Data* child = c.callback ? nullptr : Find(c.slot, c.generation)) MarkDead(*child);
        }
    }

    // Drops killed and nested tweens from the top-level list and frees the
    // killed records.
    void Collect() {
        // Dead slots have to leave the list before Allocate can hand them out again, or a reused
        // slot would be listed twice and advance twice per frame.
        std::erase_if(active, [&](uint32_t s) { return !slots[s].alive || slots[s].nested; });
        for (uint32_t s : dead) Release(s);
        dead.clear();
    }

    bool Reachable(const Data& d) const { return !d.owner.Gone() && !d.target.Gone(); }

    // Whether `d` or a tween inside it matches.
    template <class Pred>
    bool Holds(const Data& d, Pred& pred) {
        if (pred(d)) return true;
        for (const Child& c : d.children) {
            const Data* child = c.callback ? nullptr : Find(c.slot, c.generation);
            if (child && Holds(*child, pred)) return true;
        }
        return false;
    }

    template <class Pred>
    int KillWhere(Pred pred) {
        int killed = 0;
        // A copy: killing outside an update collects at once.
        std::vector<uint32_t> top = active;
        // Puts off freeing until the loop is done, so the slots in the copied list still hold the
        // same records.
        ++updating;
        for (uint32_t s : top) {
            Data& d = slots[s];
            if (d.alive && !d.nested && Holds(d, pred)) {
                Kill(d);
                ++killed;
            }
        }
        --updating;
        if (updating == 0) Collect();
        return killed;
    }

    // Runs when the delay is over rather than when the tween is made, so the motion begins from
    // whatever value the property has by then. Single numbers travel in x.
    void CaptureStart(Data& d) {
        GameObject* go = d.object;
        switch (d.property) {
            case Property::None:
                break;
            case Property::LocalPosition:
                d.from = go->transform().localPosition;
                break;
            case Property::Position:
                d.from = go->transform().Position();
                break;
            case Property::LocalScale:
            case Property::PunchScale:
                d.from = go->transform().localScale;
                break;
            case Property::LocalRotation:
                d.from = {go->transform().localRotation, 0};
                break;
            case Property::Rotation:
                d.from = {go->transform().Rotation(), 0};
                break;
            case Property::Float:
            case Property::Alpha:
                d.from = {d.getFloat(), 0};
                break;
            case Property::Int:
                d.from = {static_cast<float>(d.getInt()), 0};
                break;
        }
    }

    // Sets a property tween's value at `at` seconds into a loop.
    void ApplyValue(Data& d, double at) {
        // A tween of zero duration goes straight to its end value, which also avoids dividing by
        // zero.
        float p = d.duration > 0 ? static_cast<float>(at / d.duration) : 1.0f;
        float e = Evaluate(d.ease, p);
        Vec2 value = Vec2::Lerp(d.from, d.to, e);
        GameObject* go = d.object;
        switch (d.property) {
            case Property::None:
                break;
            case Property::LocalPosition:
                go->transform().localPosition = value;
                break;
            case Property::Position:
                go->transform().SetPosition(value);
                break;
            case Property::LocalScale:
                go->transform().localScale = value;
                break;
            case Property::LocalRotation:
                go->transform().localRotation = value.x;
                break;
            case Property::Rotation: {
                Transform& t = go->transform();
                // Adds the missing world rotation to the local one. Under a parent at 30 with
                // local 10, a value of 100 adds 60, so local becomes 70 and the world rotation
                // 100.
                t.localRotation += value.x - t.Rotation();
                break;
            }
            case Property::PunchScale:
                // Here `to` is an offset, not a destination. PunchWave returns 0 at full progress,
                // so the scale ends exactly where it started.
                go->transform().localScale = d.from + d.to * PunchWave(e, d.vibrato, d.elasticity);
                break;
            case Property::Float:
                d.setFloat(value.x);
                break;
            case Property::Alpha:
                // Clamped on each step, because the captured start comes straight from the getter
                // and is not limited to 0 through 1.
                d.setFloat(std::clamp(value.x, 0.0f, 1.0f));
                break;
            case Property::Int:
                // Rounds to the nearest integer; a plain cast would show 2.6 as 2 and reach the
                // final value only at the very end.
                d.setInt(static_cast<int>(std::lround(value.x)));
                break;
        }
    }

    // Plays a sequence's children to `at` seconds into a loop. Returns false
    // when the sequence died on the way.
    bool ApplyChildren(Data& seq, double at, bool forward) {
        size_t n = seq.children.size();
        for (size_t k = 0; k < n; ++k) {
            // Going backward visits children in reverse, so where two of them drive the same
            // property, the one added first has the last word on a rewind.
            Child& c = seq.children[forward ? k : n - 1 - k];
            if (c.callback) {
                if (!Reached(at, c.at)) {
                    // Played back to before its time, the callback is armed again. Backward play
                    // itself never runs callbacks.
                    c.fired = false;
                } else if (forward && !c.fired) {
                    c.fired = true;
                    c.callback();
                    if (!seq.alive) return false;
                }
                continue;
            }
            Data* child = Find(c.slot, c.generation);
            // A child killed earlier through its own handle is left out, and the rest of the
            // sequence plays on.
            if (!child) continue;
            // A child that has started is still visited after the timeline moves back before it,
            // so that it returns to its starting value.
            if (!Reached(at, c.at) && !child->started) continue;
            // The child's own time, held within its length: at 3 seconds, a child placed at 1 with
            // length 1.5 gets 1.5.
            double local = std::clamp(at - c.at, 0.0, c.length);
            // A finished child rests at the same position, so its setter and onUpdate are not
            // called on each later frame.
            if (local == c.lastPosition) continue;
            c.lastPosition = local;
            if (!Reachable(*child)) {
                Kill(seq);  // a sequence dies with any of its targets
                return false;
            }
            if (!Goto(*child, local)) {
                // A child that dies while it is being played ends the sequence too. The sequence
                // may already be dead, for instance when the child's callback killed it.
                if (seq.alive) Kill(seq);
                return false;
            }
            if (!seq.alive) return false;
        }
        return true;
    }

    // Moves a tween to `position` seconds from its making (delay included) and
    // applies it. Returns false when it died on the way.
    bool Goto(Data& d, double position) {
        double full = d.FullLength();
        // Snapping to the exact end makes the last applied value the true end value despite
        // rounding.
        if (Reached(position, full)) position = full;
        // Must be compared before the stored position is overwritten below.
        bool forward = position >= d.position;
        d.position = position;
        if (!Reached(position, d.delay)) {
            if (!d.started) return true;
            position = d.delay;  // played back into its delay (inside a sequence)
        }
        if (!d.started) {
            d.started = true;
            CaptureStart(d);
            if (d.onStart) {
                d.onStart();
                // A callback may kill its own tween, so `alive` is checked after each one before
                // the record is used further.
                if (!d.alive) return false;
            }
        }

        double length = d.LoopLength();
        double t = std::max(0.0, position - d.delay);
        int loop = 0;
        // These defaults serve the end position and zero-length loops: the last loop, fully
        // played. Without them a finished tween would compute a loop one past its last and show
        // the start of it.
        double local = length;
        if (length > 0 && position < full) {
            // With delay 1 and duration 2, position 4.5 gives t = 3.5, loop 1 and local 1.5. The
            // epsilon makes t = 1.9999999 count as loop 1, and the max below then keeps local from
            // going negative.
            loop = static_cast<int>(std::floor((t + kEndEpsilon) / length));
            local = std::max(0.0, t - loop * length);
        } else if (d.loops > 0) {
            loop = d.loops - 1;
        }
        bool yoyo = d.loopType == LoopType::Yoyo;
        // Odd loops of a yoyo run back: with length 2, local 1.5 in loop 1 is applied at 0.5. Two
        // yoyo loops thus end at the starting value.
        bool backward = yoyo && loop % 2 == 1;
        double at = backward ? length - local : local;

        if (d.isSequence()) {
            if (loop != d.lastLoop) {
                // Finish the loop being left, rewind for a restart, and let a
                // forward loop run its callbacks again.
                bool leftBackward = yoyo && d.lastLoop % 2 == 1;
                // Without this, a step across the boundary would skip whatever lay between the
                // last frame and the loop's end. It is done once, for the loop last played,
                // however many loops the step spans.
                if (!ApplyChildren(d, leftBackward ? 0 : length, !leftBackward)) return false;
                if (!yoyo && !ApplyChildren(d, 0, false)) return false;
                if (!backward) {
                    // Rewinding alone is not enough: a callback at time 0 always counts as
                    // reached, so its flag would stay set and it would run in the first loop only.
                    for (Child& c : d.children) c.fired = false;
                }
                d.lastLoop = loop;
            }
            if (!ApplyChildren(d, at, !backward)) return false;
        } else {
            ApplyValue(d, at);
        }
        if (d.onUpdate) {
            d.onUpdate();
            if (!d.alive) return false;
        }

        if (position < full) {
            // Lets a child that its sequence has rewound complete again, and call onComplete
            // again, in the next loop.
            d.completed = false;
        } else if (forward && !d.completed) {
            // Set before the callback runs. Only Update kills a completed tween, and only at top
            // level; a child stays alive so its sequence can play it back or repeat it.
            d.completed = true;
            if (d.onComplete) d.onComplete();
        }
        return d.alive;
    }

    static Data* Resolve(const Tween& t) {
        // A handle without a manager, like the one returned for a tween that could not be made,
        // resolves to nothing.
        return t.manager_ ? t.manager_->impl_->Find(t.slot_, t.generation_) : nullptr;
    }

    Tween Handle(uint32_t slot) { return Tween(owner, slot, slots[slot].generation); }

    Tween MakeTransformTween(Transform& transform, Property property, Vec2 to, double seconds) {
        uint32_t slot = Allocate(property);
        Data& d = slots[slot];
        d.object = &transform.gameObject();
        // The game object is watched, not the transform, so KillTarget finds these tweens by their
        // game object.
        d.target.Set(d.object);
        d.to = to;
        d.duration = std::max(0.0, seconds);
        active.push_back(slot);
        return Handle(slot);
    }

    Tween MakeFloatTween(const Object* target, Property property, std::function<float()> get,
                         std::function<void(float)> set, float to, double seconds) {
        // Checked before a slot is taken, so a refused call leaves no record behind.
        if (!get || !set) {
            log::Error("a value tween needs both a getter and a setter");
            return {};
        }
        Tween tween = MakeValueTween(target, property, seconds);
        Data& d = slots[tween.slot_];
        d.getFloat = std::move(get);
        d.setFloat = std::move(set);
        d.to = {to, 0};
        return tween;
    }

    // The target may be null; such a tween is tied to nothing and ends by completing, by being
    // killed or with its owner.
    Tween MakeValueTween(const Object* target, Property property, double seconds) {
        uint32_t slot = Allocate(property);
        Data& d = slots[slot];
        d.target.Set(target);
        d.duration = std::max(0.0, seconds);
        active.push_back(slot);
        return Handle(slot);
    }

    // A sequence's timeline is fixed once it runs (its callbacks run from it).
    bool CanGrow(const Data& seq) const {
        // Elapsed time counts as well as `started`, because a sequence waiting out its delay is
        // already running.
        if (!seq.started && seq.elapsed == 0) return true;
        log::Warning("a sequence that already runs cannot take more");
        return false;
    }

    // Adds a tween to a sequence at `at`. Only a tween of this manager that
    // has not run yet and belongs to no sequence can join.
    void AddChild(Data& seq, double at, const Tween& tween) {
        // Checked before the child is touched; otherwise a refused child would be marked nested
        // and never be driven by anything.
        if (!CanGrow(seq)) return;
        Data* child = tween.manager_ == owner ? Find(tween.slot_, tween.generation_) : nullptr;
        if (!child) {
            log::Warning("a sequence was given a tween that is not running");
            return;
        }
        // Elapsed time above 0 also catches a tween that is still in its delay.
        if (child == &seq || child->nested || child->started || child->elapsed > 0) {
            log::Warning("a tween that already runs or belongs to a sequence cannot join one");
            return;
        }
        if (child->loops < 0) {
            log::Warning("a tween that loops forever plays its loop once inside a sequence");
            // An infinite length would make the sequence's own duration infinite and leave no
            // place to append after it.
            child->loops = 1;
        }
        // The child may stay in the top-level list until the next Collect, which is why users of
        // that list test `nested`.
        child->nested = true;
        Child c;
        c.at = std::max(0.0, at);
        c.slot = tween.slot_;
        c.generation = tween.generation_;
        // Measured at this moment and not again, so the child's delay and loops have to be set
        // before it is added.
        c.length = child->FullLength();
        AddToTimeline(seq, std::move(c));
    }

    void AddToTimeline(Data& seq, Child c) {
        if (!CanGrow(seq)) return;
        seq.lastAddedAt = c.at;
        // The timeline grows only when the child ends later: length 1 inserted at 3 stretches a
        // 2-second sequence to 4, but inserted at 0 it changes nothing.
        seq.duration = std::max(seq.duration, c.at + c.length);
        seq.children.push_back(std::move(c));
    }

    TweenManager* owner = nullptr;
};

// --- Tween ---

bool Tween::IsActive() const {
    return TweenManager::Impl::Resolve(*this) != nullptr;
}

// The length of one loop, without delay or repeats; 0 for an inactive tween.
double Tween::Duration() const {
    auto* d = TweenManager::Impl::Resolve(*this);
    return d ? d->LoopLength() : 0;
}

// The settings below change a running tween and do nothing on an inactive one.
Tween& Tween::SetEase(Ease ease) {
    // Has no visible effect on a sequence, whose children are placed by plain time.
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = TweenManager::Impl::Resolve(*this)) {
        // Any negative count means endless, and 0 becomes 1.
        d->loops = loops < 0 ? -1 : std::max(1, loops);
        d->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    // Matters only at top level; children take their time from the sequence.
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetOwner(const Component* owner) {
    // When the owner goes away, the tween is killed at its next turn without calling onComplete.
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->owner.Set(owner);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* d = TweenManager::Impl::Resolve(*this)) d->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (auto* d = TweenManager::Impl::Resolve(*this)) manager_->impl_->Kill(*d);
}

// --- Sequence ---

Sequence& Sequence::Append(Tween tween) {
    if (auto* d = TweenManager::Impl::Resolve(*this))
        manager_->impl_->AddChild(*d, d->duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* d = TweenManager::Impl::Resolve(*this))
        manager_->impl_->AddChild(*d, d->lastAddedAt, tween);
    return *this;
}

Sequence& Sequence::Insert(double seconds, Tween tween) {
    if (auto* d = TweenManager::Impl::Resolve(*this)) manager_->impl_->AddChild(*d, seconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    auto* d = TweenManager::Impl::Resolve(*this);
    if (d && manager_->impl_->CanGrow(*d)) {
        // Join then starts together with the pause, and Append after it: an interval of 1 on a
        // 2-second sequence puts them at 2 and 3.
        d->lastAddedAt = d->duration;
        d->duration += std::max(0.0, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* d = TweenManager::Impl::Resolve(*this))
        InsertCallback(d->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> callback) {
    auto* d = TweenManager::Impl::Resolve(*this);
    // An empty function is ignored here, since ApplyChildren tells callbacks from tweens by
    // whether the function is set.
    if (d && callback) {
        TweenManager::Impl::Child c;
        c.at = std::max(0.0, seconds);
        c.callback = std::move(callback);
        manager_->impl_->AddToTimeline(*d, std::move(c));
    }
    return *this;
}

// --- TweenManager ---

TweenManager::TweenManager() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
}

TweenManager::~TweenManager() = default;

Tween TweenManager::MoveLocal(Transform& transform, Vec2 to, double seconds) {
    return impl_->MakeTransformTween(transform, Property::LocalPosition, to, seconds);
}

Tween TweenManager::Move(Transform& transform, Vec2 worldTo, double seconds) {
    return impl_->MakeTransformTween(transform, Property::Position, worldTo, seconds);
}

Tween TweenManager::Scale(Transform& transform, Vec2 to, double seconds) {
    return impl_->MakeTransformTween(transform, Property::LocalScale, to, seconds);
}

Tween TweenManager::Scale(Transform& transform, float to, double seconds) {
    return Scale(transform, Vec2{to, to}, seconds);
}

Tween TweenManager::RotateLocal(Transform& transform, float degrees, double seconds) {
    return impl_->MakeTransformTween(transform, Property::LocalRotation, {degrees, 0}, seconds);
}

Tween TweenManager::Rotate(Transform& transform, float worldDegrees, double seconds) {
    return impl_->MakeTransformTween(transform, Property::Rotation, {worldDegrees, 0}, seconds);
}

Tween TweenManager::PunchScale(Transform& transform, Vec2 punch, double seconds, int vibrato,
                               float elasticity) {
    Tween tween = impl_->MakeTransformTween(transform, Property::PunchScale, punch, seconds);
    // The slot can be indexed without a check because the tween was made just above.
    Impl::Data& d = impl_->slots[tween.slot_];
    d.vibrato = vibrato;
    d.elasticity = elasticity;
    return tween;
}

Tween TweenManager::To(const Object* target, std::function<float()> get,
                       std::function<void(float)> set, float to, double seconds) {
    return impl_->MakeFloatTween(target, Property::Float, std::move(get), std::move(set), to,
                                 seconds);
}

Tween TweenManager::Fade(const Object* target, std::function<float()> getAlpha,
                         std::function<void(float)> setAlpha, float to, double seconds) {
    return impl_->MakeFloatTween(target, Property::Alpha, std::move(getAlpha), std::move(setAlpha),
                                 std::clamp(to, 0.0f, 1.0f), seconds);
}

Tween TweenManager::ToInt(const Object* target, std::function<int()> get,
                          std::function<void(int)> set, int to, double seconds) {
    if (!get || !set) {
        log::Error("an integer tween needs both a getter and a setter");
        return {};
    }
    Tween tween = impl_->MakeValueTween(target, Property::Int, seconds);
    Impl::Data& d = impl_->slots[tween.slot_];
    d.getInt = std::move(get);
    d.setInt = std::move(set);
    d.to = {static_cast<float>(to), 0};
    return tween;
}

Sequence TweenManager::NewSequence() {
    // It begins with zero length and no target. Left empty, it completes on its first turn in
    // Update, so children should be added in the frame that makes it.
    Tween tween = impl_->MakeValueTween(nullptr, Property::None, 0);
    return Sequence(this, tween.slot_, tween.generation_);
}

// Sequences holding a matching tween are killed whole. A null target kills nothing; otherwise it
// would match tweens made without one.
int TweenManager::KillTarget(const Object* target) {
    if (!target) return 0;
    return impl_->KillWhere([target](const Impl::Data& d) { return d.target.object == target; });
}

int TweenManager::KillOwner(const Component* owner) {
    if (!owner) return 0;
    return impl_->KillWhere([owner](const Impl::Data& d) { return d.owner.object == owner; });
}

int TweenManager::KillAll() {
    return impl_->KillWhere([](const Impl::Data&) { return true; });
}

// A sequence counts as one. The list can still hold killed or nested entries during an update, so
// its size would be too large.
size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (uint32_t s : impl_->active) {
        const Impl::Data& d = impl_->slots[s];
        n += d.alive && !d.nested;
    }
    return n;
}

// Call it with a new number before Update. A tween made after BeginFrame(7) is passed over by that
// frame's Update and first moves in frame 8.
void TweenManager::BeginFrame(uint64_t frame) {
    impl_->frame = frame;
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    Impl& m = *impl_;
    ++m.updating;
    // Tweens made by the callbacks below join the list and run from the next frame.
    size_t count = m.active.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh each time, because a callback that makes a tween can reallocate the list.
        // Entries do not shift meanwhile, since kills inside the loop are only marked.
        Impl::Data& d = m.slots[m.active[i]];
        if (!d.alive || d.nested || d.createdFrame == m.frame) continue;
        // Tested before Goto, which reads and writes through the target.
        if (!m.Reachable(d)) {
            m.Kill(d);
            continue;
        }
        d.elapsed += d.unscaled ? unscaledDeltaTime : deltaTime;
        // Goto has already applied the end value and called onComplete by the time the tween is
        // killed; a false result means that it died on the way.
        if (m.Goto(d, d.elapsed) && d.completed) m.Kill(d);
    }
    --m.updating;
    m.Collect();
}

}  // namespace engine
