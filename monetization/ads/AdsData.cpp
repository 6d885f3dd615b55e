/*
 * Keeps a placement's daily count and cooldown from the clock and rule passed in; the day rolls
 * over on the next call that needs it, not at midnight.
 */
#include "monetization/ads/AdsData.h"

#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400;

double DayStart(double stamp) {
    return std::floor(stamp / kSecondsPerDay) * kSecondsPerDay;
}

}  // namespace

void AdsData::StartNewDay(double now) {
    if (adsTimeStamp > now) adsTimeStamp = now;
    // Only the count starts over; the cooldown runs across midnight: a stamp of 86000 with
    // cooldown 1800 still has 1300 s left at 86500.
    if (DayStart(adsTimeStamp) < DayStart(now)) adsCount = 0;
}

bool AdsData::CanShowAdsWithQuota(const AdsSetting& setting, double now) {
    StartNewDay(now);
    return adsCount < setting.adsQuota;
}

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    return CanShowAdsWithQuota(setting, now) && now - adsTimeStamp > setting.adsCooldown;
}

bool AdsData::HasCooldown(const AdsSetting& setting, double now) {
    StartNewDay(now);
    return now - adsTimeStamp <= setting.adsCooldown;
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting, double now) {
    StartNewDay(now);
    double left = adsTimeStamp + setting.adsCooldown - now;
    return left > 0 ? static_cast<int>(left) : 0;
}

void AdsData::OnWatchAdsCompleted(double now) {
    // Must precede the new stamp, which would hide that the count belongs to an earlier day.
    StartNewDay(now);
    adsCount += 1;
    adsTimeStamp = now;
}

void AdsData::SetAdsCount(int amount, double now) {
    if (adsTimeStamp > now) adsTimeStamp = now;
    // Moves an old stamp into today, or the next StartNewDay would clear the amount just set.
    if (DayStart(adsTimeStamp) < DayStart(now)) adsTimeStamp = DayStart(now);
    adsCount = amount;
}

void AdsData::ResetAdsCoolDown(const AdsSetting& setting, double now) {
    StartNewDay(now);
    adsTimeStamp = now - setting.adsCooldown;
}
