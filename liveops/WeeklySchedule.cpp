/*
 * Works out week starts and the weekly theme, and filters saved window ends before they are used
 * as times.
 */
#include "liveops/WeeklySchedule.h"

#include <chrono>
#include <cmath>

#include "core/ToolHelper.h"
#include "engine/Log.h"

namespace weekly_schedule {

DateTime Midnight(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

DateTime WeekMonday(DateTime time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const unsigned dayOfWeek = weekday{day}.c_encoding();  // Sunday 0
    // Wednesday (3) goes back 2 days, Monday (1) none, Sunday (0) six.
    return day - days(dayOfWeek == 0 ? 6 : dayOfWeek - 1);
}

int CollectIndex(DateTime monday) {
    // Day 36 gives 36 / 7 = 5, so theme 1. The count restarts with each year, so the cycle need
    // not run on evenly over New Year.
    return ToolHelper::DayOfYear(monday) / 7 % 4;
}

double TrustedWindowEnd(double seconds, const char* field) {
    using namespace std::chrono;
    // Counted in days: a time point of year 10000 does not fit the clock's type.
    constexpr double kLatest =
        double((sys_days{year{10000} / January / 1} - sys_days{year{2000} / January / 1}).count()) *
            kSecondsPerDay -
        1;
    // Zero means no window and passes without a warning.
    if (seconds == 0) return 0;
    // NaN, infinities, negatives and fractions all fail here.
    if (std::isfinite(seconds) && seconds > 0 && seconds <= kLatest &&
        seconds == std::floor(seconds)) {
        return seconds;
    }
    engine::log::Warning(engine::Cat("the saved live-ops window end ", field, " (", seconds,
                                     ") is not a time from 2000 to 9999; it counts as none"));
    return 0;
}

}  // namespace weekly_schedule
