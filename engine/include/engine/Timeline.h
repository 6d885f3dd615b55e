#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {

// Stands in for a timeline player: plays a timeline of `duration` seconds on
// game time, over and over, handing `evaluate` the time it has reached after
// every step so the scene can pose itself. Paused, it holds where it is.
class TimelinePlayer : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    double duration = 1;
    std::function<void(double time)> evaluate;

    // Plays from the start.
    void Play();
    // Holds where it is (only while playing); Resume() plays on from there
    // (only while paused).
    void Pause();
    void Resume();

    State state() const { return state_; }
    double time() const { return time_; }

protected:
    void Update() override;

private:
    void Evaluate();

    State state_ = State::Stopped;
    double time_ = 0;
};

}  // namespace engine
