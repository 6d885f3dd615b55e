#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend_client/session/AppInfo.h"

namespace engine {
class Settings;
}

namespace ZTR {

// The library's settings asset: the "ZTRSettings" section of the game's
// settings file.
struct ZTRSettings {
    bool autoInit = true;
    std::string appId;
    bool logRuntime = false;
    int requestTimeOut = 2;             // seconds
    int backgroundInterval = 5000;      // milliseconds
    int backgroundIntervalMax = 10000;  // milliseconds
    bool isMaxEnable = false;
    std::string maxSdkKey;
    std::vector<MAXInfo::MAXAdUnit> androidMAXUnitIds;
    std::vector<MAXInfo::MAXAdUnit> iosMAXUnitIds;
    std::map<std::string, MAXInfo::MAXAdUnit> dictAndroidMaxUnitIds;
    std::map<std::string, MAXInfo::MAXAdUnit> dictIOSMaxUnitIds;
    bool isAdmobEnable = false;
    std::string admobSDKVersion;
    std::string AdMobAndroidAppId;
    std::vector<AdmobInfo::AdmobAdUnit> androidAdmobUnitIds;
    std::map<std::string, AdmobInfo::AdmobAdUnit> dictAndroidAdmobUnitIds;
    std::string AdMobIosAppId;
    std::vector<AdmobInfo::AdmobAdUnit> iosAdmobUnitIds;
    std::map<std::string, AdmobInfo::AdmobAdUnit> dictIOSAdmobUnitIds;
    std::string firebaseSDKVersion;

    // The asset from the running application's settings, its maps filled;
    // nothing when the settings have no such section.
    static std::optional<ZTRSettings> LoadSettings();
    static std::optional<ZTRSettings> LoadSettings(const engine::Settings& settings);

    // Refills the four maps from the four lists by name; a later unit of a
    // name replaces an earlier one.
    void LoadDict();
    // The Android unit of that name, or nothing (with a logged error).
    std::optional<MAXInfo::MAXAdUnit> GetMAXAdUnit(const std::string& name) const;
    std::optional<AdmobInfo::AdmobAdUnit> GetAdmobAdUnit(const std::string& name) const;
};

}  // namespace ZTR
