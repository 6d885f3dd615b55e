#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace engine {

class Component;
class Object;
class Transform;
class TweenManager;

enum class LoopType {
    Restart,  // every loop runs from the start value again
    Yoyo,     // every other loop runs backwards
};

// A handle to a tween or sequence of a TweenManager. Copies refer to the same
// tween. A tween that completed or was killed is inactive: its handle's calls
// do nothing.
//
// A tween runs from the frame after the one it was made in, on game time (it
// stands still at time scale 0) unless made unscaled. Its start value is read
// when it starts, after its delay. It is killed without completing when its
// owner component or its target object is destroyed, so it never touches a
// destroyed object. Set a tween up before it first runs, and before adding it
// to a sequence.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Seconds of one loop (the whole timeline for a sequence); 0 when inactive.
    double Duration() const;

    Tween& SetEase(Ease ease);  // default OutQuad (Linear for punches)
    Tween& SetDelay(double seconds);
    // `loops` -1 repeats forever. The delay comes once, before the first loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real frame time, also at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The tween dies with `owner`.
    Tween& SetOwner(const Component* owner);
    // OnStart: once, when the delay is over. OnUpdate: after every step.
    // OnComplete: when the last loop ends (not when killed). A callback may
    // make and kill tweens, but must not replace its own callback.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is, without completing it.
    void Kill();

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Tweens laid out on one timeline. A tween added to a sequence belongs to it:
// it runs when the sequence reaches it and dies with it. Callbacks in a
// sequence run when it passes them forwards. A frame that spans whole loops
// of a short sequence plays the loop it leaves and the loop it enters. The
// timeline is fixed once the sequence runs.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(Tween tween);
    // At the same time as the last thing added.
    Sequence& Join(Tween tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(double seconds, Tween tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double seconds, std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

// Makes, runs and kills tweens. The application owns one and updates it every
// frame after the components' Update and routines; engine::Tweens() reaches
// it. Tween records are pooled, so running tweens allocate nothing per frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Transform tweens; the target is the transform's object.
    Tween MoveLocal(Transform& transform, Vec2 to, double seconds);
    Tween Move(Transform& transform, Vec2 worldTo, double seconds);
    Tween Scale(Transform& transform, Vec2 to, double seconds);
    Tween Scale(Transform& transform, float to, double seconds);
    // Degrees, counter-clockwise, interpolated as numbers: 0 to 360 turns once.
    Tween RotateLocal(Transform& transform, float degrees, double seconds);
    Tween Rotate(Transform& transform, float worldDegrees, double seconds);
    // Shakes the scale by up to `punch` and back: `vibrato` swings, the
    // swings back past the start scaled by `elasticity` (0 to 1).
    Tween PunchScale(Transform& transform, Vec2 punch, double seconds, int vibrato = 10,
                     float elasticity = 1);

    // Value tweens over a getter and setter of `target`. `target` may be null
    // when the accessors stay valid on their own (give the tween an owner).
    Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set,
             float to, double seconds);
    Tween ToInt(const Object* target, std::function<int()> get, std::function<void(int)> set,
                int to, double seconds);
    // A float tween of an alpha, kept within [0, 1] whatever the ease.
    Tween Fade(const Object* target, std::function<float()> getAlpha,
               std::function<void(float)> setAlpha, float to, double seconds);

    Sequence NewSequence();

    // These kill every running tween or sequence that animates `target`, is
    // owned by `owner`, or holds such a tween; each returns how many died.
    int KillTarget(const Object* target);
    int KillOwner(const Component* owner);
    // Stops every running tween at once.
    int KillAll();

    // Running tweens and sequences, not counting the tweens inside sequences.
    size_t ActiveCount() const;

    // Called by the frame loop: the frame's number first, then the step.
    void BeginFrame(uint64_t frame);
    void Update(double deltaTime, double unscaledDeltaTime);

private:
    friend class Tween;
    friend class Sequence;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
