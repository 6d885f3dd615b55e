/*
 * Describes the device and the app for a login and converts that description to and from JSON. The
 * constructors take what the platform and the running application know. The user class, country
 * code and install channel are filled in by ZTRCoreBase before it sends a request. Both
 * conversions use the same 18 keys, so a description written by one can be restored by the other.
 */
#include "backend_client/session/LoginInfo.h"

#include "backend_client/session/Ticks.h"
#include "backend_client/session/Trim.h"
#include "backend_client/transport/JsonFields.h"
#include "engine/Application.h"
#include "platform/Device.h"

namespace ZTR {
namespace {

// The os code for which no package name is reported.
constexpr int kBrowserOs = 3;

}  // namespace

// Takes a snapshot: the login date and UTC offset are those of construction, and are not refreshed
// when the same object is sent again later.
LoginInfo::LoginInfo(std::string id) : appId(Trim(id)), os(1), sdkVersion(kZtrSdkVersion) {
    const platform::DeviceInfo& device = platform::Device::Info();
    deviceId = device.deviceId;
    version = device.appVersion;
    pkName = device.packageId;
    deviceName = device.deviceName;
    deviceModel = device.deviceModel;
    deviceType = device.deviceType;
    operatingSystemFamily = device.operatingSystemFamily;
    processorType = device.processorType;
    processorCount = device.processorCount;
    systemMemorySize = device.systemMemoryMb;
    // Without a running application there is no clock to ask, so the login date keeps its default
    // and the offset is reported as zero.
    if (engine::Application* app = engine::Application::Current()) {
        loginDate = Ticks::FromTime(app->clock().UtcNow());
        // Whole hours toward zero: +5:30 gives 5, -3:30 gives -3.
        utcOffset = std::to_string(app->clock().UtcOffsetSeconds() / 3600);
    } else {
        utcOffset = "0";
    }
}

// The other constructor runs first and fills everything with os 1, then the code and the fields
// that go with it are set again.
LoginInfo::LoginInfo(std::string id, int osCode) : LoginInfo(std::move(id)) {
    os = osCode;
    version = platform::Device::Info().appVersion;
    // Code 3 gives an empty name; any other code gives the device's package id.
    pkName = os == kBrowserOs ? "" : platform::Device::Info().packageId;
}

// A field added here must also be added to from_json below, or it is lost when a written
// description is read back.
void to_json(nlohmann::ordered_json& json, const LoginInfo& info) {
    json = nlohmann::ordered_json{{"appId", info.appId},
                                  {"deviceId", info.deviceId},
                                  {"version", info.version},
                                  {"os", info.os},
                                  {"pkName", info.pkName},
                                  {"sdkVersion", info.sdkVersion},
                                  {"deviceName", info.deviceName},
                                  {"deviceModel", info.deviceModel},
                                  {"deviceType", info.deviceType},
                                  {"operatingSystemFamily", info.operatingSystemFamily},
                                  {"processorType", info.processorType},
                                  {"processorCount", info.processorCount},
                                  {"systemMemorySize", info.systemMemorySize},
                                  {"userClassify", info.userClassify},
                                  {"loginDate", info.loginDate},
                                  {"countryCode", info.countryCode},
                                  {"installChannel", info.installChannel},
                                  {"utcOffset", info.utcOffset}};
}

// Reads into an existing object, so a key missing from the JSON leaves that member as it was,
// including values the constructor took from this device.
void from_json(const nlohmann::json& json, LoginInfo& info) {
    using JsonFields::Read;
    Read(json, "appId", info.appId);
    Read(json, "deviceId", info.deviceId);
    Read(json, "version", info.version);
    Read(json, "os", info.os);
    Read(json, "pkName", info.pkName);
    Read(json, "sdkVersion", info.sdkVersion);
    Read(json, "deviceName", info.deviceName);
    Read(json, "deviceModel", info.deviceModel);
    Read(json, "deviceType", info.deviceType);
    Read(json, "operatingSystemFamily", info.operatingSystemFamily);
    Read(json, "processorType", info.processorType);
    Read(json, "processorCount", info.processorCount);
    Read(json, "systemMemorySize", info.systemMemorySize);
    Read(json, "userClassify", info.userClassify);
    Read(json, "loginDate", info.loginDate);
    Read(json, "countryCode", info.countryCode);
    Read(json, "installChannel", info.installChannel);
    Read(json, "utcOffset", info.utcOffset);
}

}  // namespace ZTR
