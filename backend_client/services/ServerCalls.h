#pragma once

#include <string>

#include "backend_client/session/AppInfo.h"

// The small server calls the session makes. Until they are written each one
// records its call (platform::ServiceCalls).
namespace ZTR {

class ZTRTester {
public:
    // Reports the outside SDKs' set-up of a tester device.
    static void SendAppInfo(const AppInfo& appInfo);
};

class ZTRApp {
public:
    // Reports the versions of the library, the outside SDKs and the engine.
    static void SetSDKVersion(const SDKVersion& version);
};

}  // namespace ZTR
