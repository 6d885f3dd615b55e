/*
 * Asks the server for the time, which arrives as a plain count of 100-nanosecond ticks from year
 * 1, and converts it to a system clock time. The answer passes through ReadTicks, which accepts
 * only a whole number, then ToClockTime, which checks the range before converting.
 */
#include "backend_client/services/ZTRTime.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

#include "backend_client/session/Ticks.h"
#include "backend_client/session/Trim.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"

namespace ZTR {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochSeconds = 62'135'596'800;
// The system clock counts nanoseconds in 64 bits: about 292 years either side
// of 1970.
constexpr int64_t kClockSpanSeconds = 9'000'000'000;

std::optional<int64_t> ReadTicks(const std::string& answer) {
    const std::string text = Trim(answer);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // The whole text must be used up: "12ab" stops early, an empty text has no digits and a number
    // beyond 64 bits sets the error, and each gives nothing.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return ticks;
}

ZTRTime::TimePoint ToClockTime(int64_t ticks) {
    // Dividing first keeps this within 64 bits for any input. 621,355,968,000,000,000 ticks give
    // second 0, the start of 1970; 0 ticks give -62,135,596,800 and are refused.
    const int64_t seconds = ticks / kTicksPerSecond - kEpochSeconds;
    if (seconds < -kClockSpanSeconds || seconds > kClockSpanSeconds) {
        throw std::out_of_range("the server time is out of range");
    }
    return Ticks::ToTime(ticks);
}

}  // namespace

void ZTRTime::GetUTCTime(std::function<void(TimePoint utcTime)> onSuccess,
                         std::function<void(const std::string& message)> onFail) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(DomainHelper::FormatUrl(DomainHelper::domainZTR, "/api/time/utctime"),
                        "GET");
    auto onAnswer = [core, onSuccess, onFail](std::string answer) {
        std::optional<int64_t> ticks = ReadTicks(answer);
        if (!ticks) {
            core->LogError("the server time is not a number");
            return;
        }
        try {
            TimePoint time = ToClockTime(*ticks);
            if (onSuccess) onSuccess(time);
        } catch (const std::exception& e) {
            if (onFail) onFail(e.what());
        }
    };
    auto onError = [onFail](int64_t, const std::string& message) {
        if (onFail) onFail(message);
    };
    // The last argument is false here but true for the calls that need a login.
    core->StartRoutine(
        core->SendRequest<std::string>(std::move(request), std::move(onAnswer), onError, false));
}

}  // namespace ZTR
