/*
 * Fills the classification tuning from a JSON object, key by key. The keys are matched as text and
 * spelled exactly like the fields, "Interstital" included, so renaming one here stops it from
 * matching existing tuning.
 */
#include "monetization/ads/PlayerClassifyData.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, PlayerClassifyData& r) {
    using json_record::Member;
    Member(j, "moneyThreshold", r.moneyThreshold);
    Member(j, "LevelThresholds", r.LevelThresholds);
    Member(j, "adsSettingsCollection", r.adsSettingsCollection);
    Member(j, "adsFullConditions", r.adsFullConditions);
    Member(j, "LevelBannerAds", r.LevelBannerAds);
    Member(j, "LevelOpenAds", r.LevelOpenAds);
    Member(j, "ShowOpenAdsAfterAds", r.ShowOpenAdsAfterAds);
    Member(j, "LevelLoadAdsRewarded", r.LevelLoadAdsRewarded);
    Member(j, "LevelLoadAdsInterstital", r.LevelLoadAdsInterstital);
    Member(j, "AdRemoveInterTime", r.AdRemoveInterTime);
}
