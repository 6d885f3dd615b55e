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

}  // namespace ZTR
