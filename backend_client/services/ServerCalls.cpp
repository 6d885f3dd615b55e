#include "backend_client/services/ServerCalls.h"

#include "platform/ServiceCalls.h"

namespace ZTR {

void ZTRTester::SendAppInfo(const AppInfo& appInfo) {
    platform::ServiceCalls::Record("ZTRTester::SendAppInfo",
                                   {{"appInfo", nlohmann::ordered_json(appInfo)}});
}

void ZTRApp::SetSDKVersion(const SDKVersion& version) {
    platform::ServiceCalls::Record("ZTRApp::SetSDKVersion",
                                   {{"version", nlohmann::ordered_json(version)}});
}

void ZTRUser::UpdateInstallChannel(const std::string& installChannel,
                                   const std::string& userClassify) {
    platform::ServiceCalls::Record(
        "ZTRUser::UpdateInstallChannel",
        {{"installChannel", installChannel}, {"userClassify", userClassify}});
}

// The value is an attribution id: only its presence is recorded.
void ZTRUser::SetUserProperties(const Property& property) {
    platform::ServiceCalls::Record(
        "ZTRUser::SetUserProperties",
        {{"name", static_cast<int>(property.name)}, {"hasValue", !property.value.empty()}});
}

}  // namespace ZTR
