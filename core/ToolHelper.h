#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {
class Transform;
}

// The game's time stamps and the helpers every screen shares. A time stamp is
// seconds, with fractions, from 2000-01-01 00:00 to the device's local
// wall-clock time (the local date and time counted as if they were UTC).
class ToolHelper {
public:
    // The device's local wall clock now, as a date-time.
    static DateTime LocalNow();
    // The time stamp of now.
    static double ConvertToUnixTimeNow();
    static double ConvertToUnixTime(DateTime time);
    // 2000-01-01 00:00 plus `seconds`; a stamp outside the representable
    // range is reported ("ErrorConvertFromUnixTime") and gives 2000-01-01.
    static DateTime ConvertFromUnixTime(double seconds);

    // True when `time` lies on an earlier calendar day than today. Whole dates
    // are compared, so a later date (a clock set back) is never a new day.
    static bool IsPassNextDay(DateTime time);
    static bool IsPassNextDay(double seconds);

    // The time stamp of the first local midnight strictly after `stamp`.
    static double NextMidnightAfter(double stamp);

    // The day of the year of `time`, 1 to 366.
    static int DayOfYear(DateTime time);

    // The countdown text: "00:00" for no time left, "2d 5h" with days,
    // "3h 7m" with hours, else minutes and seconds as "04:09".
    static std::string GetTextTime(double seconds);

    // Shows the object and resets its local position and scale.
    static void SetDefaultTransform(engine::Transform& transform);

    // A uniformly chosen element; none (with a logged error) for an empty list.
    template <class T>
    static std::optional<T> GetRandomInList(const std::vector<T>& list,
                                            engine::Random& random = engine::Random::Shared()) {
        if (list.empty()) {
            engine::log::Error("GetRandomInList was given an empty list");
            return std::nullopt;
        }
        return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
};
