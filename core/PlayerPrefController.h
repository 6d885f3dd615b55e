#pragma once

#include <string>

// Typed access to a few preference values.
class PlayerPrefController {
public:
    // When the notification permission was last suggested ("suggest_noti_timestamp").
    static float SuggestNotiTimeStamp();
    static void SetSuggestNotiTimeStamp(float value);
    // When a rating was last suggested ("suggest_rate_timestamp").
    static float SuggestRateTimeStamp();
    static void SetSuggestRateTimeStamp(float value);
    // The inventory's daily ad slot is still on offer today ("is_daily_inventory_ads").
    static bool IsDailyInventoryAds();
    static void SetIsDailyInventoryAds(bool value);
    // The installation came without a paid campaign ("is_user_organic").
    static bool IsUserOrganic();
    static void SetIsUserOrganic(bool value);
    // The attribution has told whether the installation is organic.
    static bool IsInitUserInstall();

    // A time stamp (seconds since 2000-01-01) kept in whole seconds: a float
    // near 8e8 steps by 64 s. A stamp saved as a float by older versions is
    // still read; `fallback` when there is none.
    static double TimeStamp(const std::string& key, double fallback = 0);
    static void SetTimeStamp(const std::string& key, double seconds);
};
