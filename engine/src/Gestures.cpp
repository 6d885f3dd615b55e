/*
 * Turns pointer events into a list of fingers with positions, press and release flags and taps. A
 * frame starts with BeginFrame, which drops finished fingers and resets the per-frame state;
 * Process then applies the events, and readers use the list afterwards. A wheel step is added as
 * two simulated fingers moving apart or together, so code that reads pinches also handles the
 * wheel. Tap listeners are called from within Process when a finger is released.
 */
#include "engine/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/Presentation.h"
#include "engine/Screen.h"

namespace engine {
namespace {

constexpr int kWheelFingerIds[2] = {-1, -2};
constexpr float kWheelFingerSpread = 200;

}  // namespace

Gestures* Gestures::Current() {
    Presentation* presentation = Presentation::Current();
    return presentation ? &presentation->gestures() : nullptr;
}

void Gestures::BeginFrame() {
    // A released finger stays listed until here, so its final state can be read for the rest of
    // the frame in which it went up. Simulated ones also last a single frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.up || f.simulated; });
    for (auto& f : fingers_) {
        // Movement is measured against this position, so it must be saved before the new frame's
        // events arrive.
        f.lastScreenPosition = f.screenPosition;
        f.down = false;
        f.tap = false;
    }
}

void Gestures::Process(const PointerEvent& event, double now, bool overGui) {
    using Type = PointerEvent::Type;
    if (event.type == Type::Wheel) {
        Wheel(event.wheelDelta, now);
        return;
    }
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == event.pointerId && !f.up; });
    switch (event.type) {
        case Type::Down: {
            // A second press without a release ends the old finger, without counting it as a tap.
            if (it != fingers_.end()) it->up = true;
            Finger f;
            f.id = event.pointerId;
            f.startScreenPosition = f.lastScreenPosition = f.screenPosition = event.position;
            f.startTime = now;
            f.down = true;
            f.startedOverGui = overGui;
            fingers_.push_back(f);
            break;
        }
        case Type::Move:
            // lastScreenPosition is left alone, so several moves in one frame add up to one
            // movement.
            if (it != fingers_.end()) it->screenPosition = event.position;
            break;
        case Type::Up:
            if (it == fingers_.end()) break;
            // The release position has to be stored first, since Tap measures from it.
            it->screenPosition = event.position;
            it->up = true;
            Tap(*it, now);
            break;
        case Type::Wheel:
            break;
    }
}

// A tap is a short press that ends near where it began. Taps close enough in time and place to the
// previous one raise the count, so a double tap reports 1 and then 2; otherwise the count restarts
// at 1. The place may differ by twice the movement allowed within a single tap.
void Gestures::Tap(Finger& finger, double now) {
    bool quick = now - finger.startTime <= kTapMaxSeconds;
    bool still =
        Vec2::Distance(finger.screenPosition, finger.startScreenPosition) <= kTapMaxMovement;
    if (!quick || !still) return;
    bool series = now - lastTap_.time <= kMultiTapSeconds &&
                  Vec2::Distance(finger.screenPosition, lastTap_.position) <= kTapMaxMovement * 2;
    lastTap_.count = series ? lastTap_.count + 1 : 1;
    lastTap_.time = now;
    lastTap_.position = finger.screenPosition;
    finger.tap = true;
    finger.tapCount = lastTap_.count;
    // Iterates over a copy, so a listener may add or remove listeners while it runs. One removed
    // during the round is still called in that round.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) {
        if (listener.ignoreStartedOverGui && finger.startedOverGui) continue;
        listener.fn(finger);
    }
}

void Gestures::Wheel(float delta, double now) {
    if (delta == 0) return;
    // A power makes equal steps in opposite directions cancel out: the scales for delta 1 and -1
    // multiply to 1.
    float scale = std::pow(kWheelStep, delta);
    Vec2 center = Screen::size() / 2;
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        Finger f;
        f.id = kWheelFingerIds[i];
        f.startScreenPosition = f.lastScreenPosition = center + Vec2{side * kWheelFingerSpread, 0};
        // With a scale of 1.1 the fingers go from 200 to 220 on either side of the centre, so
        // PinchScale gives 440 / 400 = 1.1 for the pair.
        f.screenPosition = center + Vec2{side * kWheelFingerSpread * scale, 0};
        f.startTime = now;
        f.down = true;
        f.simulated = true;
        // Another wheel event in the same frame replaces the earlier pair instead of adding more
        // fingers.
        std::erase_if(fingers_, [&](const Finger& old) { return old.id == f.id; });
        fingers_.push_back(f);
    }
}

// The pointers lead into fingers_, so they must not be kept across BeginFrame or Process, which
// add and erase entries.
std::vector<const Finger*> Gestures::GetFingers(bool ignoreStartedOverGui) const {
    std::vector<const Finger*> out;
    for (auto& f : fingers_) {
        if (f.up || (ignoreStartedOverGui && f.startedOverGui)) continue;
        out.push_back(&f);
    }
    return out;
}

// Compares the fingers' total distance from their common centre now and before; the finger count
// is the same in both sums, so no averages are needed. Moving all fingers alike gives 1.
float Gestures::PinchScale(const std::vector<const Finger*>& fingers) {
    if (fingers.size() < 2) return 1;
    Vec2 now{}, before{};
    for (auto* f : fingers) {
        now += f->screenPosition;
        before += f->lastScreenPosition;
    }
    float n = static_cast<float>(fingers.size());
    now = now / n;
    before = before / n;
    float spreadNow = 0, spreadBefore = 0;
    for (auto* f : fingers) {
        spreadNow += Vec2::Distance(f->screenPosition, now);
        spreadBefore += Vec2::Distance(f->lastScreenPosition, before);
    }
    // Fingers that all lay on one spot have no spread to divide by, so the scale stays 1.
    if (spreadBefore <= 0) return 1;
    return spreadNow / spreadBefore;
}

int Gestures::AddTapListener(std::function<void(const Finger&)> listener,
                             bool ignoreStartedOverGui) {
    int id = nextListener_++;
    listeners_[id] = {std::move(listener), ignoreStartedOverGui};
    return id;
}

void Gestures::RemoveTapListener(int id) {
    listeners_.erase(id);
}

void FingerFilter::AddFinger(const Finger& finger) {
    if (std::find(added_.begin(), added_.end(), TouchOf(finger)) == added_.end()) {
        added_.push_back(TouchOf(finger));
    }
}

void FingerFilter::RemoveFinger(const Finger& finger) {
    std::erase(added_, TouchOf(finger));
}

// In AllFingers mode the added list plays no part. Otherwise the added fingers still down are
// returned, wherever they started, and touches no longer down are forgotten, so each must be added
// again for a new press.
std::vector<const Finger*> FingerFilter::UpdateAndGetFingers() {
    Gestures* gestures = Gestures::Current();
    if (!gestures) return {};
    if (mode == Mode::AllFingers) return gestures->GetFingers(ignoreStartedOverGui);
    std::vector<const Finger*> fingers;
    for (const Finger* f : gestures->GetFingers(false)) {
        if (std::find(added_.begin(), added_.end(), TouchOf(*f)) != added_.end()) {
            fingers.push_back(f);
        }
    }
    std::erase_if(added_, [&](const Touch& touch) {
        return std::none_of(fingers.begin(), fingers.end(),
                            [&](const Finger* f) { return TouchOf(*f) == touch; });
    });
    return fingers;
}

}  // namespace engine
