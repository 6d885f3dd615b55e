/*
 * Converts between date-times and seconds since 2000, and combines UTF-16 text with a repeating
 * key. The two time conversions share kEpoch2000, so they undo each other up to rounding.
 */
#include "core/Utils.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Log.h"

namespace {

using namespace std::chrono;

constexpr sys_days kEpoch2000 = sys_days{year{2000} / January / 1};

}  // namespace

double Utils::ConvertToUnixTime(DateTime time) {
    // A time before 2000 gives a negative number.
    return duration<double>(time - DateTime(kEpoch2000)).count();
}

std::optional<DateTime> Utils::ConvertFromUnixTime(double seconds) {
    using Ticks = DateTime::duration;
    const long double epoch = DateTime(kEpoch2000).time_since_epoch().count();
    // Scales by the clock's own tick period, so the code holds for any tick length; with
    // nanosecond ticks, 1.5 seconds adds 1,500,000,000.
    const long double ticks =
        epoch + static_cast<long double>(seconds) * Ticks::period::den / Ticks::period::num;
    constexpr auto kMin = static_cast<long double>(std::numeric_limits<Ticks::rep>::min());
    constexpr auto kMax = static_cast<long double>(std::numeric_limits<Ticks::rep>::max());
    // Written so that NaN fails too.
    if (!(ticks >= kMin && ticks <= kMax)) return std::nullopt;
    return DateTime(Ticks(static_cast<Ticks::rep>(std::llround(ticks))));
}

std::u16string Utils::XOROperator(std::u16string_view input, std::u16string_view key) {
    // Without this return, the index below would take a remainder by zero.
    if (key.empty()) {
        engine::log::Error("XOROperator needs a key; the text is left as it is");
        return std::u16string(input);
    }
    std::u16string output(input.size(), u'\0');
    for (size_t i = 0; i < input.size(); ++i) {
        output[i] = static_cast<char16_t>(input[i] ^ key[i % key.size()]);
    }
    return output;
}
