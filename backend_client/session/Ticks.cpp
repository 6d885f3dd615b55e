/*
 * Converts between system clock times and backend ticks by shifting the epoch and changing the
 * unit, and checks ticks against a fixed range.
 */
#include "backend_client/session/Ticks.h"

namespace ZTR::Ticks {
namespace {

// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochSeconds = 62135596800;
constexpr int64_t kTicksPerSecond = 10'000'000;
// 2000-01-01 and 2100-01-01 in ticks.
constexpr int64_t kEarliest = (kEpochSeconds + 946684800) * kTicksPerSecond;
constexpr int64_t kLatest = (kEpochSeconds + 4102444800) * kTicksPerSecond;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

}  // namespace

// One second after the start of 1970 gives (62135596800 + 1) * 10000000 = 621355968010000000.
int64_t FromTime(TimePoint time) {
    return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() +
           kEpochSeconds * kTicksPerSecond;
}

TimePoint ToTime(int64_t ticks) {
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
        Ticks(ticks - kEpochSeconds * kTicksPerSecond)));
}

// Both ends are included; 0 falls outside.
bool IsPlausible(int64_t ticks) {
    return ticks >= kEarliest && ticks <= kLatest;
}

}  // namespace ZTR::Ticks
