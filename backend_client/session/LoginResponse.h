#pragma once

#include <cstdint>
#include <string>

#include "backend_client/session/Constants.h"

namespace ZTR {

// The login answer. The three tunables default to the library's current values,
// so an answer without them changes nothing.
struct LoginResponse {
    std::string accessToken;
    int64_t utcTime = 0;  // the server's UTC time in ticks
    std::string userId;
    int logBatchSize = Utilities::Constants::LogBatchSize;
    int delayTimeSendScore = Utilities::Constants::DelayTimeSendScore;
    int delaySendTimePlay = Utilities::Constants::DelaySendTimePlay;
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
    int64_t createdAt = 0;  // account creation in ticks; 0 when unknown
};

}  // namespace ZTR
