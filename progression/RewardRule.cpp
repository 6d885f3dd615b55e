/*
 * Turns lists of reward entries into changes of the player's data and reports the earnings.
 * GrantAll takes the entries one at a time: a currency key is added directly, while an item key is
 * checked by ReadItem and ReadAmount and then granted unit by unit. Variant carries the labels for
 * the reports and the switches that decide how special items are treated. An entry that fails a
 * check is logged and skipped, and the rest of the list still goes through.
 */
#include "progression/RewardRule.h"

#include <limits>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/Message.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "online/APIController.h"

namespace reward_rule {
namespace {

constexpr const char* kDicePoints = "Point_1001";

void LogSkipped(const std::string& source, const std::string& key, const std::string& why) {
    engine::log::Error(engine::Cat("reward from '", source, "': entry '", key, "' skipped: ", why));
}

// The earn events of a currency.
struct Currency {
    const char* name;    // "coin", "gem", "energy"
    // The source's suffix is appended to it, so a coin grant for "discovery" is reported as
    // "coin_earn_discovery".
    const char* prefix;  // of the analytics source
};

// One currency grant: the amount added and reported.
void GrantCurrency(const Currency& currency, int amount, const Variant& variant, bool announce) {
    // Whatever is neither coin nor gem ends up as energy, so a new currency needs its own branch
    // here.
    const std::string which = currency.name;
    if (which == "coin") {
        AddGold(amount);
    } else if (which == "gem") {
        AddGem(amount);
    } else {
        AddEnergy(amount, announce);
    }
    ReportEarn(which, amount, currency.prefix + variant.earnSuffix, variant.category,
               variant.detail);
}

const Currency kCoin{"coin", "coin_earn_"};
const Currency kGem{"gem", "gem_earn_"};
const Currency kEnergy{"energy", "energy_earn_"};

const Currency* CurrencyOfKey(const std::string& key) {
    if (key == "Coin") return &kCoin;
    if (key == "Gem") return &kGem;
    if (key == "Energy") return &kEnergy;
    return nullptr;
}

// Items of these types are worth currency, but their amount per unit comes from a table, whereas
// for a plain currency key the entry's Value is the amount itself.
const Currency* CurrencyOfItem(int typeId) {
    switch (typeId) {
        case kGoldItem:
            return &kCoin;
        case kGemItem:
            return &kGem;
        case kEnergyItem:
            return &kEnergy;
        default:
            return nullptr;
    }
}

void QueueItem(DataController& data, const std::string& id) {
    auto item = std::make_shared<IngameItemData>();
    item->ID = id;
    data.AddItemInQueue(std::move(item), false);
}

// One unit of an item entry.
void GrantUnit(DataController& data, const std::string& id, const RewardItem& item,
               const Variant& variant) {
    // Reading item.amount without a test relies on ReadItem, which returns currency, unlimited
    // energy and slot items just when their amount was found. Three units worth 50 each make three
    // grants and three reports of 50.
    if (const Currency* currency = CurrencyOfItem(item.typeId)) {
        GrantCurrency(*currency, *item.amount, variant, variant.announceEnergyItems);
        return;
    }
    // Must come before the conversion below: when both switches are set, the popup is left to
    // activate the time, and converting here as well would count it twice.
    if (variant.unlimitedByPopup && item.typeId == kUnlimitedEnergyItem) return;
    if (variant.convertTimeAndSlots && item.typeId == kUnlimitedEnergyItem) {
        data.ActiveInfinityEnergy(*item.amount);
        return;
    }
    if (variant.convertTimeAndSlots && item.typeId == kInventorySlotItem) {
        // Taken by reference so the new counts land in the stored record. Both counters grow by
        // the same amount, and the message goes out after they are written.
        GameData& record = data.GetGameData();
        record.InventorySlot = SaturatingAdd(record.InventorySlot, *item.amount);
        record.InventorySlotBought = SaturatingAdd(record.InventorySlotBought, *item.amount);
        FirebaseServiceController::LogEarn("inventorySlot", *item.amount,
                                           "inventorySlot_earn_" + variant.earnSuffix);
        MessageManager::Send(Message(RuvoMessageType::OnUpdateInventory));
        return;
    }
    // Also reached by unlimited energy and slot items when convertTimeAndSlots is off; they are
    // then queued like ordinary items.
    QueueItem(data, id);
}

}  // namespace

int SaturatingAdd(int a, int b) {
    // Widened before adding, because overflow of an int is undefined. For example, 2147483000 +
    // 1000 gives 2147483647 instead of wrapping to a negative balance.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

std::optional<int> ReadAmount(const KeyValue& entry, const std::string& source, bool isItem) {
    const std::optional<int> amount = ParseInt(entry.Value);
    // Zero passes and simply grants nothing of an item; a negative or unreadable value rejects the
    // whole entry.
    if (!amount || *amount < 0) {
        LogSkipped(source, entry.Key, "'" + entry.Value + "' is not a whole amount");
        return std::nullopt;
    }
    if (!isItem) return amount;
    // Item units are capped because GrantAll runs once per unit, so a huge count would mean a huge
    // loop. With a limit of 100, a value of 250 gives 100. Currency amounts are added in one step
    // and return above without this cap.
    const int most =
        engine::GameSettings().GetInt("rewards", "most_item_units", kDefaultMostItemUnits);
    if (*amount > most) {
        engine::log::Warning(engine::Cat("reward from '", source, "': ", *amount, " units of '",
                                         entry.Key, "' capped at ", most));
        return most;
    }
    return amount;
}

std::optional<RewardItem> ReadItem(const std::string& id, const std::string& source) {
    DataController* data = DataController::Instance();
    const ItemDataBase* record = data ? data->GetItemDataBase(id) : nullptr;
    if (!record) {
        LogSkipped(source, id, "no such item");
        return std::nullopt;
    }
    RewardItem item{record->ItemTypeID, record->ItemLevel, std::nullopt};
    const bool resource = CurrencyOfItem(item.typeId) || item.typeId == kUnlimitedEnergyItem ||
                          item.typeId == kInventorySlotItem;
    // Ordinary items go back with an empty amount, since nothing reads it for them.
    if (!resource) return item;
    ResourceHelper* resources = ResourceHelper::Instance();
    if (!resources) {
        LogSkipped(source, id, "no amount tables in this scene");
        return std::nullopt;
    }
    item.amount = resources->AmountOf(item.typeId, item.level);
    if (!item.amount) {
        LogSkipped(source, id, "its level is past its amount table");
        return std::nullopt;
    }
    return item;
}

void GrantAll(const std::vector<KeyValue>& rewards, const Variant& variant) {
    DataController* data = DataController::Instance();
    if (!data) return;
    const std::string& source = variant.earnSuffix;
    for (const KeyValue& entry : rewards) {
        // Dice points are passed over before the lookup, which keeps them from being treated as an
        // item id here.
        if (entry.Key == kDicePoints) continue;
        if (const Currency* currency = CurrencyOfKey(entry.Key)) {
            if (std::optional<int> amount = ReadAmount(entry, source, false)) {
                GrantCurrency(*currency, *amount, variant, false);
            }
            continue;
        }
        // The item is checked before its count, so an unknown id produces one log entry and its
        // Value is not examined.
        const std::optional<RewardItem> item = ReadItem(entry.Key, source);
        if (!item) continue;
        const std::optional<int> units = ReadAmount(entry, source, true);
        if (!units) continue;
        for (int unit = 0; unit < *units; ++unit) GrantUnit(*data, entry.Key, *item, variant);
    }
}

void GrantAll(const std::vector<KeyValue>& rewards, const std::string& source, Path path) {
    if (path == Path::Popup) {
        GrantAll(rewards, Variant{source, "feature", source, false, true});
    } else {
        // On this path the source argument is not used; suffix and detail are both "discovery".
        GrantAll(rewards, Variant{"discovery", "feature", "discovery", false, false});
    }
}

void ReportEarn(const std::string& currency, int amount, const std::string& eventName,
                const std::string& group, const std::string& detail) {
    FirebaseServiceController::LogEarn(currency, amount, eventName);
    APIController::LogResourceEarn(currency, amount, group, detail);
}

void AddGold(int amount) {
    if (DataController* data = DataController::Instance()) {
        data->SetGold(SaturatingAdd(data->Gold(), amount));
    }
}

void AddGem(int amount) {
    if (DataController* data = DataController::Instance()) {
        data->SetGem(SaturatingAdd(data->Gem(), amount));
    }
}

void AddEnergy(int amount, bool updateUI) {
    if (DataController* data = DataController::Instance()) {
        // Energy is handed over as a difference, not a new total. At 20, adding 5 passes 5; at
        // 2147483600, adding 100 passes 47, which stops exactly at the int limit.
        data->AddEnergy(SaturatingAdd(data->Energy(), amount) - data->Energy(), updateUI);
    }
}

}  // namespace reward_rule
