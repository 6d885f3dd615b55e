#include "liveops/collect/GameplayCollectData.h"

#include "core/JsonRecord.h"

namespace {

template <class Record, class Visit>
void VisitMembers(Record& r, Visit&& visit) {
    visit("IIDOnBoard", r.IIDOnBoard);
    visit("ListItemInQueue", r.ListItemInQueue);
    visit("CurrentUnlockItemLevel", r.CurrentUnlockItemLevel);
}

}  // namespace

void GameplayCollectData::AddItemInQueue(std::shared_ptr<IngameItemData> item) {
    ListItemInQueue.push_back(std::move(item));
}

void ReadRecord(const nlohmann::json& j, GameplayCollectData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const GameplayCollectData& r) {
    VisitMembers(r, json_record::MemberWriter(j));
}
