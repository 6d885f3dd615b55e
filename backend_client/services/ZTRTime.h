#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace ZTR {

// The server's clock.
class ZTRTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Asks the server for its UTC time (no login needed; nothing happens
    // without a core). An answer that is no number calls neither callback and
    // is logged; a time this device cannot hold, or an exception thrown by
    // `onSuccess`, calls `onFail` with the reason; a failed request calls
    // `onFail` with the request's message.
    static void GetUTCTime(std::function<void(TimePoint utcTime)> onSuccess = {},
                           std::function<void(const std::string& message)> onFail = {});
};

}  // namespace ZTR
