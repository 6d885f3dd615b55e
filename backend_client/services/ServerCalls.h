#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "backend_client/session/AppInfo.h"

// The small server calls of the session: the tester report and the app's
// versions and updates. Nothing happens without a core.
namespace ZTR {

class ZTRTester {
public:
    // Reports the outside SDKs' set-up of a tester device (needs a login; the
    // answer is ignored). The Facebook client token, a secret, stays home.
    static void SendAppInfo(AppInfo appInfo);
};

// The body of an update query.
struct GetUpdateAppRequest {
    std::string appId;
    int os = 0;
    std::string version;
    std::string lang;
    std::string sdkVersion;
};

// What the server says of a newer app version.
struct UpdateInfo {
    int32_t forceUpdate = 0;
    std::string version;
    std::string message;
    std::string link;
};

void to_json(nlohmann::ordered_json& json, const GetUpdateAppRequest& request);
void from_json(const nlohmann::json& json, UpdateInfo& info);

class ZTRApp {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    // Asks whether a newer version exists: an empty answer calls
    // `nothingUpdateCallBack`, a record `onSuccess`, anything else
    // `errorCallback(200, reason)`.
    static void GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                          std::function<void()> nothingUpdateCallBack,
                          ErrorCallback errorCallback = {});
    // Reports the versions of the library, the outside SDKs and the engine;
    // the server answers "1" when it took them, anything else gives
    // `errorCallback(200, "")`.
    static void SetSDKVersion(const SDKVersion& version, std::function<void()> onSuccess = {},
                              ErrorCallback errorCallback = {});
};

}  // namespace ZTR
