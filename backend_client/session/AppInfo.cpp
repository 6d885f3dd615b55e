/*
 * Builds the SDK descriptions and turns them into JSON for the backend. The constructors pass
 * identifiers and versions through Trim, so stray blanks from a game's settings do not travel with
 * them. The JSON library picks the conversions by argument type: writing an AppInfo also writes
 * its ad units through the unit overloads here. Ad units are the one part that can be read back as
 * well.
 */
#include "backend_client/session/AppInfo.h"

#include "backend_client/session/Trim.h"
#include "backend_client/transport/JsonFields.h"
#include "engine/Version.h"

namespace ZTR {
namespace {

// One body serves both networks' units, whose members share names but whose format enums are
// different types. Renaming a member in one unit struct breaks this template for it.
template <class Unit>
void UnitToJson(nlohmann::ordered_json& json, const Unit& unit) {
    // The format goes out as a number whose meaning depends on the network: Banner is 1 for MAX
    // but 2 for AdMob.
    json = {{"adName", unit.adName},
            {"adUnitId", unit.adUnitId},
            {"adFormat", static_cast<int>(unit.adFormat)}};
}

template <class Unit>
void UnitFromJson(const nlohmann::json& json, Unit& unit) {
    JsonFields::Read(json, "adName", unit.adName);
    JsonFields::Read(json, "adUnitId", unit.adUnitId);
    JsonFields::Read(json, "adFormat", unit.adFormat);
}

}  // namespace

// The environment is moved in as given; the token and version are trimmed.
AdjustInfo::AdjustInfo(std::string_view token, std::string env, std::string_view version)
    : appTokenKey(Trim(token)), environment(std::move(env)), sdkVersion(Trim(version)) {}

MAXInfo::MAXInfo(std::string_view key, std::string_view version, std::vector<MAXAdUnit> units)
    : sdkKey(Trim(key)), sdkVersion(Trim(version)), adUnits(std::move(units)) {}

AdmobInfo::AdmobInfo(std::string_view appId, std::vector<AdmobAdUnit> units)
    : admobAppId(Trim(appId)), adUnits(std::move(units)) {}

SDKVersion::SDKVersion() : engineVersion(engine::kEngineVersion) {}

void to_json(nlohmann::ordered_json& json, const MAXInfo::MAXAdUnit& unit) {
    UnitToJson(json, unit);
}
void from_json(const nlohmann::json& json, MAXInfo::MAXAdUnit& unit) {
    UnitFromJson(json, unit);
}
void to_json(nlohmann::ordered_json& json, const AdmobInfo::AdmobAdUnit& unit) {
    UnitToJson(json, unit);
}
void from_json(const nlohmann::json& json, AdmobInfo::AdmobAdUnit& unit) {
    UnitFromJson(json, unit);
}

void to_json(nlohmann::ordered_json& json, const AppInfo& info) {
    // These start as JSON null and are replaced only when the matching optional holds a value, so
    // the keys written below are present in every report.
    nlohmann::ordered_json adjust, ironSource, max, admob, facebook;
    if (info.adjustInfo) {
        adjust = {{"appTokenKey", info.adjustInfo->appTokenKey},
                  {"environment", info.adjustInfo->environment},
                  {"sdkVersion", info.adjustInfo->sdkVersion}};
    }
    if (info.ironSourceInfo) {
        ironSource = {{"appKey", info.ironSourceInfo->appKey},
                      {"sdkVersion", info.ironSourceInfo->sdkVersion}};
    }
    if (info.maxInfo) {
        // The vector becomes an array of unit objects through the overload above; without units it
        // is an empty array, not null.
        max = {{"sdkKey", info.maxInfo->sdkKey},
               {"sdkVersion", info.maxInfo->sdkVersion},
               {"adUnits", info.maxInfo->adUnits}};
    }
    if (info.admobInfo) {
        admob = {{"admobAppId", info.admobInfo->admobAppId}, {"adUnits", info.admobInfo->adUnits}};
    }
    if (info.facebookInfo) {
        facebook = {{"appId", info.facebookInfo->appId},
                    {"clientToken", info.facebookInfo->clientToken}};
    }
    json = {{"adjustInfo", adjust},     {"ironSourceInfo", ironSource},
            {"maxInfo", max},           {"admobInfo", admob},
            {"facebookInfo", facebook}, {"packageName", info.packageName}};
}

// A version nobody filled in goes out as an empty text, so the receiver finds the same eight keys
// each time.
void to_json(nlohmann::ordered_json& json, const SDKVersion& v) {
    json = {{"ztrSdk", v.ztrSdk},
            {"adjustSdk", v.adjustSdk},
            {"ironSourceSdk", v.ironSourceSdk},
            {"maxSdk", v.maxSdk},
            {"admobSdk", v.admobSdk},
            {"firebaseSdk", v.firebaseSdk},
            {"facebookSdk", v.facebookSdk},
            {"engineVersion", v.engineVersion}};
}

}  // namespace ZTR
