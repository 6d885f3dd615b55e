#pragma once

#include <cstdint>
#include <string>

namespace ZTR {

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
};

}  // namespace ZTR
