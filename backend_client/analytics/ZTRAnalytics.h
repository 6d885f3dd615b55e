#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend_client/session/LoginInfo.h"
#include "engine/AsyncOperation.h"

// The analytics calls and the background sender's operations the session
// makes. Until they are written each one records its call (platform::ServiceCalls).
namespace ZTR {

class ZTRCoreBase;

// One contribution to a counter event.
struct CounterItem {
    std::string paramterName;
    int64_t value = 0;
};

class ZTRAnalytics {
public:
    static void CounterLog(const std::vector<CounterItem>& counters, const std::string& counterType,
                           const std::string& group, const std::string& subGroup,
                           const std::string& userType, const std::string& mainLevel);
    static void SessionTimeLog(bool isNewUser);
    static void TimePlayRealTimeLog(float seconds);
};

class EventBackgroundService {
public:
    // Spools the whole event queue at once.
    static void SaveEventQueueToFileSync(ZTRCoreBase& instance);
    // Posts one spooled login; the result holds true when it may be forgotten.
    static std::shared_ptr<engine::AsyncResult<bool>> SendLoginBackGround(
        ZTRCoreBase& instance, const LoginInfo& loginData);
};

}  // namespace ZTR
