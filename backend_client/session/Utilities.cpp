/*
 * Answers two lookups: the package id from the device facts, and the ad type for a format name
 * through a fixed table of aliases.
 */
#include "backend_client/session/Utilities.h"

#include <utility>

#include "platform/Device.h"

namespace ZTR::Utilities {

std::string Utils::GetPackageName() {
    return platform::Device::Info().packageId;
}

std::optional<AdType> Utils::GetAdType(std::string_view adType) {
    // Several spellings lead to one type. Names must be written in lower case here, because the
    // input is lowered before the comparison and a capital in the table would never match.
    static const std::pair<std::string_view, AdType> kNames[] = {
        {"rewarded_video", AdType::videoReward},
        {"reward", AdType::videoReward},
        {"rewarded", AdType::videoReward},
        {"interstitial", AdType::interstitial},
        {"inter", AdType::interstitial},
        {"banner", AdType::banner},
        {"leader", AdType::banner},
        {"banner300x250", AdType::banner300x250},
        {"interstitialreward", AdType::interstitialReward},
        {"rewardinterstitial", AdType::interstitialReward},
        {"interstitial_reward", AdType::interstitialReward},
        {"app_open", AdType::appOpenAd},
        {"appopenad", AdType::appOpenAd},
        {"native", AdType::native},
        {"native_ad", AdType::native},
        {"mrec", AdType::MREC},
        {"offerwall", AdType::offerWall},
        {"collapsiblebanner", AdType::collapsibleBanner},
        {"collapsible_banner", AdType::collapsibleBanner},
    };
    std::string lower(adType);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The whole text must match: "Inter" is found as "inter", but "inter " with a trailing space
    // gives nothing.
    for (const auto& [name, type] : kNames) {
        if (lower == name) return type;
    }
    return std::nullopt;
}

}  // namespace ZTR::Utilities
