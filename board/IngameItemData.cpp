/*
 * Keeps one item's record: the charges that return with time, the choice of what it drops, and its
 * saved form. The two recharge methods add whole periods counted by WholePeriods and move their
 * reference times on by the same periods. A drop is chosen over the item's own counters in a fixed
 * order: a forced pick, else a weighted roll, then AdvanceCounters. Reading and writing go through
 * VisitMembers, so the saved keys stand in one place.
 */
#include "board/IngameItemData.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

#include "board/ItemDataBase.h"
#include "core/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Instance ids must differ across runs too (a saved item keeps its id), so
// they come from the device's entropy, not from the seeded game streams.
std::string NewInstanceID() {
    thread_local std::mt19937_64 engine{std::random_device{}()};
    char text[33];
    // The zero padding to 16 digits keeps every id at 32 characters, which with the closing null
    // fill the 33 bytes; small draws would otherwise give shorter ids.
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(engine()),
                  static_cast<unsigned long long>(engine()));
    return text;
}

// Whole periods of `period` seconds from `since` to `now`: 0 when the clock
// stands before `since` or the division has no finite result, and at most
// the largest int, so later products fit in 64 bits.
int64_t WholePeriods(double now, double since, double period) {
    // 150 seconds at a period of 60 give 2.5, cut to 2. A period of 0 divides to infinity or NaN,
    // which the next line turns into 0.
    const double periods = std::trunc((now - since) / period);
    if (!std::isfinite(periods) || periods <= 0) return 0;
    constexpr auto kMost = static_cast<double>(std::numeric_limits<int>::max());
    return periods < kMost ? static_cast<int64_t>(periods) : static_cast<int64_t>(kMost);
}

int ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The id of the last counter that has run down to 0, or "".
std::string LastRunDown(const std::vector<KeyValue>& counters) {
    // There is no early exit, so the later of two spent counters wins: with A at 0, B at 3 and C
    // at 0 the pick is C. AdvanceCounters then leaves A at 0, so A can be forced at a following
    // call.
    std::string pick;
    for (const KeyValue& counter : counters) {
        if (counter.GetValueToInt() == 0) pick = counter.Key;
    }
    return pick;
}

// A roll from 1 to 100 over per-cent weights: the first entry whose running
// sum reaches it, or "" when the weights leave a gap there.
std::string WeightedPick(const std::vector<KeyValue>& weights, const RandomRange& random) {
    // The upper bound is exclusive, hence 101. With A at 70 and B at 20, a roll of 70 gives A, 71
    // gives B, and 91 to 100 give no entry.
    const int roll = random(1, 101);
    int sum = 0;
    for (const KeyValue& entry : weights) {
        sum += entry.GetValueToInt();
        if (sum >= roll) return entry.Key;
    }
    return "";
}

// After a drop of `pick`: its counters start again from the catalogue's
// value, every other counter comes one drop closer to 0 (never below).
void AdvanceCounters(std::vector<KeyValue>& counters, const std::vector<KeyValue>& catalogue,
                     const std::string& pick) {
    for (KeyValue& counter : counters) {
        if (counter.Key == pick) {
            for (const KeyValue& start : catalogue) {
                if (start.Key == pick) {
                    counter.Value = start.Value;
                    break;
                }
            }
        } else {
            counter.Value = std::to_string(std::max(counter.GetValueToInt() - 1, 0));
        }
    }
}

// The quoted names are the keys of the saved record: after a change here, records saved under the
// old key no longer fill that member. Item is const for writing and mutable for reading, so one
// list serves both.
template <class Item, class Visit>
void VisitMembers(Item& item, Visit&& visit) {
    visit("ID", item.ID);
    visit("Point", item.Point);
    visit("InstanceID", item.InstanceID);
    visit("ITEM_STATUS", item.ITEM_STATUS);
    visit("DropItemPoint", item.DropItemPoint);
    visit("Stack", item.Stack);
    visit("CurrentItemCandrop", item.CurrentItemCandrop);
    visit("DropItemTimeStamp", item.DropItemTimeStamp);
    visit("SubTypeDropPoint", item.SubTypeDropPoint);
    visit("StackSubType", item.StackSubType);
    visit("SubTypeDropTimeStamp", item.SubTypeDropTimeStamp);
    visit("CurrentSubTypeItemCandrop", item.CurrentSubTypeItemCandrop);
    visit("BubbleTimeStamp", item.BubbleTimeStamp);
    visit("InInventoryTimeStamp", item.InInventoryTimeStamp);
    visit("UnlockStart", item.UnlockStart);
    visit("Type8SlotIDs", item.Type8SlotIDs);
}

// Reads a counter list, where null means unset.
template <class Object>
struct ItemReader : json_record::MemberReader<Object> {
    using json_record::MemberReader<Object>::operator();
    void operator()(const char* key, std::optional<std::vector<KeyValue>>& member) const {
        // A default-built record holds an empty list, not an unset one, so null has to clear it
        // here.
        if (json_record::NullMember(this->object, key)) {
            member.reset();
            return;
        }
        json_record::MemberReader<Object>::operator()(key, member);
    }
};

}  // namespace

