/*
 * Pays out a list of configured rewards in one pass. Grant hands each entry to Unit, which turns
 * it into a currency and the amount of one unit, or into Currency::None for an item that belongs
 * in the queue. Grant then works out how many units to pay and, for each, changes the balance or
 * the queue before it starts the visual. The top bar is optional and matters only to the visuals,
 * while without a DataController nothing is paid.
 */
#include "progression/TaskRewards.h"

#include <memory>
#include <optional>

#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"

namespace task_rewards {

namespace {

constexpr const char* kSource = "task";

// The flight is decoration, as Grant has already queued the item. Move, shrink and delayed destroy
// share the length 1, so the prop goes as it arrives; change all three together.
void FlyItem(const std::string& itemId, engine::Vec2 from, engine::Vec2 to) {
    engine::GameObject* prop = ItemProp::Spawn(from, itemId);
    engine::Tweens().Move(prop->transform(), to, 1).SetEase(engine::Ease::InBack);
    engine::Tweens().Scale(prop->transform(), 0.5f, 1).SetEase(engine::Ease::OutQuart);
    engine::Object::Destroy(prop, 1);
}

enum class Currency { None, Gem, Coin, Energy };

// The currency an entry grants and how much one unit of it is, or none
// (logged) for an entry that grants nothing readable.
std::optional<std::pair<Currency, int>> Unit(const KeyValue& entry) {
    if (entry.Key == "Gem" || entry.Key == "Coin" || entry.Key == "Energy") {
        const std::optional<int> amount = reward_rule::ReadAmount(entry, kSource, false);
        if (!amount) return std::nullopt;
        const Currency c = entry.Key == "Gem"    ? Currency::Gem
                           : entry.Key == "Coin" ? Currency::Coin
                                                 : Currency::Energy;
        return std::pair{c, *amount};
    }
    const std::optional<reward_rule::RewardItem> item = reward_rule::ReadItem(entry.Key, kSource);
    if (!item) return std::nullopt;
    switch (item->typeId) {
        case reward_rule::kGemItem:
            return std::pair{Currency::Gem, item->amount.value_or(0)};
        case reward_rule::kGoldItem:
            return std::pair{Currency::Coin, item->amount.value_or(0)};
        case reward_rule::kEnergyItem:
            return std::pair{Currency::Energy, item->amount.value_or(0)};
        // A readable item of another type still returns a pair, since nullopt would make Grant
        // skip it. The None case does not use the 0.
        default:
            return std::pair{Currency::None, 0};
    }
}

}  // namespace

void Grant(const std::vector<KeyValue>& rewards, const std::function<engine::Vec2(size_t)>& from,
           engine::Vec2 queueAt, const std::string& earnSuffix) {
    DataController* data = DataController::Instance();
    if (!data) return;
    TopBarController* top = TopBarController::Instance();
    for (size_t index = 0; index < rewards.size(); ++index) {
        const KeyValue& entry = rewards[index];
        const std::optional<std::pair<Currency, int>> unit = Unit(entry);
        if (!unit) continue;
        // The underscore tells an item key that grants currency from a plain currency key. "Gem"
        // with value 50 gives amount 50 and count 1; a gem item worth 5 with value 3 adds 5 gems
        // three times.
        const bool currencyKey =
            unit->first != Currency::None && entry.Key.find('_') == std::string::npos;
        // A currency key's value is its amount; an item's value its count.
        const int count =
            currencyKey ? 1 : reward_rule::ReadAmount(entry, kSource, true).value_or(0);
        const int amount = unit->second;
        const engine::Vec2 at = from(index);
        for (int time = 0; time < count; ++time) {
            switch (unit->first) {
                case Currency::Gem:
                    // The balance comes first because the bar reads the end value of its count-up
                    // from DataController when the fly-in starts.
                    reward_rule::AddGem(amount);
                    if (top) top->SpawnEarnRubyEffect(at, amount);
                    reward_rule::ReportEarn("gem", amount, "gem_earn_" + earnSuffix, "gameplay",
                                            "task");
                    break;
                case Currency::Coin:
                    reward_rule::AddGold(amount);
                    if (top) top->SpawnEarnGoldEffect(at, amount);
                    reward_rule::ReportEarn("coin", amount, "coin_earn_" + earnSuffix, "gameplay",
                                            "task");
                    break;
                case Currency::Energy:
                    reward_rule::AddEnergy(amount, false);
                    if (top) top->SpawnEarnEnergyEffect(at, amount);
                    break;
                case Currency::None:
                    data->AddItemInQueue(std::make_shared<IngameItemData>(entry.Key, Point{}),
                                         false);
                    FlyItem(entry.Key, at, queueAt);
                    break;
            }
        }
    }
}

}  // namespace task_rewards
