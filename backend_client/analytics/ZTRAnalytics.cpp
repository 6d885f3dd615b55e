#include "backend_client/analytics/ZTRAnalytics.h"

#include "platform/ServiceCalls.h"

namespace ZTR {

void ZTRAnalytics::CounterLog(const std::vector<CounterItem>& counters,
                              const std::string& counterType, const std::string& group,
                              const std::string& subGroup, const std::string& userType,
                              const std::string& mainLevel) {
    nlohmann::json items = nlohmann::json::array();
    for (const CounterItem& item : counters) items.push_back({item.paramterName, item.value});
    platform::ServiceCalls::Record("ZTRAnalytics::CounterLog", {{"counters", items},
                                                                {"counterType", counterType},
                                                                {"group", group},
                                                                {"subGroup", subGroup},
                                                                {"userType", userType},
                                                                {"mainLevel", mainLevel}});
}

void ZTRAnalytics::SessionTimeLog(bool isNewUser) {
    platform::ServiceCalls::Record("ZTRAnalytics::SessionTimeLog", {{"isNewUser", isNewUser}});
}

void ZTRAnalytics::TimePlayRealTimeLog(float seconds) {
    platform::ServiceCalls::Record("ZTRAnalytics::TimePlayRealTimeLog", {{"seconds", seconds}});
}

void EventBackgroundService::SaveEventQueueToFileSync(ZTRCoreBase&) {
    platform::ServiceCalls::Record("EventBackgroundService::SaveEventQueueToFileSync");
}

// Not sent yet: the spooled login stays.
std::shared_ptr<engine::AsyncResult<bool>> EventBackgroundService::SendLoginBackGround(
    ZTRCoreBase&, const LoginInfo&) {
    platform::ServiceCalls::Record("EventBackgroundService::SendLoginBackGround");
    auto result = std::make_shared<engine::AsyncResult<bool>>();
    result->Resolve(false);
    return result;
}

}  // namespace ZTR
