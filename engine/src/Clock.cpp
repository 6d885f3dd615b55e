/*
 * Supplies wall time, UTC offset and monotonic seconds from the system or from a clock set by
 * hand, and parses ISO local times. FakeClock guards its values with one mutex, so it can be read
 * on one thread while another moves it.
 */
#include "engine/Clock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

Clock::WallTime SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

int SystemClock::UtcOffsetSeconds() const {
    // The offset is taken for the present moment, so it follows daylight saving changes.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

FakeClock::FakeClock(WallTime utcStart, int utcOffsetSeconds)
    : utc_(utcStart), offset_(utcOffsetSeconds) {}

Clock::WallTime FakeClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utc_;
}

int FakeClock::UtcOffsetSeconds() const {
    std::lock_guard lock(mutex_);
    return offset_;
}

double FakeClock::MonotonicSeconds() const {
    std::lock_guard lock(mutex_);
    return monotonic_;
}

// Moves both times together and ignores zero or negative steps, so monotonic time cannot run
// backwards. SetUtc, by contrast, leaves monotonic time alone.
void FakeClock::Advance(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard lock(mutex_);
    monotonic_ += seconds;
    utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

void FakeClock::SetUtc(WallTime utc) {
    std::lock_guard lock(mutex_);
    utc_ = utc;
}

void FakeClock::SetUtcOffsetSeconds(int offset) {
    std::lock_guard lock(mutex_);
    offset_ = offset;
}

void ShiftedClock::Shift(double seconds) {
    shift_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

bool ParseIsoLocalTime(const std::string& text, Clock::WallTime& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // Exactly 6 matches means all fields were read and nothing follows; a trailing "Z" would fill
    // tail and make it 7.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
        6) {
        return false;
    }
    // The length check rejects unpadded fields such as "2024-3-5T1:02:03".
    if (text.size() != 19 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 ||
        h < 0 || mi < 0 || s < 0) {
        return false;
    }
    using namespace std::chrono;
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches days the month lacks, such as 30 February. out is written only after all checks
    // pass, and holds the local figures with no offset applied.
    if (!date.ok()) return false;
    out = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

}  // namespace engine
