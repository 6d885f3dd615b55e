/*
 * One list of key and member pairs drives the live-ops state's JSON in both directions. Each
 * ReadRecord and to_json passes its own visitor to the same walk, so reading and writing cannot
 * drift apart in their key names.
 */
#include "liveops/LiveopsData.h"

#include "core/JsonRecord.h"

namespace {

// Record deduces to a const type for the writer and a mutable one for the readers. A member added
// to the struct is neither saved nor loaded until it is listed here, and renaming a key cuts off
// values saved under the old one.
template <class Record, class Visit>
void VisitMembers(Record& r, Visit&& visit) {
    visit("TimeStamp", r.TimeStamp);
    visit("IsShowLBTut", r.IsShowLBTut);
    visit("IsShowRushTut", r.IsShowRushTut);
    visit("IsShowCollectTut", r.IsShowCollectTut);
    visit("IsShowAchievementTut", r.IsShowAchievementTut);
    visit("LBPoint", r.LBPoint);
    visit("LBTop", r.LBTop);
    visit("IsEndRush", r.IsEndRush);
    visit("CollectPoint", r.CollectPoint);
    visit("CollectThreshold", r.CollectThreshold);
    visit("ListAchievement", r.ListAchievement);
    visit("AchievementPoint", r.AchievementPoint);
    visit("AchievementThreshold", r.AchievementThreshold);
    visit("LBEndTime", r.LBEndTime);
    visit("CollectEndTime", r.CollectEndTime);
    visit("AchievementEndTime", r.AchievementEndTime);
    visit("GameplayCollectData", r.GameplayCollectData);
    visit("Event1001", r.Event1001);
    visit("SettledEventIDs", r.SettledEventIDs);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, LiveopsData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, LiveopsData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const LiveopsData& r) {
    VisitMembers(r, json_record::MemberWriter(j));
}
