#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ZTR {

// Time, text and nonce helpers of the library. Despite their names the time
// conversions count from 2000-01-01 00:00 UTC.
class Utils {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Seconds from 2000-01-01 00:00 UTC to `time`.
    static double ConvertToUnixTime(TimePoint time);
    // 2000-01-01 00:00 UTC plus `timeStamp` seconds.
    static TimePoint ConvertFromUnixTime(double timeStamp);

    // Whole hours, the minutes within the hour and the seconds within the
    // minute of `totalSeconds`; fractions are dropped toward zero.
    static int GetHours(float totalSeconds);
    static int GetMinutes(float totalSeconds);
    static int GetSeconds(float totalSeconds);

    // Minutes as "H:MM:00" from an hour on (90 -> "1:30:00"), else "MM:00".
    static std::string FormatTime(int timeMinute);
    // Seconds as "H:MM:SS" from an hour on (3725 -> "1:02:05"), else "MM:SS".
    static std::string FormatTimeSecond(int timeSecond);

    // Each 16-bit unit of `input` XOR the key's unit at the same place (the
    // key repeats). Nothing, with an error logged, for an empty key.
    static std::optional<std::u16string> XOROperator(std::u16string_view input,
                                                     std::u16string_view key);
    // The SHA-256 of the UTF-8 bytes of `rawNonce` in 64 lower-case hex digits.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    // `length` characters of "0-9A-Za-z-._" (without capital W) from the
    // cryptographic random source. Nothing, with an error logged, for a length
    // below 1 or when the source fails.
    static std::optional<std::string> GenerateRandomString(int length);
};

}  // namespace ZTR
