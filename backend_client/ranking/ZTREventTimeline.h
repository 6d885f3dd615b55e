#pragma once

#include <string>

namespace ZTR {

// The backend's timeline events: the weekly ranking and the rush races, found
// by the player's rating point.
class ZTREventTimeline {
public:
    // Sends the player's current total for the event, at most once per score
    // interval. Until the ranking client is built the update is recorded (the
    // event id only when the caller has one).
    static void UpdateScore(const std::string& eventId, int score);
};

}  // namespace ZTR
