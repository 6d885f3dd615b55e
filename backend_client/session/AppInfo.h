/*
 * Defines plain value types that the game fills in and the conversions declared at the end turn
 * into JSON. AppInfo keeps an optional for each SDK, so one that was never set stays distinct from
 * one set with empty texts. SDKVersion stands apart from it and carries only version texts.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ZTR {

// What the game's outside SDKs are and how they are set up, reported for
// tester devices; and the versions report sent after each login.

struct AdjustInfo {
    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;

    AdjustInfo() = default;
    // The views are copied into strings, so the caller's text need only live until the constructor
    // returns.
    AdjustInfo(std::string_view appTokenKey, std::string environment, std::string_view sdkVersion);
};

struct FacebookInfo {
    std::string appId;
    std::string clientToken;
};

struct IronSourceInfo {
    std::string appKey;
    std::string sdkVersion;
};

// These numbers are sent as they stand, so renumbering an entry changes what the receiver reads.
enum class MAXAdFormat : int {
    Banner = 1,
    Interstitial = 2,
    MREC = 3,
    Native = 4,
    Rewarded = 5,
    CollapsibleBanner = 6,
    AppOpen = 7
};

struct MAXInfo {
    struct MAXAdUnit {
        std::string adName;
        std::string adUnitId;
        MAXAdFormat adFormat = MAXAdFormat::Banner;
    };

    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;

    MAXInfo() = default;
    MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits);
};

// Numbered independently of MAXAdFormat: Interstitial is 3 here and 2 there, so a value must not
// be cast from one enum to the other.
enum class AdmobAdFormat : int {
    AppOpen = 1,
    Banner = 2,
    Interstitial = 3,
    NativeAd = 4,
    Rewarded = 5,
    RewardedIntersitial = 6,
    CollapsibleBanner = 7,
    Banner300x250 = 8
};

struct AdmobInfo {
    struct AdmobAdUnit {
        std::string adName;
        std::string adUnitId;
        AdmobAdFormat adFormat = AdmobAdFormat::AppOpen;
    };

    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;

    AdmobInfo() = default;
    AdmobInfo(std::string_view admobAppId, std::vector<AdmobAdUnit> adUnits);
};

struct AppInfo {
    std::optional<AdjustInfo> adjustInfo;
    std::optional<IronSourceInfo> ironSourceInfo;
    std::optional<MAXInfo> maxInfo;
    std::optional<AdmobInfo> admobInfo;
    std::optional<FacebookInfo> facebookInfo;
    std::string packageName;

    // Each setter replaces the whole part; a second call keeps nothing of the first.
    void SetAdjustInfo(AdjustInfo info) { adjustInfo = std::move(info); }
    void SetIronSourceInfo(IronSourceInfo info) { ironSourceInfo = std::move(info); }
    void SetMAXInfo(MAXInfo info) { maxInfo = std::move(info); }
    void SetAdmobInfo(AdmobInfo info) { admobInfo = std::move(info); }
    void SetFacebookInfo(FacebookInfo info) { facebookInfo = std::move(info); }
};

struct SDKVersion {
    std::string ztrSdk;
    std::string adjustSdk;
    std::string ironSourceSdk;
    std::string maxSdk;
    std::string admobSdk;
    std::string firebaseSdk;
    std::string facebookSdk;
    std::string engineVersion;

    // The engine's version text in `engineVersion`, the rest empty.
    SDKVersion();
    // Compares all eight texts, so a difference in any one version makes two reports unequal.
    bool operator==(const SDKVersion&) const = default;
};

// These overloads must stay in this namespace, where the JSON library finds them by argument type.
// Writing uses the ordered type, which keeps the keys in the order they are listed.
void to_json(nlohmann::ordered_json& json, const MAXInfo::MAXAdUnit& unit);
void from_json(const nlohmann::json& json, MAXInfo::MAXAdUnit& unit);
void to_json(nlohmann::ordered_json& json, const AdmobInfo::AdmobAdUnit& unit);
void from_json(const nlohmann::json& json, AdmobInfo::AdmobAdUnit& unit);
// A part that was never set is null.
void to_json(nlohmann::ordered_json& json, const AppInfo& info);
void to_json(nlohmann::ordered_json& json, const SDKVersion& version);

}  // namespace ZTR
