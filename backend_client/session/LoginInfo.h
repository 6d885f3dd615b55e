#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace ZTR {

// The library's own version, sent at login and in the versions report.
inline constexpr const char* kZtrSdkVersion = "1.2.4.0";

// The device description posted at login.
struct LoginInfo {
    std::string appId;
    std::string deviceId;
    std::string version;
    int os = 0;  // 1 every platform but the two below, 2 iPhone, 3 browser build
    std::string pkName;
    std::string sdkVersion;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;  // megabytes
    std::string userClassify;
    int64_t loginDate = 0;  // UTC ticks (100 ns since 0001-01-01)
    std::string countryCode;
    std::string installChannel;
    std::string utcOffset;  // whole hours of the device's UTC offset, "7" or "-5"

    LoginInfo() = default;
    // Everything read from the device and the running application's clock.
    explicit LoginInfo(std::string appId);
    // The same, then the platform-dependent fields for the operating-system code.
    LoginInfo(std::string appId, int os);

    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }
};

// The spool form: every member, in field order.
void to_json(nlohmann::ordered_json& json, const LoginInfo& info);
// Members missing or of another type keep their values.
void from_json(const nlohmann::json& json, LoginInfo& info);

}  // namespace ZTR