RandomRange DropRandom() {
    // Shared by all the functions this returns: they hold no state of their own, so their draws
    // advance one sequence.
    static engine::Random stream = engine::Random::ForStream("item_drop");
    return
        [](int minInclusive, int maxExclusive) { return stream.Range(minInclusive, maxExclusive); };
}

IngameItemData::IngameItemData() : InstanceID(NewInstanceID()) {}

IngameItemData::IngameItemData(std::string id, ::Point point) : IngameItemData() {
    ID = std::move(id);
    Point = point;
    DropItemPoint.reset();
    SubTypeDropPoint.reset();
}

bool IngameItemData::CanMerge() const {
    return ITEM_STATUS == ::ITEM_STATUS::NONE || ITEM_STATUS == ::ITEM_STATUS::COBWEBBED;
}

// A bubble can move and be tapped but not merged; a cobwebbed item can merge and be tapped but not
// moved; a sealed carton can do none of these.
bool IngameItemData::CanMove() const {
    return ITEM_STATUS != ::ITEM_STATUS::COBWEBBED && CanTap();
}

bool IngameItemData::CanTap() const {
    return ITEM_STATUS != ::ITEM_STATUS::SEAL_CARTON && ITEM_STATUS != ::ITEM_STATUS::SEAL_TO_NONE;
}

void IngameItemData::SetCurrentItemCandrop(const ItemDataBase& db, double now) {
    // A producer without a recharge time never recharges.
    const double period = db.StackRecharge;
    const int64_t periods = WholePeriods(now, DropItemTimeStamp, period);
    const int64_t most = int64_t{db.NumberDropPerStack} * db.MaxStack;
    // With 5 drops per stack, 3 stacks at most and 2 charges left, 4 periods add 3 times 5, giving
    // 17, which the cap cuts to 15.
    int64_t charges = CurrentItemCandrop +
                      std::min<int64_t>(periods, db.MaxStack) * int64_t{db.NumberDropPerStack};
    charges = std::min(std::max<int64_t>(charges, 0), most);
    CurrentItemCandrop = ClampToInt(charges);
    // All the passed periods are taken off, also those beyond the cap, and the rest stays: from
    // 100 to 250 at 60 seconds the reference becomes 220, with 30 seconds already run.
    DropItemTimeStamp += static_cast<double>(periods) * period;
    Stack = CurrentItemCandrop > 0 ? 1 : 0;
}

void IngameItemData::SetCurrentSubTypeItemCandrop(const ItemDataBase& db, double now) {
    const int64_t periods = WholePeriods(now, SubTypeDropTimeStamp, db.SubTypeRecharge);
    const int64_t perStack = db.DropPerStackSubType;
    const int64_t charges =
        std::min(CurrentSubTypeItemCandrop + periods * perStack, perStack * db.MaxStackSubType);
    CurrentSubTypeItemCandrop = ClampToInt(charges);
    // Holds the periods this call counted, so a second call within the same period sets it to 0.
    StackSubType = static_cast<int>(periods);
    SubTypeDropTimeStamp += static_cast<double>(periods) * db.SubTypeRecharge;
}

std::string IngameItemData::GetItemCanDropID(const ItemDataBase& db, const RandomRange& random) {
    if (!DropItemPoint || DropItemPoint->size() != db.DropItemPoint.size()) {
        DropItemPoint = db.DropItemPoint;
    }
    std::string pick = LastRunDown(*DropItemPoint);
    if (pick.empty()) pick = WeightedPick(db.DropItem, random);
    // Runs before the fallback below, so a first entry used to fill a gap has its counter lowered,
    // not restarted.
    AdvanceCounters(*DropItemPoint, db.DropItemPoint, pick);
    if (!pick.empty()) return pick;
    if (db.DropItem.empty()) {
        engine::log::Error("item " + db.ID + " has an empty drop table");
        return "";
    }
    return db.DropItem.front().Key;
}

std::string IngameItemData::GetItemSubTypeCanDropID(const ItemDataBase& db,
                                                    const RandomRange& random) {
    SubTypeDropPoint = db.SubTypeDropPoint;
    // On fresh counters a forced pick happens only where the catalogue itself holds 0.
    std::string pick = LastRunDown(*SubTypeDropPoint);
    if (pick.empty()) pick = WeightedPick(db.SubTypeDrop, random);
    AdvanceCounters(*SubTypeDropPoint, db.SubTypeDropPoint, pick);
    return pick;
}

double ElapsedOrRestart(double& stamp, int& stack, double now) {
    if (now >= stamp) return now - stamp;
    stamp = now;
    stack = 0;
    return 0;
}

void ReadRecord(const nlohmann::json& j, IngameItemData& item) {
    VisitMembers(item, ItemReader<const nlohmann::json>{{j}});
}

void ReadRecord(json_record::TextObject& j, IngameItemData& item) {
    VisitMembers(item, ItemReader<json_record::TextObject>{{j}});
}

void to_json(nlohmann::ordered_json& j, const IngameItemData& item) {
    VisitMembers(item, json_record::MemberWriter(j));
}

void WriteRecordText(json_record::TextWriter& w, const IngameItemData& item) {
    json_record::WriteMembers(w, [&](auto&& visit) { VisitMembers(item, visit); });
}
