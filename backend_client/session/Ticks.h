#pragma once

#include <chrono>
#include <cstdint>

namespace ZTR::Ticks {

// Backend date-times: 100-nanosecond units since 0001-01-01 00:00 UTC.
using TimePoint = std::chrono::system_clock::time_point;

int64_t FromTime(TimePoint time);
TimePoint ToTime(int64_t ticks);
// Between 2000-01-01 and 2100-01-01: a time a server may plausibly send.
bool IsPlausible(int64_t ticks);

}  // namespace ZTR::Ticks
