#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/Point.h"
#include "core/KeyValue.h"

struct ItemDataBase;

// The state of an item beyond plain: bubbles, cobwebs and sealed cartons.
enum class ITEM_STATUS {
    NONE = 0,
    DOUBLE_BUBBLE = 1,  // a bonus copy that expires into a coin unless freed
    COBWEBBED = 2,      // cannot move or act; a merge onto it frees it
    SEAL_CARTON = 3,    // a merge next to it turns it COBWEBBED
    SEAL_TO_NONE = 4,   // a merge next to it turns it NONE
};

// A source of uniformly random whole numbers in [minInclusive, maxExclusive).
// The drop choice draws from one, so tests can script its rolls.
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;
// The game's own stream for drops (reproducible with a global seed).
RandomRange DropRandom();

// One concrete item: on a board, in the inventory or in the item queue. It
// is held by reference (see IngameItemList): moving an item between lists
// moves the record, and a view keeps the record it shows.
struct IngameItemData {
    std::string ID;
    ::Point Point;
    std::string InstanceID;  // 32 lower-case hex digits, fresh for every new record
    ::ITEM_STATUS ITEM_STATUS = ::ITEM_STATUS::NONE;
    // This item's copy of the catalogue's forced-drop counters; unset until
    // the first drop choice for a record made from an id and a cell. An unset
    // list is saved as null and read back unset.
    std::optional<std::vector<KeyValue>> DropItemPoint = std::vector<KeyValue>{};
    int Stack = 0;  // positive while the producer holds charges
    int CurrentItemCandrop = 0;
    double DropItemTimeStamp = 0;
    std::optional<std::vector<KeyValue>> SubTypeDropPoint = std::vector<KeyValue>{};
    int StackSubType = 0;
    double SubTypeDropTimeStamp = 0;
    int CurrentSubTypeItemCandrop = 0;
    double BubbleTimeStamp = 0;
    double InInventoryTimeStamp = 0;
    int UnlockStart = 0;  // chests and ovens: 0 locked, 1 unlocking, 2 open
    std::vector<std::string> Type8SlotIDs;

    IngameItemData();
    // The counter lists are left unset: the drop choice makes them.
    IngameItemData(std::string id, ::Point point);

    bool CanMerge() const;
    bool CanMove() const;
    bool CanTap() const;

    // Adds the whole recharge periods passed since DropItemTimeStamp (at
    // most MaxStack stacks; none when the clock stands before it or the
    // producer has no recharge time), keeps the charges within 0 and the
    // producer's most, and moves the reference time on by those periods.
    void SetCurrentItemCandrop(const ItemDataBase& db, double now);
    // The same for the secondary drop's charges.
    void SetCurrentSubTypeItemCandrop(const ItemDataBase& db, double now);
    // The id of the next drop: a forced one when a counter has run down, else
    // a weighted roll over the drop table; then advances the counters.
    std::string GetItemCanDropID(const ItemDataBase& db, const RandomRange& random = DropRandom());
    // The id of the next secondary drop, or "" for none. The secondary
    // counters start from the catalogue's at every call.
    std::string GetItemSubTypeCanDropID(const ItemDataBase& db,
                                        const RandomRange& random = DropRandom());
};

// Seconds a recharge has run since its reference time `stamp`. A device
// clock set back before the stamp starts the period again from now: the
// stamp moves to now and the stack bookkeeping `stack` to 0.
double ElapsedOrRestart(double& stamp, int& stack, double now);

// The items of one place (a board, the inventory, the queue).
using IngameItemList = std::vector<std::shared_ptr<IngameItemData>>;

namespace json_record {
class TextObject;
class TextWriter;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, IngameItemData& item);
void ReadRecord(json_record::TextObject& j, IngameItemData& item);
void to_json(nlohmann::ordered_json& j, const IngameItemData& item);
// The record's JSON text written directly (json_record::WriteText).
void WriteRecordText(json_record::TextWriter& w, const IngameItemData& item);
