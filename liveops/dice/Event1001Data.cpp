#include "liveops/dice/Event1001Data.h"

#include <algorithm>

#include "core/JsonRecord.h"

namespace {

template <class Record, class Visit>
void VisitStage(Record& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("ListBought", r.ListBought);
}

template <class Record, class Visit>
void VisitZone(Record& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Stage", r.Stage);
    visit("ListStageData", r.ListStageData);
}

template <class Record, class Visit>
void VisitEvent(Record& r, Visit&& visit) {
    visit("Zone", r.Zone);
    visit("EndTime", r.EndTime);
    visit("Level", r.Level);
    visit("Step", r.Step);
    visit("Point", r.Point);
    visit("ListDice", r.ListDice);
    visit("BuyDiceByGem", r.BuyDiceByGem);
    visit("ListShopZoneData", r.ListShopZoneData);
    visit("IsShowInfo", r.IsShowInfo);
}

template <class Dice>
auto FindDice(Dice& dice, EEvent1001Dice type) {
    return std::find_if(dice.begin(), dice.end(),
                        [key = static_cast<int>(type)](const auto& e) { return e.Key == key; });
}

}  // namespace

void Event1001Data::AddDice(EEvent1001Dice type, int amount) {
    auto entry = FindDice(ListDice, type);
    if (entry == ListDice.end()) {
        ListDice.emplace_back(static_cast<int>(type), amount);
    } else {
        entry->Value += amount;
    }
}

int Event1001Data::GetDiceAmount(EEvent1001Dice type) const {
    auto entry = FindDice(ListDice, type);
    return entry == ListDice.end() ? 0 : entry->Value;
}

void ReadRecord(const nlohmann::json& j, Event1001ShopStageData& r) {
    VisitStage(r, json_record::MemberReader{j});
}
void ReadRecord(const nlohmann::json& j, Event1001ShopZoneData& r) {
    VisitZone(r, json_record::MemberReader{j});
}
void ReadRecord(const nlohmann::json& j, Event1001Data& r) {
    VisitEvent(r, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const Event1001ShopStageData& r) {
    VisitStage(r, json_record::MemberWriter(j));
}
void to_json(nlohmann::ordered_json& j, const Event1001ShopZoneData& r) {
    VisitZone(r, json_record::MemberWriter(j));
}
void to_json(nlohmann::ordered_json& j, const Event1001Data& r) {
    VisitEvent(r, json_record::MemberWriter(j));
}
