/*
 * Turns an item's type id and level into an amount by picking a table and indexing it, and decides
 * when a rating may be suggested. AmountOf looks types up through TableOf, so a type missing there
 * has no amount either. The rating check is static and keeps nothing in the object.
 */
#include "core/ResourceHelper.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/PlayerPrefController.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void ResourceHelper::Start() {
    // The gem values are fixed whatever a scene sets.
    GemItem = {1, 3, 7, 16};
    // Read once: a task finished later leaves the flag unchanged until Start runs again. Without a
    // DataController it is false.
    DataController* data = DataController::Instance();
    IsDoneTask0_1_12 = data && data->IsDoneTask("0_1_12");
}

bool ResourceHelper::CanEffectItemHightLightBlue(const std::string& id) const {
    return std::find(EffectItemHightLightBlue.begin(), EffectItemHightLightBlue.end(), id) !=
           EffectItemHightLightBlue.end();
}

const std::vector<int>* ResourceHelper::TableOf(int itemTypeId) const {
    switch (itemTypeId) {
        case 202:
            return &EnergyItem;
        case 204:
            return &GoldItem;
        case 206:
            return &GemItem;
        case 209:
            return &TimeSipItem;
        case 210:
            return &UnlimitedEnergyItem;
        case 211:
            return &InventorySlot;
        case 5001:
            return &LBTokenItem;
        default:
            return nullptr;
    }
}

std::optional<int> ResourceHelper::AmountOf(int itemTypeId, int itemLevel) const {
    const std::vector<int>* table = TableOf(itemTypeId);
    if (!table) {
        engine::log::Error(engine::Cat("no amount table for item type ", itemTypeId));
        return std::nullopt;
    }
    // Levels count from 1: with the default table, level 3 of type 204 reads index 2 and gives 8,
    // while level 7 is past its six entries. Level 0 would wrap to a huge index in the cast below.
    if (itemLevel < 1 || itemLevel > static_cast<int>(table->size())) {
        engine::log::Error(engine::Cat("item type ", itemTypeId, " has no amount for level ",
                                       itemLevel, " (levels 1 to ", table->size(), ")"));
        return std::nullopt;
    }
    return (*table)[static_cast<size_t>(itemLevel - 1)];
}

bool ResourceHelper::CanShowRateSuggest() {
    constexpr int kLevelAbove = 11;
    constexpr double kBetweenSuggestions = 43200;
    DataController* data = DataController::Instance();
    if (!data || data->Level() <= kLevelAbove) return false;
    if (engine::Prefs().GetInt("rating", 0) < 1) return false;
    const double now = GlobalTimer::GameNow();
    if (now - PlayerPrefController::SuggestRateTimeStamp() < kBetweenSuggestions) return false;
    // Ask only when the suggestion will be shown, since a yes uses up the interval regardless.
    PlayerPrefController::SetSuggestRateTimeStamp(static_cast<float>(now));
    return true;
}
