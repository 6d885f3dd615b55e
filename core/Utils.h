#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time as a device shows it: a local wall-clock reading
// held as if it were UTC (or a UTC reading where a caller says so).
using DateTime = std::chrono::system_clock::time_point;

// Time conversions for the service code, and the save file's text scrambling.
class Utils {
public:
    // Seconds from 2000-01-01 00:00 to `time`, both read as they stand.
    static double ConvertToUnixTime(DateTime time);
    // 2000-01-01 00:00 plus `seconds`; none when that is not a representable
    // date-time (or not a number), which the caller must handle.
    static std::optional<DateTime> ConvertFromUnixTime(double seconds);

    // Unit i of the result is unit i of `input` XOR unit (i mod key length) of
    // `key`, over UTF-16 code units; applying it twice gives `input` back. An
    // empty key is an error: the input is returned unchanged.
    static std::u16string XOROperator(std::u16string_view input, std::u16string_view key);
};
