#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/KeyValue.h"

// How a reward list ("Coin", "Gem", "Energy" or an item id, each with its
// amount as whole decimal text) becomes player data. Reward lists come from
// remote configuration, mail and gift codes, so an entry that cannot be read
// is skipped with a logged error naming its source and key, and the rest is
// granted; currency sums stop at the largest int.
namespace reward_rule {

// The item types that grant a resource instead of an item.
inline constexpr int kEnergyItem = 202;
inline constexpr int kGoldItem = 204;
inline constexpr int kGemItem = 206;
inline constexpr int kUnlimitedEnergyItem = 210;
inline constexpr int kInventorySlotItem = 211;
// Most units of one item entry when the settings name no other number.
inline constexpr int kDefaultMostItemUnits = 999;

// a + b, held at the ends of int.
int SaturatingAdd(int a, int b);

// An item entry's item: its type id, level and, for a resource type, what
// one unit grants.
struct RewardItem {
    int typeId = 0;
    int level = 0;
    std::optional<int> amount;
};

// The entry's amount, or none (logged) when its value is not whole decimal
// text. An item entry's units are capped at the setting
// "rewards"/"most_item_units" (logged).
std::optional<int> ReadAmount(const KeyValue& entry, const std::string& source, bool isItem);
// The catalogue's item of that id, or none (logged) when the catalogue lacks
// it or a resource type's table has no amount for its level.
std::optional<RewardItem> ReadItem(const std::string& id, const std::string& source);

// Which grant a list gets: from a reward popup's opener (events named after
// the source) or from a discovery (fixed names; unlimited energy and slots
// queue as items).
enum class Path { Popup, Discovery };
// How one granting caller names its events and which items it converts.
struct Variant {
    std::string earnSuffix;  // analytics sources "coin_earn_" + suffix, ...
    std::string category;    // of the backend earn
    std::string detail;
    bool announceEnergyItems = false;  // energy items send OnDataChange
    bool convertTimeAndSlots = true;   // unlimited energy and slots granted, else queued
    bool unlimitedByPopup = false;     // unlimited energy left to the reward popup's close
};
// Grants every readable entry of `rewards` at once; does not save. Energy of
// the "Energy" key is added without the refresh message. Dice-event points
// are the event's own and are left alone.
void GrantAll(const std::vector<KeyValue>& rewards, const Variant& variant);
// The same for a popup's opener or a discovery.
void GrantAll(const std::vector<KeyValue>& rewards, const std::string& source, Path path);

// A currency reached the player: the analytics earn event named
// `eventName` and the backend earn.
void ReportEarn(const std::string& currency, int amount, const std::string& eventName,
                const std::string& group, const std::string& detail);
// Adds currency with the sums held at the largest int; energy with the
// refresh message when `updateUI`.
void AddGold(int amount);
void AddGem(int amount);
void AddEnergy(int amount, bool updateUI);

}  // namespace reward_rule
