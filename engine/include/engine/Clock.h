#pragma once

#include <chrono>
#include <mutex>

namespace engine {

// The device's clocks: the wall clock (UTC, with the local offset of the device's
// time zone) and a monotonic clock for measuring real time. Injectable so tests
// and `--clock` move time without sleeping.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual WallTime UtcNow() const = 0;
    // Seconds to add to UTC to get the device's local time at `UtcNow()`.
    virtual int UtcOffsetSeconds() const = 0;
    // Seconds on a clock that never goes back; its origin is arbitrary.
    virtual double MonotonicSeconds() const = 0;

    // The local wall-clock time expressed as if it were UTC (what a phone shows).
    WallTime LocalNow() const { return UtcNow() + std::chrono::seconds(UtcOffsetSeconds()); }
};

class SystemClock final : public Clock {
public:
    WallTime UtcNow() const override;
    int UtcOffsetSeconds() const override;
    double MonotonicSeconds() const override;
};

// A clock that moves only when told. Advance() moves wall and monotonic time
// together; SetUtc() changes the wall clock alone (a user setting the date).
// Thread-safe: worker threads may read it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(WallTime utcStart = WallTime{}, int utcOffsetSeconds = 0);

    WallTime UtcNow() const override;
    int UtcOffsetSeconds() const override;
    double MonotonicSeconds() const override;

    void Advance(double seconds);
    void SetUtc(WallTime utc);
    void SetUtcOffsetSeconds(int offset);

private:
    mutable std::mutex mutex_;
    WallTime utc_;
    int offset_;
    double monotonic_ = 0;
};

// The system clock moved by a fixed amount (a device whose date was set
// elsewhere). Shift() moves it further, as a user changing the date would.
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(std::chrono::system_clock::duration shift) : shift_(shift) {}

    WallTime UtcNow() const override { return base_.UtcNow() + shift_; }
    int UtcOffsetSeconds() const override { return base_.UtcOffsetSeconds(); }
    double MonotonicSeconds() const override { return base_.MonotonicSeconds(); }
    void Shift(double seconds);

private:
    SystemClock base_;
    std::chrono::system_clock::duration shift_;
};

// Parses "2026-01-05T10:00:00" (a local wall-clock time) into a time point that
// holds those calendar fields as UTC. Returns false for anything else.
bool ParseIsoLocalTime(const std::string& text, Clock::WallTime& out);

}  // namespace engine
