/*
 * Tests the text of a remote configuration value against the rules for its key, and returns the
 * first problem as a message or an empty string when there is none. CheckRemotePayload finds the
 * key's checker in a table; the checker parses the JSON into records and passes them to the Check
 * functions. These all report to one Problems object and hand down the path of the value they look
 * at, so a message can name a place such as "[3].Rewards[0].Key". Checking goes on after a
 * problem, so later steps must cope with values already found wrong.
 */
#include "core/RemoteConfigChecks.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"
#include "core/ConfigRecords.h"
#include "core/JsonRecord.h"
#include "core/Numbers.h"
#include "engine/Log.h"
#include "liveops/LiveopsConfig.h"
#include "liveops/achievement/EventAchievementConfig.h"
#include "liveops/collect/EventCollectConfig.h"
#include "liveops/dice/Cell1001Config.h"
#include "liveops/dice/Event1001ShopConfig.h"
#include "monetization/ads/PlayerClassifyData.h"
#include "monetization/offers/FreeGiftConfig.h"

namespace {

// Collects the first problem found, with where it is.
class Problems {
public:
    // Only the first failure is kept, so the order of the checks decides which problem is
    // reported. The ": " keeps the message from being empty even when `where` is empty, which
    // matters because an empty message means that nothing was found.
    void Expect(bool ok, const std::string& where, const std::string& problem) {
        if (!ok && first_.empty()) first_ = where + ": " + problem;
    }
    const std::string& first() const { return first_; }

private:
    std::string first_;
};

// A value in a problem, cut short: the message goes to the log.
std::string Quoted(std::string_view value) {
    return "'" + engine::Excerpt(value) + "'";
}

// An empty `where` stands for the whole text, so At("", 2) gives "[2]" for an entry of a top-level
// list.
std::string At(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// Leaves out the dot at the top level: an empty `where` with "Max" gives "Max", while "[2]" with
// "Key" gives "[2].Key".
std::string Member(const std::string& where, const char* name) {
    return where.empty() ? name : where + "." + name;
}

void AtLeast(Problems& p, const std::string& where, int value, int min) {
    p.Expect(value >= min, where,
             "must be at least " + std::to_string(min) + ", not " + std::to_string(value));
}

// Both ends are allowed. Passing the same number as min and max demands exactly that value, which
// the dice board and shop use for their numbering.
void Within(Problems& p, const std::string& where, int value, int min, int max) {
    p.Expect(value >= min && value <= max, where,
             "must be from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                 std::to_string(value));
}

void ItemId(Problems& p, const std::string& where, const std::string& id) {
    p.Expect(IsItemId(id), where, Quoted(id) + " is not an item id");
}

void WholeNumberText(Problems& p, const std::string& where, const std::string& text, int min,
                     int max) {
    // The number travels as text, so it is parsed first. Texts such as "", " 5" or "12a" are
    // reported as no number, and the range is tested only when there is a value to test.
    auto value = ParseInt(text);
    p.Expect(value.has_value(), where, Quoted(text) + " is not a whole number");
    if (value) Within(p, where, *value, min, max);
}

// Stays below the largest 32-bit int, 2,147,483,647, and so does the sum of two such amounts.
constexpr int kMaxAmount = 1'000'000'000;

// The main board a new player starts on.
constexpr int kBoardColumns = 9;
constexpr int kBoardRows = 7;
// Sane sizes for a new player's items.
constexpr size_t kInstanceIdLength = 32;
constexpr int kMaxCharges = 10'000;
constexpr size_t kRecipeSlots = 3;
constexpr size_t kMaxScriptedDrops = 1000;

// `count` whole numbers (of at most nine digits) joined by underscores.
bool IsJoinedNumbers(std::string_view text, int count) {
    int parts = 0;
    size_t start = 0;
    // The comparison includes the end of the text so that an empty last part is seen. In "1_2_"
    // the start moves to 4, equal to the size, and the empty part is refused; an empty text fails
    // the same way. After a proper last part the start is one past the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('_', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        // Nine digits at most keep each part within a 32-bit int. Signs and spaces are refused,
        // while leading zeros are accepted.
        if (part.empty() || part.size() > 9 ||
            part.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts == count;
}

// A producer's root: two whole numbers joined by '_' ("1_2").
bool IsItemIdRoot(std::string_view root) {
    return IsJoinedNumbers(root, 2);
}

// Item id -> whole number from `min` (drop weights, counters, required counts).
void ItemCounts(Problems& p, const std::string& where, const std::vector<KeyValue>& list, int min,
                int max) {
    for (size_t i = 0; i < list.size(); ++i) {
        ItemId(p, Member(At(where, i), "Key"), list[i].Key);
        WholeNumberText(p, Member(At(where, i), "Value"), list[i].Value, min, max);
    }
}

// "Coin", "Gem", "Energy" or an item id -> an amount.
void Reward(Problems& p, const std::string& where, const KeyValue& reward) {
    // The names are compared exactly, so "coin" is not a currency and, not being an item id, is
    // reported.
    bool currency = reward.Key == "Coin" || reward.Key == "Gem" || reward.Key == "Energy";
    p.Expect(currency || IsItemId(reward.Key), Member(where, "Key"),
             Quoted(reward.Key) + " is neither a currency nor an item id");
    WholeNumberText(p, Member(where, "Value"), reward.Value, 0, kMaxAmount);
}

void Rewards(Problems& p, const std::string& where, const std::vector<KeyValue>& list) {
    for (size_t i = 0; i < list.size(); ++i) Reward(p, At(where, i), list[i]);
}

void ItemIds(Problems& p, const std::string& where, const std::vector<std::string>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) ItemId(p, At(where, i), ids[i]);
}

void Percents(Problems& p, const std::string& where, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) Within(p, At(where, i), values[i], 0, 100);
}

// Task ids have the form of item ids: three numbers joined by underscores.
bool IsTaskId(std::string_view id) {
    return IsItemId(id);
}

// CheckList picks among the Check overloads by record type, so a record type used with it needs an
// overload of its own. `w` is the path of the record and starts the path of each of its fields.
void Check(const ItemDataBase& r, const std::string& w, Problems& p) {
    ItemId(p, Member(w, "ID"), r.ID);
    Within(p, Member(w, "ItemType"), r.ItemType, 1, 10);
    AtLeast(p, Member(w, "ItemLevel"), r.ItemLevel, 1);
    AtLeast(p, Member(w, "ItemTypeID"), r.ItemTypeID, 0);
    // An empty text or "0" is accepted in place of an id; other values must have the form of one.
    if (r.MergeID != "" && r.MergeID != "0") ItemId(p, Member(w, "MergeID"), r.MergeID);
    // The first entry names std::pair so that the type of the list's elements can be deduced, and
    // the braced entries after it take the same type. The name beside each value goes into the
    // message, so a new field needs both. Zero passes for all of them.
    for (auto [name, value] : {std::pair{"Cost", r.Cost},
                               {"SellPrice", r.SellPrice},
                               {"MaxStackSubType", r.MaxStackSubType},
                               {"DropPerStackSubType", r.DropPerStackSubType},
                               {"SubTypeRecharge", r.SubTypeRecharge},
                               {"NumberDropPerStack", r.NumberDropPerStack},
                               {"MaxStack", r.MaxStack},
                               {"StackRecharge", r.StackRecharge},
                               {"SpeedUpCost", r.SpeedUpCost}}) {
        AtLeast(p, Member(w, name), value, 0);
    }
    // Each drop weight is limited to 100 by itself and the weights need not add up to 100. The
    // point lists below are counters and may go up to kMaxAmount.
    ItemCounts(p, Member(w, "DropItem"), r.DropItem, 0, 100);
    ItemCounts(p, Member(w, "DropItemPoint"), r.DropItemPoint, 0, kMaxAmount);
    ItemCounts(p, Member(w, "SubTypeDrop"), r.SubTypeDrop, 0, 100);
    ItemCounts(p, Member(w, "SubTypeDropPoint"), r.SubTypeDropPoint, 0, kMaxAmount);
    if (!r.DropItemLastID.empty()) ItemId(p, Member(w, "DropItemLastID"), r.DropItemLastID);
    Within(p, Member(w, "BoardConfig"), r.BoardConfig, -1, 1);
    // Reads as "if it can drop, it has drops": an item that cannot drop passes with an empty list.
    p.Expect(!r.CanDropItem() || !r.DropItem.empty(), Member(w, "DropItem"),
             "a producer needs at least one drop");
}

void Check(const GameTask& r, const std::string& w, Problems& p) {
    p.Expect(IsTaskId(r.TaskID), Member(w, "TaskID"), Quoted(r.TaskID) + " is not a task id");
    for (size_t i = 0; i < r.UnlockRequirements.size(); ++i) {
        const KeyValue& kv = r.UnlockRequirements[i];
        std::string at = At(Member(w, "UnlockRequirements"), i);
        p.Expect(kv.Key == "1" || kv.Key == "2", Member(at, "Key"),
                 Quoted(kv.Key) + " is neither 1 (a task) nor 2 (a level)");
        // Key decides how Value is to be read. Only a level is a number, so the value of a task
        // requirement is not parsed here.
        if (kv.Key == "2") WholeNumberText(p, Member(at, "Value"), kv.Value, 0, kMaxAmount);
    }
    // A required count starts at 1, unlike the amount of a reward, which may be 0.
    ItemCounts(p, Member(w, "CompleteCondition"), r.CompleteCondition, 1, kMaxAmount);
    Rewards(p, Member(w, "Rewards"), r.Rewards);
}

void Check(const DailyGameTask& r, const std::string& w, Problems& p) {
    // Reuses the task rules with a longer path, so a bad id in the first record is reported at
    // "[0].GameTask.TaskID".
    Check(r.GameTask, Member(w, "GameTask"), p);
    AtLeast(p, Member(w, "LevelUnlock"), r.LevelUnlock, 0);
    Within(p, Member(w, "SetNo"), r.SetNo, 1, 12);
    AtLeast(p, Member(w, "TimeLimit"), r.TimeLimit, 1);
}

void Check(const PlayerLevelData& r, const std::string& w, Problems& p) {
    AtLeast(p, Member(w, "Level"), r.Level, 1);
    AtLeast(p, Member(w, "Exp"), r.Exp, 0);
    Rewards(p, Member(w, "Rewards"), r.Rewards);
    for (size_t i = 0; i < r.TaskRequire.size(); ++i) {
        p.Expect(!r.TaskRequire[i].empty(), At(Member(w, "TaskRequire"), i), "names no task");
    }
}

void Check(const KeyValueMaxLevel& r, const std::string& w, Problems& p) {
    // This key is a number written as text, so it is parsed before its range is tested.
    WholeNumberText(p, Member(w, "Key"), r.Key, 0, kMaxAmount);
    AtLeast(p, Member(w, "LevelThreshold"), r.LevelThreshold, 0);
}

void Check(const DiscoveryReward& r, const std::string& w, Problems& p) {
    AtLeast(p, Member(w, "Level"), r.Level, 1);
    Rewards(p, Member(w, "Rewards"), r.Rewards);
}

void Check(const MilestonesData& r, const std::string& w, Problems& p) {
    AtLeast(p, Member(w, "ID"), r.ID, 0);
    AtLeast(p, Member(w, "Exp"), r.Exp, 0);
    Rewards(p, Member(w, "Rewards"), r.Rewards);
    for (size_t i = 0; i < r.LevelRequire.size(); ++i) {
        AtLeast(p, At(Member(w, "LevelRequire"), i), r.LevelRequire[i], 1);
    }
}

// Scripted first drops: a producer's root ("1_2": two whole numbers) and
// the ids it drops first, in order.
void Check(const InitItemIDs& r, const std::string& w, Problems& p) {
    p.Expect(IsItemIdRoot(r.ItemIDRoots), Member(w, "ItemIDRoots"),
             Quoted(r.ItemIDRoots) + " is not two whole numbers joined by '_'");
    p.Expect(r.DropIDs.size() <= kMaxScriptedDrops, Member(w, "DropIDs"),
             "holds " + std::to_string(r.DropIDs.size()) + " drops, more than " +
                 std::to_string(kMaxScriptedDrops));
    ItemIds(p, Member(w, "DropIDs"), r.DropIDs);
}

struct BoardSize {
    int columns;
    int rows;
};
constexpr BoardSize kMainBoard{kBoardColumns, kBoardRows};
// The collect event's own board.
constexpr BoardSize kCollectBoard{8, 6};

// An item of a new board of `size`.
void CheckBoardItem(const IngameItemData& r, const std::string& w, Problems& p, BoardSize size) {
    ItemId(p, Member(w, "ID"), r.ID);
    // Cells are counted from 0: on the main board X runs from 0 to 8 and Y from 0 to 6, on the
    // collect board from 0 to 7 and from 0 to 5.
    Within(p, Member(Member(w, "Point"), "X"), r.Point.X, 0, size.columns - 1);
    Within(p, Member(Member(w, "Point"), "Y"), r.Point.Y, 0, size.rows - 1);
    // Compares the number behind the enum, so the check relies on NONE and SEAL_TO_NONE being the
    // ends of the accepted range. A status added outside them is refused until these bounds are
    // changed.
    Within(p, Member(w, "ITEM_STATUS"), static_cast<int>(r.ITEM_STATUS),
           static_cast<int>(ITEM_STATUS::NONE), static_cast<int>(ITEM_STATUS::SEAL_TO_NONE));
    p.Expect(r.InstanceID.size() <= kInstanceIdLength, Member(w, "InstanceID"),
             "is longer than " + std::to_string(kInstanceIdLength) + " characters");
    for (auto [name, value] : {std::pair{"Stack", r.Stack},
                               {"CurrentItemCandrop", r.CurrentItemCandrop},
                               {"StackSubType", r.StackSubType},
                               {"CurrentSubTypeItemCandrop", r.CurrentSubTypeItemCandrop}}) {
        Within(p, Member(w, name), value, 0, kMaxCharges);
    }
    Within(p, Member(w, "UnlockStart"), r.UnlockStart, 0, 2);
    // The two point lists may be absent from an item, so each is tested before it is dereferenced,
    // and an item without them passes.
    if (r.DropItemPoint) ItemCounts(p, Member(w, "DropItemPoint"), *r.DropItemPoint, 0, kMaxAmount);
    if (r.SubTypeDropPoint)
        ItemCounts(p, Member(w, "SubTypeDropPoint"), *r.SubTypeDropPoint, 0, kMaxAmount);
    // A recipe's slots: each empty or holding an item.
    p.Expect(r.Type8SlotIDs.size() <= kRecipeSlots, Member(w, "Type8SlotIDs"),
             "holds more than " + std::to_string(kRecipeSlots) + " slots");
    // An empty slot is skipped here but still counts towards the limit on slots above.
    for (size_t i = 0; i < r.Type8SlotIDs.size(); ++i) {
        if (!r.Type8SlotIDs[i].empty())
            ItemId(p, At(Member(w, "Type8SlotIDs"), i), r.Type8SlotIDs[i]);
    }
}

// A new board (a new player's, or a collect week's): items on the board's
// cells, one item per cell.
std::string CheckFirstBoard(std::string_view text, BoardSize size = kMainBoard) {
    std::string error;
    auto items = json_record::Parse<std::vector<IngameItemData>>(text, error);
    // Without parsed records there is nothing to walk, so the parser's own message is returned.
    // The other checkers that parse records do the same.
    if (!items) return error;
    Problems p;
    const size_t cells = static_cast<size_t>(size.columns * size.rows);
    // Tested before the items so that an overfull board is reported as such. On the 63 cells of
    // the main board, 64 items with valid places must share a cell, and without this order the
    // message would name only the shared cell.
    p.Expect(items->size() <= cells, "",
             "holds " + std::to_string(items->size()) + " items, more than the board's " +
                 std::to_string(cells) + " cells");
    std::set<std::pair<int, int>> taken;
    for (size_t i = 0; i < items->size(); ++i) {
        const IngameItemData& item = (*items)[i];
        CheckBoardItem(item, At("", i), p, size);
        // insert reports false in `second` when the cell is already in the set, so of two items on
        // cell 2_3 the later one is named in the message.
        p.Expect(taken.insert({item.Point.X, item.Point.Y}).second, Member(At("", i), "Point"),
                 "the cell " + std::to_string(item.Point.X) + "_" + std::to_string(item.Point.Y) +
                     " already holds an item");
    }
    return p.first();
}

void Check(const ShopItemConfig& r, const std::string& w, Problems& p) {
    for (size_t i = 0; i < r.Cost.size(); ++i) {
        // Only the amount of a cost entry is tested here, not its Key.
        WholeNumberText(p, Member(At(Member(w, "Cost"), i), "Value"), r.Cost[i].Value, 0,
                        kMaxAmount);
    }
    AtLeast(p, Member(w, "Ads"), r.Ads, 0);
    AtLeast(p, Member(w, "LevelThreshold"), r.LevelThreshold, 0);
    AtLeast(p, Member(w, "Limit"), r.Limit, 0);
}

void Check(const TipSpawnConfig& r, const std::string& w, Problems& p) {
    AtLeast(p, Member(w, "Key"), r.Key, 0);
    ItemIds(p, Member(w, "Value"), r.Value);
}

// Accepts every record. CheckList needs an overload for this type, and for "AB_test_config" being
// readable as a list of these records is the whole test.
void Check(const KeyValue&, const std::string&, Problems&) {}

// Serves the keys whose whole text is a list of ids. The empty path makes a bad fifth entry show
// as "[4]".
void CheckItemIdList(const std::vector<std::string>& ids, Problems& p) {
    ItemIds(p, "", ids);
}

// The record is the whole text and not an entry of a list, so paths begin with the field's name,
// as in "BasePercent[2]".
void CheckDoubleBubble(const DoubleBubbleConfig& r, Problems& p) {
    AtLeast(p, "UnlockLevelID", r.UnlockLevelID, 0);
    ItemIds(p, "NoneDropBubble", r.NoneDropBubble);
    Percents(p, "BasePercent", r.BasePercent);
    Percents(p, "PerLevel", r.PerLevel);
    Percents(p, "Max", r.Max);
    Within(p, "Change209_4_1_Percent", r.Change209_4_1_Percent, 0, 100);
    Within(p, "LuckyGiftPercent", r.LuckyGiftPercent, 0, 100);
    Within(p, "MainTaskRequiredPercent", r.MainTaskRequiredPercent, 0, 100);
    Within(p, "MainTaskRequiredItemTypeIDPercent", r.MainTaskRequiredItemTypeIDPercent, 0, 100);
    AtLeast(p, "MaxDoubleBubble", r.MaxDoubleBubble, 0);
}

void CheckMultipliers(const MultiplierConfig& r, Problems& p) {
    for (auto [name, value] : {std::pair{"Item_Cost", r.Item_Cost},
                               {"StackRecharge_Type2", r.StackRecharge_Type2},
                               {"Start_Energy_Cost", r.Start_Energy_Cost},
                               {"Event_1001_Task_Reward", r.Event_1001_Task_Reward},
                               {"Event_1001_DailyTask_Reward", r.Event_1001_DailyTask_Reward},
                               {"Event_1001_Shop_Cost", r.Event_1001_Shop_Cost},
                               {"Event_1001_EndTime", r.Event_1001_EndTime}}) {
        // Zero and negative factors are refused, while 1000 itself passes.
        p.Expect(value > 0 && value <= 1000, name, "must be a factor above 0 and up to 1000");
    }
}

void CheckFreeGifts(const FreeGiftConfig& r, Problems& p) {
    for (size_t i = 0; i < r.LevelThresholds.size(); ++i) {
        AtLeast(p, At("LevelThresholds", i), r.LevelThresholds[i], 0);
    }
    for (size_t i = 0; i < r.IAPThresholds.size(); ++i) {
        p.Expect(r.IAPThresholds[i] >= 0, At("IAPThresholds", i), "must not be negative");
    }
    // Walks two levels, and the path keeps both indexes: the first gift of the second entry is
    // "FreeGifts[1].Items[0]". Progress must be at least 1, but a Quota of 0 is accepted.
    for (size_t t = 0; t < r.FreeGifts.size(); ++t) {
        const auto& gifts = r.FreeGifts[t].Items;
        for (size_t i = 0; i < gifts.size(); ++i) {
            std::string at = At(Member(At("FreeGifts", t), "Items"), i);
            Reward(p, Member(at, "Reward"), gifts[i].Reward);
            AtLeast(p, Member(at, "Progress"), gifts[i].Progress, 1);
            AtLeast(p, Member(at, "Quota"), gifts[i].Quota, 0);
        }
    }
}

// Adds no rule of its own: CheckWhole has already read the text as a LiveopsConfig, and it needs a
// function to call and to take the type from.
void CheckLiveopsSwitches(const LiveopsConfig&, Problems&) {}

// Reward steps of the weekly events: each at least 1 point and rising.
void Thresholds(Problems& p, const std::vector<RewardsThreshold>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string at = At("RewardThresholds", i);
        // The lower limit comes from the step before. If the first step has 50 points, the second
        // needs at least 51, so equal or falling steps are refused.
        AtLeast(p, Member(at, "Point"), steps[i].Point, i == 0 ? 1 : steps[i - 1].Point + 1);
        Rewards(p, Member(at, "Rewards"), steps[i].Rewards);
    }
}

void CheckEventCollect(const EventCollectConfig& r, Problems& p) {
    for (auto [name, percent] :
         {std::pair{"SpawnPercent", r.SpawnPercent}, {"MergePercent", r.MergePercent}}) {
        p.Expect(percent >= 0 && percent <= 100, name,
                 engine::Cat("must be from 0 to 100, not ", percent));
    }
    // Shared with the achievement event, so a change to the rule for reward steps affects both
    // configurations.
    Thresholds(p, r.RewardThresholds);
    for (size_t i = 0; i < r.RewardsDrop.size(); ++i) {
        AtLeast(p, Member(At("RewardsDrop", i), "ItemLv"), r.RewardsDrop[i].ItemLv, 1);
        ItemIds(p, Member(At("RewardsDrop", i), "RewardID"), r.RewardsDrop[i].RewardID);
    }
    for (size_t i = 0; i < r.FirstInQueue.size(); ++i) {
        Within(p, Member(At("FirstInQueue", i), "TypeID"), r.FirstInQueue[i].TypeID, 6001, 6004);
        ItemIds(p, Member(At("FirstInQueue", i), "Items"), r.FirstInQueue[i].Items);
    }
}

void CheckEventAchievement(const EventAchievementConfig& r, Problems& p) {
    for (size_t i = 0; i < r.Missions.size(); ++i) {
        const std::string at = At("Missions", i);
        Within(p, Member(at, "ID"), r.Missions[i].ID, 1, 8);
        AtLeast(p, Member(at, "Count"), r.Missions[i].Count, 1);
        AtLeast(p, Member(at, "Reward"), r.Missions[i].Reward, 0);
    }
    Thresholds(p, r.RewardThresholds);
}

void CheckPlayerClassify(const PlayerClassifyData& r, Problems& p) {
    constexpr size_t kClasses = 7;
    // These are lower limits, so longer lists pass.
    p.Expect(r.moneyThreshold.size() >= 3, "moneyThreshold", "needs 3 thresholds");
    p.Expect(r.LevelThresholds.size() >= 3, "LevelThresholds", "needs 3 thresholds");
    p.Expect(r.adsSettingsCollection.size() >= kClasses, "adsSettingsCollection",
             "needs one entry per player class (7)");
    p.Expect(r.adsFullConditions.size() >= kClasses, "adsFullConditions",
             "needs one entry per player class (7)");
    // Runs over the entries that are there and not up to kClasses, because a list that is too
    // short has been reported but is still walked. Entries beyond the seventh are checked too.
    for (size_t c = 0; c < r.adsSettingsCollection.size(); ++c) {
        const auto& settings = r.adsSettingsCollection[c].adsSettings;
        for (size_t i = 0; i < settings.size(); ++i) {
            std::string at = At(Member(At("adsSettingsCollection", c), "adsSettings"), i);
            AtLeast(p, Member(at, "adsQuota"), settings[i].adsQuota, 0);
            AtLeast(p, Member(at, "adsCooldown"), settings[i].adsCooldown, 0);
        }
    }
    AtLeast(p, "AdRemoveInterTime", r.AdRemoveInterTime, 0);
}

// The dice board: 24 cells numbered by their place, whole amounts and weights
// up to a million, and a chest where the tutorial's first throw lands (only a
// chest ends the tutorial).
std::string CheckBoard1001(std::string_view text) {
    std::string error;
    auto board = json_record::Parse<std::vector<Cell1001Config>>(text, error);
    if (!board) return error;
    // Returns at once instead of reporting to Problems, because the tutorial's cell is read by a
    // fixed index below and a shorter list might not contain it.
    if (board->size() != board1001::kCells) {
        return "needs " + std::to_string(board1001::kCells) + " cells, not " +
               std::to_string(board->size());
    }
    Problems p;
    for (size_t i = 0; i < board->size(); ++i) {
        const Cell1001Config& cell = (*board)[i];
        // With the index as both limits, the cell at index 5 must have Step 5, so a missing,
        // repeated or misplaced cell shows up at the first place that differs.
        Within(p, Member(At("", i), "Step"), cell.Step, static_cast<int>(i), static_cast<int>(i));
        Within(p, Member(At("", i), "Amount"), cell.Amount, 0, board1001::kMaxAmount);
        Within(p, Member(At("", i), "Ratio"), cell.Ratio, 0, board1001::kMaxAmount);
    }
    p.Expect((*board)[board1001::kTutorialCell].Type == 2,
             Member(At("", board1001::kTutorialCell), "Type"),
             "the tutorial's cell must be a chest (2)");
    return p.first();
}

// What a dice-shop slot may sell: an event-restaurant piece, a currency or
// an item id, never a die (a granted die would be queued as a board item).
void ShopItem(Problems& p, const std::string& where, const std::string& item) {
    const int piece = shop1001::PieceOf(item);
    const bool currency = item == "Coin" || item == "Gem" || item == "Energy";
    // rfind with position 0 can match only at the start, so it tests for the prefix. An id such as
    // "1001_1_3" is therefore not accepted as an item, while "1001_2_3" is.
    const bool sellable = (piece >= shop1001::kFirstPiece && piece <= shop1001::kLastPiece) ||
                          currency || (IsItemId(item) && item.rfind("1001_1_", 0) != 0);
    p.Expect(sellable, where, Quoted(item) + " is neither an event piece, a currency nor an item");
}

// The dice shop: zones 1 to 5 once each, their stages numbered 1, 2, ... in
// order, each with one cost per item.
std::string CheckShop1001(std::string_view text) {
    std::string error;
    auto zones = json_record::Parse<std::vector<Event1001ShopZoneConfig>>(text, error);
    if (!zones) return error;
    Problems p;
    std::set<int> seen;
    for (size_t z = 0; z < zones->size(); ++z) {
        const Event1001ShopZoneConfig& zone = (*zones)[z];
        const std::string at = At("", z);
        Within(p, Member(at, "Zone"), zone.Zone, 1, shop1001::kZones);
        // The set catches a zone that comes twice. The zones themselves may be listed in any
        // order, unlike the stages inside them.
        p.Expect(seen.insert(zone.Zone).second, Member(at, "Zone"),
                 "zone " + std::to_string(zone.Zone) + " is listed twice");
        for (size_t s = 0; s < zone.Stages.size(); ++s) {
            const Event1001ShopStageConfig& stage = zone.Stages[s];
            const std::string stageAt = At(Member(at, "Stages"), s);
            // Stages count from 1 while the index counts from 0, so the stage at index 2 must be
            // numbered 3.
            Within(p, Member(stageAt, "Stage"), stage.Stage, static_cast<int>(s) + 1,
                   static_cast<int>(s) + 1);
            p.Expect(!stage.Items.empty(), Member(stageAt, "Items"), "has no slot");
            p.Expect(stage.Items.size() == stage.Value.size(), Member(stageAt, "Value"),
                     "needs one cost per item (" + std::to_string(stage.Items.size()) + ")");
            for (size_t i = 0; i < stage.Items.size(); ++i) {
                ShopItem(p, At(Member(stageAt, "Items"), i), stage.Items[i]);
            }
            // Costs have a loop of their own because the two lists may differ in length. That has
            // been reported above, but checking goes on, and one shared index could run past the
            // shorter list.
            for (size_t i = 0; i < stage.Value.size(); ++i) {
                Within(p, At(Member(stageAt, "Value"), i), stage.Value[i], 0, shop1001::kMaxCost);
            }
        }
    }
    return p.first();
}

// A list of records, each checked at its index.
template <class T>
std::string CheckList(std::string_view text) {
    std::string error;
    auto list = json_record::Parse<std::vector<T>>(text, error);
    // An empty list parses and passes. Keys that must have at least one record are wrapped in
    // CheckNonEmptyList.
    if (!list) return error;
    Problems p;
    for (size_t i = 0; i < list->size(); ++i) Check((*list)[i], At("", i), p);
    return p.first();
}

// T is taken from the parameter of `check`, so the function passed in also decides what the text
// is parsed as: CheckFreeGifts makes it a FreeGiftConfig.
template <class T>
std::string CheckWhole(std::string_view text, void (*check)(const T&, Problems&)) {
    std::string error;
    auto value = json_record::Parse<T>(text, error);
    if (!value) return error;
    Problems p;
    check(*value, p);
    return p.first();
}

std::string CheckNonEmptyList(std::string_view text, std::string (*checkList)(std::string_view)) {
    // Must run first, because the result of the second parse below is used without a test. That
    // holds only while each `checkList` passed here reports text that is not valid JSON.
    std::string problem = checkList(text);
    if (!problem.empty()) return problem;
    std::string error;
    // Parses again because `checkList` returns only a message and not the records it read.
    auto json = json_record::ParseJson(text, error);
    return json->empty() ? "the list is empty" : "";
}

enum class Kind { Any, List };

// Records of parts not built yet: the right kind of JSON is all that is known.
std::string JsonOfKind(std::string_view text, Kind kind) {
    std::string error;
    auto json = json_record::ParseJson(text, error);
    if (!json) return error;
    // Kind::Any lets every valid JSON value through, a plain number included; Kind::List demands
    // an array but does not look at its entries.
    if (kind == Kind::List && !json->is_array()) return "expected a list";
    return "";
}

using Checker = std::function<std::string(std::string_view)>;

// Connects each configuration key with its checker. A new key needs an entry here, since a key
// that is not in the table is not checked at all.
const std::map<std::string, Checker, std::less<>>& Checkers() {
    auto any = [](std::string_view t) { return JsonOfKind(t, Kind::Any); };
    auto list = [](std::string_view t) { return JsonOfKind(t, Kind::List); };
    auto collectBoard = [](std::string_view t) { return CheckFirstBoard(t, kCollectBoard); };
    // Built once, on the first call, and then only read. CheckFirstBoard is wrapped in lambdas
    // because its default board size is not part of its function type, so the bare function could
    // not be called with the text alone.
    static const std::map<std::string, Checker, std::less<>> checkers{
        {"Item_Data",
         [](std::string_view t) { return CheckNonEmptyList(t, CheckList<ItemDataBase>); }},
        {"task_data", [](std::string_view t) { return CheckNonEmptyList(t, CheckList<GameTask>); }},
        {"Level_Data",
         [](std::string_view t) { return CheckNonEmptyList(t, CheckList<PlayerLevelData>); }},
        {"Info_Max_Level", CheckList<KeyValueMaxLevel>},
        {"DiscoveryList", [](std::string_view t) { return CheckWhole(t, CheckItemIdList); }},
        {"DailyTask", CheckList<DailyGameTask>},
        {"DiscoveryRewards", CheckList<DiscoveryReward>},
        {"Milestones_Data", CheckList<MilestonesData>},
        {"First_Drops_Data", CheckList<InitItemIDs>},
        {"First_Board_Data", [](std::string_view t) { return CheckFirstBoard(t); }},
        {"First_Board_Data1", [](std::string_view t) { return CheckFirstBoard(t); }},
        {"First_Board_Data_6001", collectBoard},
        {"First_Board_Data_6002", collectBoard},
        {"First_Board_Data_6003", collectBoard},
        {"First_Board_Data_6004", collectBoard},
        {"Double_Bubble_Config",
         [](std::string_view t) { return CheckWhole(t, CheckDoubleBubble); }},
        {"Shop_Item_Config", CheckList<ShopItemConfig>},
        {"Item_Type_8_Data", list},
        {"free_gift_config", [](std::string_view t) { return CheckWhole(t, CheckFreeGifts); }},
        {"relax_corner", any},
        {"tip_spawn_config", CheckList<TipSpawnConfig>},
        {"inventory_priority_config",
         [](std::string_view t) { return CheckWhole(t, CheckItemIdList); }},
        {"liveops_config", [](std::string_view t) { return CheckWhole(t, CheckLiveopsSwitches); }},
        {"event_collect_merge_config",
         [](std::string_view t) { return CheckWhole(t, CheckEventCollect); }},
        {"event_achievement_config",
         [](std::string_view t) { return CheckWhole(t, CheckEventAchievement); }},
        {"board_1001_config", CheckBoard1001},
        {"shop_1001_config", CheckShop1001},
        {"multiplier_config", [](std::string_view t) { return CheckWhole(t, CheckMultipliers); }},
        {"Level_Priority_Config", list},
        {"Player_Classify_Data",
         [](std::string_view t) { return CheckWhole(t, CheckPlayerClassify); }},
        {"AB_test_config", CheckList<KeyValue>},
    };
    return checkers;
}

}  // namespace

// Needs exactly three parts: "209_4_1" is an id, while "209_4", "209_4_1_1" and "209_4_x" are not.
// Only the form is tested, not whether such an item exists.
bool IsItemId(std::string_view id) {
    return IsJoinedNumbers(id, 3);
}

std::string CheckRemotePayload(const std::string& key, std::string_view text) {
    auto it = Checkers().find(key);
    // A key without a checker gives the same empty result as a text that passed, so a misspelled
    // key in the table would let its texts through unchecked. Keys are compared exactly, including
    // case.
    if (it == Checkers().end()) return "";
    return it->second(text);
}
