#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Input.h"

namespace engine {

// A finger on the screen (a mouse button held counts as one).
struct Finger {
    int id = 0;
    Vec2 startScreenPosition;
    Vec2 lastScreenPosition;  // at the start of this frame
    Vec2 screenPosition;
    double startTime = 0;
    bool down = false;  // touched down this frame
    bool up = false;    // lifted this frame (then gone the next)
    bool startedOverGui = false;
    bool tap = false;        // lifted this frame as a tap
    int tapCount = 0;        // 2 for a double tap, ...
    bool simulated = false;  // one of the two fingers a mouse wheel stands for
};

// Touch gestures over the raw pointers: fingers with their movement this
// frame, pinch scale, and taps counted in series. The mouse wheel pinches:
// each wheel step shows as two fingers spreading (zoom in) or closing for one
// frame, centred on the screen.
class Gestures {
public:
    static constexpr double kTapMaxSeconds = 0.3;
    static constexpr float kTapMaxMovement = 20;
    static constexpr double kMultiTapSeconds = 0.35;
    static constexpr float kWheelStep = 1.1f;

    static Gestures* Current();

    // Frame bookkeeping: lifted fingers go, positions become last positions.
    void BeginFrame();
    void Process(const PointerEvent& event, double now, bool overGui);

    // Fingers on the screen now (not those lifted this frame).
    std::vector<const Finger*> GetFingers(bool ignoreStartedOverGui = false) const;
    // How much the fingers spread this frame: their mean distance from their
    // centre now over the same at the frame's start (1 when fewer than two).
    static float PinchScale(const std::vector<const Finger*>& fingers);

    // Calls `listener` for every tap (not for those that began on the
    // interface when `ignoreStartedOverGui`). Returns an id for removal.
    int AddTapListener(std::function<void(const Finger&)> listener,
                       bool ignoreStartedOverGui = true);
    void RemoveTapListener(int id);

private:
    void Tap(Finger& finger, double now);
    void Wheel(float delta, double now);

    struct Listener {
        std::function<void(const Finger&)> fn;
        bool ignoreStartedOverGui;
    };
    struct LastTap {
        double time = -1;
        Vec2 position;
        int count = 0;
    };

    std::vector<Finger> fingers_;
    LastTap lastTap_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
};

// Picks the fingers a gesture listens to, as a touch package's finger filter
// does: every finger on the screen (leaving out those that began on the
// interface when `ignoreStartedOverGui`), or only the fingers handed to
// AddFinger, for as long as they stay on the screen.
class FingerFilter {
public:
    enum class Mode { AllFingers, ManuallyAddedFingers };

    Mode mode = Mode::AllFingers;
    bool ignoreStartedOverGui = true;

    void AddFinger(const Finger& finger);
    void RemoveFinger(const Finger& finger);
    void RemoveAllFingers() { added_.clear(); }
    // The fingers of this frame; lifted fingers leave the added ones.
    std::vector<const Finger*> UpdateAndGetFingers();

private:
    // A touch: its pointer and when it began (a pointer is reused by later touches).
    struct Touch {
        int id;
        double startTime;
        bool operator==(const Touch&) const = default;
    };
    static Touch TouchOf(const Finger& finger) { return {finger.id, finger.startTime}; }
    std::vector<Touch> added_;
};

}  // namespace engine
