#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Manager.h"

namespace engine {
class Prefab;
}
class BoardController;
class IBoardCheat;
class GamePlayState;

// The registry of what the board screens share (the board in play, its
// screen state, the testers' cheat bar, the ids shown with the blue
// highlight), and the per-level amount tables that decide what a consumable
// item is worth: entry k is the amount for an item of level k + 1 of that
// item type id.
class ResourceHelper : public engine::Manager<ResourceHelper> {
public:
    ::GamePlayState* GamePlayState = nullptr;
    IBoardCheat* cc = nullptr;  // the testers' cheat bar
    std::vector<std::string> EffectItemHightLightBlue;
    // Task "0_1_12" was done when the registry started.
    bool IsDoneTask0_1_12 = false;
    // The board in play; a board stores itself here when it starts.
    ::BoardController* BoardController = nullptr;
    // Templates of the board's item views: their overlays by ITEM_EFFECT,
    // the secondary-drop and recharge components, the recipe marker.
    std::vector<std::shared_ptr<const engine::Prefab>> ItemsEffect;
    std::shared_ptr<const engine::Prefab> pfSubTypeController;
    std::shared_ptr<const engine::Prefab> pfItemSourceController;
    std::shared_ptr<const engine::Prefab> pfItemType8Effect;
    // The template of the board screen's item-queue button.
    std::shared_ptr<const engine::Prefab> pfInQueueItem;
    // The effect a piece of the dice event's riverside appears in, taken
    // from the pool; the restaurant supplies it.
    std::shared_ptr<const engine::Prefab> PfEffectDecoration;
    // The looks of the order cards' customers, main and daily.
    std::vector<int> SkeletonDataAssetCustomers{0, 1, 2, 3, 4, 5};
    std::vector<int> SkeletonDataAssetCustomersDaily{0, 1, 2, 3};

    std::vector<int> EnergyItem{1, 6, 15, 40, 100};                         // 202, energy
    std::vector<int> UnlimitedEnergyItem{300, 600, 900, 1800, 3600, 7200};  // 210, seconds
    std::vector<int> GoldItem{1, 3, 8, 20, 50, 120};                        // 204, coins
    std::vector<int> GemItem{1, 3, 7, 16};                                  // 206, gems
    std::vector<int> InventorySlot{1, 0, 0, 0};                             // 211, slots
    std::vector<int> TimeSipItem{30, 60, 120, 240, 480};                    // 209, seconds skipped
    std::vector<int> LBTokenItem{1, 3, 8, 20, 50};                          // 5001, ranking points

    // The table of an item type id (202, 204, 206, 209, 210, 211, 5001), or
    // null for a type that has none.
    const std::vector<int>* TableOf(int itemTypeId) const;
    // What an item of that type id and level is worth. An unknown type or a
    // level outside its table is a catalogue error: logged, and none.
    std::optional<int> AmountOf(int itemTypeId, int itemLevel) const;
    bool CanEffectItemHightLightBlue(const std::string& id) const;
    // A rating may be suggested now: the player is past level 11, rated the
    // game at least one star, and the last suggestion is 12 hours old. A yes
    // starts the next 12 hours.
    static bool CanShowRateSuggest();
    // Customer look `index` (modulo the list's length; 0 for an empty list).
    int GetSkeletonDataAssetCustomer(int index) const;
    int GetSkeletonDataAssetCustomerDaily(int index) const;

protected:
    void Start() override;
};
