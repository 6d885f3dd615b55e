/*
 * Runs a clock for a callback: Play restarts it at 0 and evaluates at once, and Update advances it
 * while playing.
 */
#include "engine/Timeline.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

void TimelinePlayer::Play() {
    state_ = State::Playing;
    time_ = 0;
    Evaluate();
}

void TimelinePlayer::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void TimelinePlayer::Resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void TimelinePlayer::Update() {
    if (state_ != State::Playing) return;
    time_ += Time::deltaTime();
    if (duration > 0) {
        // Wraps and keeps the excess: with a duration of 2, 1.9 plus 0.3 gives 0.2.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = 0;
    }
    Evaluate();
}

void TimelinePlayer::Evaluate() {
    if (evaluate) evaluate(time_);
}

}  // namespace engine
