/*
 * Builds the settings asset from one JSON section and answers ad unit lookups by name. Loading
 * fills the plain members and the unit lists first, then derives the name maps from those lists.
 * The lookups read only the maps, so a list changed later has no effect on them until LoadDict
 * runs again.
 */
#include "backend_client/session/ZTRSettings.h"

#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Engine.h"

namespace ZTR {
namespace {

constexpr const char* kSection = "ZTRSettings";

// A missing key or a value that is not an array leaves `units` as it was, while an empty array
// empties it. An element that is not an object still yields a default unit, so positions match the
// JSON: an object followed by a number gives two units, the second a default one.
template <class Unit>
void ReadUnits(const nlohmann::json& section, const char* key, std::vector<Unit>& units) {
    auto found = section.find(key);
    if (found == section.end() || !found->is_array()) return;
    units.clear();
    for (const auto& element : *found) {
        Unit unit;
        if (element.is_object()) from_json(element, unit);
        units.push_back(std::move(unit));
    }
}

// Clearing first drops names that have left the list, so refilling is repeatable. Units named "a",
// "b", "a" give two entries, with "a" holding the third unit.
template <class Unit>
void FillByName(const std::vector<Unit>& units, std::map<std::string, Unit>& byName) {
    byName.clear();
    for (const Unit& unit : units) byName[unit.adName] = unit;
}

}  // namespace

std::optional<ZTRSettings> ZTRSettings::LoadSettings() {
    return LoadSettings(engine::GameSettings());
}

std::optional<ZTRSettings> ZTRSettings::LoadSettings(const engine::Settings& settings) {
    auto found = settings.root().find(kSection);
    if (found == settings.root().end() || !found->is_object()) return std::nullopt;
    // Refers into the JSON owned by `settings`, so it is valid only while that object lives and
    // stays unchanged.
    const nlohmann::json& s = *found;
    using JsonFields::Read;
    ZTRSettings asset;
    Read(s, "autoInit", asset.autoInit);
    Read(s, "appId", asset.appId);
    Read(s, "logRuntime", asset.logRuntime);
    Read(s, "requestTimeOut", asset.requestTimeOut);
    Read(s, "backgroundInterval", asset.backgroundInterval);
    Read(s, "backgroundIntervalMax", asset.backgroundIntervalMax);
    Read(s, "isMaxEnable", asset.isMaxEnable);
    Read(s, "maxSdkKey", asset.maxSdkKey);
    ReadUnits(s, "androidMAXUnitIds", asset.androidMAXUnitIds);
    ReadUnits(s, "iosMAXUnitIds", asset.iosMAXUnitIds);
    Read(s, "isAdmobEnable", asset.isAdmobEnable);
    Read(s, "admobSDKVersion", asset.admobSDKVersion);
    Read(s, "AdMobAndroidAppId", asset.AdMobAndroidAppId);
    ReadUnits(s, "androidAdmobUnitIds", asset.androidAdmobUnitIds);
    Read(s, "AdMobIosAppId", asset.AdMobIosAppId);
    ReadUnits(s, "iosAdmobUnitIds", asset.iosAdmobUnitIds);
    Read(s, "firebaseSDKVersion", asset.firebaseSDKVersion);
    // Must follow every ReadUnits call, since the maps are copied from the finished lists.
    asset.LoadDict();
    return asset;
}

void ZTRSettings::LoadDict() {
    FillByName(androidMAXUnitIds, dictAndroidMaxUnitIds);
    FillByName(iosMAXUnitIds, dictIOSMaxUnitIds);
    FillByName(androidAdmobUnitIds, dictAndroidAdmobUnitIds);
    FillByName(iosAdmobUnitIds, dictIOSAdmobUnitIds);
}

std::optional<MAXInfo::MAXAdUnit> ZTRSettings::GetMAXAdUnit(const std::string& name) const {
    // The name must match exactly, and the caller gets a copy of the unit, so changing it does not
    // alter the asset.
    auto found = dictAndroidMaxUnitIds.find(name);
    if (found != dictAndroidMaxUnitIds.end()) return found->second;
    LogUtil::LogError("Not found MaxAdUnit with name: '" + name + "'");
    return std::nullopt;
}

std::optional<AdmobInfo::AdmobAdUnit> ZTRSettings::GetAdmobAdUnit(const std::string& name) const {
    auto found = dictAndroidAdmobUnitIds.find(name);
    if (found != dictAndroidAdmobUnitIds.end()) return found->second;
    LogUtil::LogError("Not found AdmobAdUnit with name: '" + name + "'");
    return std::nullopt;
}

}  // namespace ZTR
