#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The analytics calls the session makes. Until they are written each one
// records its call (platform::ServiceCalls).
namespace ZTR {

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

}  // namespace ZTR
