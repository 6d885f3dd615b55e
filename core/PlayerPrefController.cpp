/*
 * Wraps engine preferences in typed getters and setters. Flags are stored as the integers 1 and 0,
 * and each key is named once above so that reading and writing agree. General time stamps are
 * written as whole seconds but can be read from either a float or an integer.
 */
#include "core/PlayerPrefController.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"

namespace {

constexpr const char* kSuggestNoti = "suggest_noti_timestamp";
constexpr const char* kSuggestRate = "suggest_rate_timestamp";
constexpr const char* kDailyInventoryAds = "is_daily_inventory_ads";
constexpr const char* kUserOrganic = "is_user_organic";

}  // namespace

float PlayerPrefController::SuggestNotiTimeStamp() {
    return engine::Prefs().GetFloat(kSuggestNoti);
}
void PlayerPrefController::SetSuggestNotiTimeStamp(float value) {
    engine::Prefs().SetFloat(kSuggestNoti, value);
}
float PlayerPrefController::SuggestRateTimeStamp() {
    return engine::Prefs().GetFloat(kSuggestRate);
}
void PlayerPrefController::SetSuggestRateTimeStamp(float value) {
    engine::Prefs().SetFloat(kSuggestRate, value);
}
bool PlayerPrefController::IsDailyInventoryAds() {
    // The default of 1 makes the flag true until a 0 is saved.
    return engine::Prefs().GetInt(kDailyInventoryAds, 1) == 1;
}
void PlayerPrefController::SetIsDailyInventoryAds(bool value) {
    engine::Prefs().SetInt(kDailyInventoryAds, value ? 1 : 0);
}
bool PlayerPrefController::IsUserOrganic() {
    return engine::Prefs().GetInt(kUserOrganic, 1) == 1;
}
void PlayerPrefController::SetIsUserOrganic(bool value) {
    engine::Prefs().SetInt(kUserOrganic, value ? 1 : 0);
}
bool PlayerPrefController::IsInitUserInstall() {
    // Tests for the key itself, because IsUserOrganic also answers true when nothing has been
    // saved.
    return engine::Prefs().HasKey(kUserOrganic);
}

double PlayerPrefController::TimeStamp(const std::string& key, double fallback) {
    const engine::Preferences& prefs = engine::Prefs();
    if (!prefs.HasKey(key)) return fallback;
    // NaN as the default tells a key without a float value from a saved 0.
    const float saved = prefs.GetFloat(key, std::nanf(""));
    if (!std::isnan(saved)) return saved;
    // The smallest int marks a missing value, so 0 and negative stamps can still be read back.
    const int missing = std::numeric_limits<int>::min();
    const int whole = prefs.GetInt(key, missing);
    return whole == missing ? fallback : whole;
}

void PlayerPrefController::SetTimeStamp(const std::string& key, double seconds) {
    // Rounds down, so 12.9 is saved as 12 and -0.5 as -1. The result must fit in an int.
    engine::Prefs().SetInt(key, static_cast<int>(std::floor(seconds)));
}
