/*
 * Holds the list operations and the JSON reading and writing of the collect event's saved board.
 * Both readers and the writer run through one visitor, so they share the same member names in the
 * same order.
 */
#include "liveops/collect/GameplayCollectData.h"

#include <algorithm>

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

namespace {

// Matches by address, not by content: another record with the same id stays, and a pointer that is
// not in the list changes nothing. Erasing drops the list's share of ownership, so the record dies
// here if nobody else holds it.
void RemoveRecord(IngameItemList& list, const IngameItemData* item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [item](const auto& record) { return record.get() == item; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void GameplayCollectData::RemoveItemInQueue(const IngameItemData* item) {
    RemoveRecord(ListItemInQueue, item);
}

void GameplayCollectData::RemoveIngameItemData(const IngameItemData* item) {
    RemoveRecord(IIDOnBoard, item);
}

int GameplayCollectData::GetCurrentUnlockItemLevel(int ID) const {
    for (const KeyValue& entry : CurrentUnlockItemLevel) {
        if (entry.GetKeyToInt() == ID) return entry.GetValueToInt();
    }
    return 0;
}

void ReadRecord(const nlohmann::json& j, GameplayCollectData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, GameplayCollectData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const GameplayCollectData& r) {
    VisitMembers(r, json_record::MemberWriter(j));
}
