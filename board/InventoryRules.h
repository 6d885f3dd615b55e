#pragma once

#include <optional>
#include <vector>

struct GameData;
struct IngameItemData;

// The rules of the inventory over the player's record: the price of the next
// slot, the tags of newly granted slots, and the clocks of an item that
// leaves it.
//
// Slot prices come from the text asset "Buy_Slot", a JSON list of gem prices
// indexed by InventorySlot - InventorySlotBought (the base slots plus the
// slots bought with gems so far): granted slots never raise the price.
class InventoryRules {
public:
    // No slot is sold once the base and bought slots reach this many.
    static constexpr int kMostBuyableSlots = 32;

    // The prices of "Buy_Slot"; empty (with a logged error) when the asset
    // cannot be read.
    static std::vector<int> ReadSlotPrices();
    // The gem price of the next slot; none when no more slots are sold, or
    // when the price list has no entry for it (logged: the list is too short).
    static std::optional<int> NextSlotPrice(const GameData& data, const std::vector<int>& prices);

    // How many granted slots have not yet been shown with their new tag.
    static int UnseenGrantedSlots(const GameData& data);
    static void MarkGrantedSlotsSeen(GameData& data);

    // Moves the item's recharge clocks on by the time it spent stored
    // (now - InInventoryTimeStamp), so a producer neither recharges nor loses
    // time while stored. A clock at 0 (never started) stays at 0.
    static void ShiftClocksForTimeStored(IngameItemData& item, double now);
};
