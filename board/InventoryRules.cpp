/*
 * Stateless rules over the player and item records that the caller passes in. The price list is
 * loaded by ReadSlotPrices and handed back by the caller to NextSlotPrice, so a lookup reads no
 * asset.
 */
#include "board/InventoryRules.h"

#include <algorithm>
#include <string>

#include "board/IngameItemData.h"
#include "core/GameData.h"
#include "core/JsonRecord.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
constexpr const char* kSlotPricesAsset = "config/Buy_Slot";
}  // namespace

std::vector<int> InventoryRules::ReadSlotPrices() {
    std::string error = "the asset is missing";
    if (auto text = engine::Assets().LoadText(kSlotPricesAsset)) {
        if (auto prices = json_record::Parse<std::vector<int>>(*text, error)) return *prices;
    }
    engine::log::Error(std::string("the slot prices \"Buy_Slot\" cannot be read: ") + error);
    return {};
}

std::optional<int> InventoryRules::NextSlotPrice(const GameData& data,
                                                 const std::vector<int>& prices) {
    const int index = data.InventorySlot - data.InventorySlotBought;
    // Tested before the list bounds, so reaching the end of sales returns none without logging an
    // error.
    if (index >= kMostBuyableSlots) return std::nullopt;
    if (index < 0 || index >= static_cast<int>(prices.size())) {
        engine::log::Error(engine::Cat("\"Buy_Slot\" has no price for slot ", index, " (",
                                       prices.size(), " prices)"));
        return std::nullopt;
    }
    return prices[static_cast<size_t>(index)];
}

int InventoryRules::UnseenGrantedSlots(const GameData& data) {
    return std::max(0, data.InventorySlotBought - data.InventorySlotBoughtNewActive);
}

void InventoryRules::MarkGrantedSlotsSeen(GameData& data) {
    // The max keeps the seen count from dropping if InventorySlotBought is ever the lower one.
    data.InventorySlotBoughtNewActive =
        std::max(data.InventorySlotBoughtNewActive, data.InventorySlotBought);
}

void InventoryRules::ShiftClocksForTimeStored(IngameItemData& item, double now) {
    const double stored = now - item.InInventoryTimeStamp;
    // Stored at 100 and taken out at 160, a clock of 70 becomes 130: the 30 already elapsed is
    // kept.
    if (item.DropItemTimeStamp != 0) item.DropItemTimeStamp += stored;
    if (item.SubTypeDropTimeStamp != 0) item.SubTypeDropTimeStamp += stored;
}
