/*
 * Keeps the dice event's saved record: the dice wallet, a list of type and count, and the shop
 * progress, nested as zone, stage and slot. Entries are found by their number rather than by
 * position, and the shop getters add a missing entry, so even asking about a slot can grow the
 * record. The field lists at the top serve both loading and saving. The shop calls start from the
 * running zone and its current stage, so Zone must be right before they are used.
 */
#include "liveops/dice/Event1001Data.h"

#include <algorithm>

#include "core/JsonRecord.h"

namespace {

// Record is const when saving and plain when loading, so one list serves both ways and a field
// added here is both written and read. The strings are the JSON names of the fields in the save.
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
    visit("IsGetFreeDice", r.IsGetFreeDice);
}

// The iterator follows the constness of the wallet, which lets the const count and the changing
// calls share one search.
template <class Dice>
auto FindDice(Dice& dice, EEvent1001Dice type) {
    return std::find_if(dice.begin(), dice.end(),
                        [key = static_cast<int>(type)](const auto& e) { return e.Key == key; });
}

template <class Slots>
auto FindSlot(Slots& slots, int slot) {
    return std::find_if(slots.begin(), slots.end(),
                        [slot](const KeyIntValueBool& e) { return e.Key == slot; });
}

}  // namespace

// The sum is not limited: with 3 held, an amount of -5 leaves -2, so the count must be checked
// before spending.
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

void Event1001Data::SetDice(EEvent1001Dice type, int value) {
    auto entry = FindDice(ListDice, type);
    if (entry == ListDice.end()) {
        ListDice.emplace_back(static_cast<int>(type), value);
    } else {
        entry->Value = value;
    }
}

void Event1001Data::ResetDice() {
    for (KeyIntValueInt& entry : ListDice) entry.Value = 0;
}

void Event1001ShopStageData::OnBuy(int slot) {
    auto entry = FindSlot(ListBought, slot);
    if (entry == ListBought.end()) {
        ListBought.emplace_back(slot, true);
    } else {
        entry->Value = true;
    }
}

// Listing the slot as unbought matters to CheckDoneStage, which judges the listed slots alone.
bool Event1001ShopStageData::IsBought(int slot) {
    auto entry = FindSlot(ListBought, slot);
    if (entry != ListBought.end()) return entry->Value;
    ListBought.emplace_back(slot, false);
    return false;
}

// The reference points into ListStageData. A later call that adds a stage can move the elements,
// so do not keep it across a stage change.
Event1001ShopStageData& Event1001ShopZoneData::GetCurrentStage() {
    auto stage = std::find_if(ListStageData.begin(), ListStageData.end(),
                              [this](const Event1001ShopStageData& s) { return s.ID == Stage; });
    if (stage != ListStageData.end()) return *stage;
    Event1001ShopStageData added;
    added.ID = Stage;
    return ListStageData.emplace_back(std::move(added));
}

// Adding a zone can move the other zones in the vector, so take this reference afresh after Zone
// changes.
Event1001ShopZoneData& Event1001Data::GetCurrentShopZoneData() {
    auto zone = std::find_if(ListShopZoneData.begin(), ListShopZoneData.end(),
                             [this](const Event1001ShopZoneData& z) { return z.ID == Zone; });
    if (zone != ListShopZoneData.end()) return *zone;
    Event1001ShopZoneData added;
    added.ID = Zone;
    return ListShopZoneData.emplace_back(std::move(added));
}

int Event1001Data::CurrentStage() {
    return GetCurrentShopZoneData().Stage;
}

void Event1001Data::SetCurrentStage(int stage) {
    GetCurrentShopZoneData().Stage = stage;
}

Event1001ShopStageData& Event1001Data::GetCurrentStage() {
    return GetCurrentShopZoneData().GetCurrentStage();
}

void Event1001Data::OnBuyShopItem(int slot) {
    GetCurrentStage().OnBuy(slot);
}

bool Event1001Data::IsBoughtShopItem(int stage, int slot) {
    // CheckDoneStage leaves a stage once its listed slots are all bought, so lower stages need no
    // lookup.
    if (stage < CurrentStage()) return true;
    return GetCurrentStage().IsBought(slot);
}

bool Event1001Data::CheckDoneStage() {
    const auto& bought = GetCurrentStage().ListBought;
    // all_of is true for an empty list, so the stage's slots must have been listed through
    // IsBought first. With slots 0, 1 and 2 listed and 2 unbought, the stage stays; once 2 is
    // bought, stage 1 becomes 2.
    const bool done = std::all_of(bought.begin(), bought.end(),
                                  [](const KeyIntValueBool& slot) { return slot.Value; });
    if (done) SetCurrentStage(CurrentStage() + 1);
    return done;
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

// ordered_json keeps members in the order they are added, so the save follows the field lists
// above.
void to_json(nlohmann::ordered_json& j, const Event1001ShopStageData& r) {
    VisitStage(r, json_record::MemberWriter(j));
}
void to_json(nlohmann::ordered_json& j, const Event1001ShopZoneData& r) {
    VisitZone(r, json_record::MemberWriter(j));
}
void to_json(nlohmann::ordered_json& j, const Event1001Data& r) {
    VisitEvent(r, json_record::MemberWriter(j));
}
