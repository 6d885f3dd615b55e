/*
 * Turns a checked store report into rewards in the player's save and remembers it until the store
 * can be told. Receive puts the report on a pending list mirrored in a JSON file, then hands it to
 * Grant, which ProcessPending also calls for entries left waiting. Grant changes the record, adds
 * a stamp named after the transaction and waits for the save; Settle then does the bookkeeping,
 * confirms to the store and drops the entry. The list and the stamp work together: the list says
 * what is still owed, the stamp says that the rewards are already in the record.
 */
#include "monetization/shop/StorePurchases.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "monetization/shop/Packs.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/APIController.h"
#include "platform/Store.h"
#include "progression/RewardRule.h"

namespace {

constexpr const char* kPendingFile = "iap_pending.json";
// Item id under which the dice appear in the pack passed to the callback; the dice themselves are
// added through Event1001.
constexpr const char* kDiceItem = "1001_1_1";
// Used in both directions: DiceAmountOf multiplies by it and ReportPurchase divides by it to get
// the price units back, so both must share one value.
constexpr int kDicePerPriceUnit = 25;

struct PendingPurchase {
    std::string product;
    std::string transaction;
    std::string item;  // the item chosen with the pack, granted with it; none when empty
};

struct State {
    // Unset means the file has not been read yet; an empty list means it was read and nothing is
    // waiting.
    std::optional<std::vector<PendingPurchase>> pending;
};

State& S() {
    static State state;
    return state;
}

std::filesystem::path PendingPath() {
    return engine::App().storage().persistentDataPath() / kPendingFile;
}

// Reads the file on first use and afterwards returns the same in-memory list, so callers change it
// in place and then call SavePending.
std::vector<PendingPurchase>& Pending() {
    std::optional<std::vector<PendingPurchase>>& pending = S().pending;
    if (pending) return *pending;
    // Set before the early return below, so a missing file counts as read and gives an empty list.
    pending.emplace();
    const std::filesystem::path path = PendingPath();
    if (!std::filesystem::exists(path)) return *pending;
    const std::optional<std::string> text = engine::ReadFile(path);
    // With exceptions off, malformed text gives a discarded value, which is no array; a failed
    // read gives null. Both end in the unreadable branch.
    const nlohmann::json list =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    bool readable = list.is_array();
    for (const nlohmann::json& entry : readable ? list : nlohmann::json::array()) {
        if (!entry.is_object() || !entry.value("product", nlohmann::json()).is_string() ||
            !entry.value("transaction", nlohmann::json()).is_string()) {
            readable = false;
            break;
        }
        // SavePending leaves out an empty item, so a missing key is normal and reads as an empty
        // string.
        const nlohmann::json item = entry.value("item", nlohmann::json(""));
        if (!item.is_string()) {
            readable = false;
            break;
        }
        pending->push_back({entry["product"], entry["transaction"], item});
    }
    if (!readable) {
        // The store reports unconfirmed purchases again, which rebuilds the list.
        pending->clear();
        engine::log::Error("the pending purchases file is unreadable; it is kept aside");
        engine::KeepAside(path, "corrupt", std::chrono::system_clock::now());
    }
    return *pending;
}

// Rewrites the whole list. A failed write is only logged, and the list in memory stays as it is
// for this run.
void SavePending() {
    nlohmann::json list = nlohmann::json::array();
    for (const PendingPurchase& p : Pending()) {
        nlohmann::json entry = {{"product", p.product}, {"transaction", p.transaction}};
        if (!p.item.empty()) entry["item"] = p.item;
        list.push_back(std::move(entry));
    }
    if (!engine::WriteFileAtomic(PendingPath(), list.dump()))
        engine::log::Error("the pending purchases could not be written");
}

// The transaction must not refer to a string inside the list, because remove_if moves entries
// while it is still comparing; callers pass their own copy of the purchase.
void Drop(const std::string& transaction) {
    auto& list = Pending();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [&](const PendingPurchase& p) { return p.transaction == transaction; }),
        list.end());
    SavePending();
}

bool IsPending(const std::string& transaction) {
    const auto& list = Pending();
    return std::any_of(list.begin(), list.end(),
                       [&](const PendingPurchase& p) { return p.transaction == transaction; });
}

bool HasStamp(const GameData& record, const std::string& key) {
    return std::any_of(record.ListTimeStamp.begin(), record.ListTimeStamp.end(),
                       [&](const KeyValue& kv) { return kv.Key == key; });
}

// Saves with the cloud copy and waits for the file: false when it is not on disk.
bool SaveToDisk(DataController& data) {
    data.SaveData(true);
    engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
    // Success needs both: the wait for this path must succeed and its last write must not have
    // failed. Grant confirms nothing to the store on false.
    return writer.WaitFor(data.dataPath) && !writer.LastWriteFailed(data.dataPath);
}

// The save holds the purchase: the spend and marker are written and the
// store is told.
void Settle(const PendingPurchase& purchase) {
    engine::Preferences& prefs = engine::Prefs();
    // Sums in whole cents so that float errors do not pile up: 9.99 spent before plus a price of
    // 4.99 becomes 999 + 499 = 1498, stored as 14.98.
    const double cents = std::round(IAPPackHelper::GetPackPrice(purchase.product) * 100.0);
    prefs.SetFloat(
        "total_spended",
        static_cast<float>((std::round(prefs.GetFloat("total_spended") * 100.0) + cents) / 100.0));
    prefs.SetInt(purchase.product, 1);
    prefs.Save();
    platform::Store::Confirm(purchase.transaction);
    // Dropped last: a stop before this line leaves the entry in the file, and the stamp leads it
    // back here without a second grant.
    Drop(purchase.transaction);
}

void ReportPurchase(const Pack& pack, int diceAmount, int listCount) {
    FirebaseServiceController::LogEventIAPOnTask(pack.PackID);
    APIController::TrackInApp(pack.PackID, 8);
    if (diceAmount > 0) {
        APIController::CounterLogEvent1001(EEvent1001Tracking::IAP, diceAmount / kDicePerPriceUnit);
    }
    // The flag is true when the purchase list holds exactly one entry; Grant takes the count after
    // AddListIAP, so this purchase is already included.
    APIController::TrackingIAPEvent(pack.PackID, listCount == 1);
}

// Every change of a purchase to the record, then one save.
StorePurchases::Outcome Grant(DataController& data, const PendingPurchase& purchase,
                              const StorePurchases::OnGranted& onGranted) {
    GameData& record = data.GetGameData();
    const std::string stamp = StorePurchases::GrantedStampKey(purchase.transaction);
    // Reached when an earlier call granted the rewards but its save failed, or when the run ended
    // before the entry was dropped. The callback is not run again here.
    if (HasStamp(record, stamp)) {
        // Granted before the last save reached the disk: only that save is missing.
        if (!SaveToDisk(data)) return StorePurchases::Outcome::Waiting;
        Settle(purchase);
        return StorePurchases::Outcome::AlreadyGranted;
    }
    const std::optional<Pack> pack = IAPPackHelper::GetPack(purchase.product);
    if (!pack) {
        engine::log::Error("a purchase of '" + purchase.product +
                           "', which the catalogue lacks, is not granted");
        // No stamp is written, so a later report of the same transaction starts afresh and looks
        // the product up again.
        Drop(purchase.transaction);
        return StorePurchases::Outcome::UnknownProduct;
    }
    // A copy, so the chosen item and the dice can be added for this purchase while the catalogue
    // entry in pack stays unchanged.
    Pack shown = *pack;
    if (!purchase.item.empty()) shown.Items.emplace_back(purchase.item, "1");
    reward_rule::GrantAll(shown.Items,
                          reward_rule::Variant{"iap", "iap", pack->PackID, true, true});
    const int dice = StorePurchases::DiceAmountOf(pack->PackID);
    if (dice > 0) {
        data.LiveopsData().Event1001.AddDice(EEvent1001Dice::White, dice);
        // Appended after GrantAll on purpose: the dice were added just above, and an earlier entry
        // would also go through the item grant.
        shown.Items.emplace_back(kDiceItem, std::to_string(dice));
        APIController::LogResourceEarn("dice", dice, "iap", pack->PackID);
    }
    data.AddListIAP(pack->PackID);
    if (StarterPackIcon::IsBuyProgressPack(pack->PackID)) record.ProgressPackTimeStamp = -1;
    // The stamp goes in before the save so that one write holds both rewards and stamp. If that
    // write never lands, both are missing after a restart and the pending entry grants the
    // purchase again.
    record.ListTimeStamp.emplace_back(
        stamp, std::to_string(static_cast<long long>(GlobalTimer::GameNow())));
    const bool saved = SaveToDisk(data);
    ReportPurchase(*pack, dice, data.GetListIAPCount());
    if (onGranted) onGranted(shown, dice);
    // The rewards and the stamp are in memory by now, so the entry stays pending and the next
    // ProcessPending only retries the save and settles.
    if (!saved) {
        engine::log::Error("the purchase of '" + pack->PackID +
                           "' is granted but not yet saved; it is confirmed after a later save");
        return StorePurchases::Outcome::Waiting;
    }
    Settle(purchase);
    return StorePurchases::Outcome::Granted;
}

bool RecordLoaded() {
    DataController* data = DataController::Instance();
    return data && data->isInitData;
}

}  // namespace

StorePurchases::Outcome StorePurchases::Receive(const platform::StoreProduct& product,
                                                const OnGranted& onGranted,
                                                const std::string& chosenItem) {
    // Checked before the list is touched, so a refused report leaves no entry and is not
    // confirmed.
    if (!platform::Store::IsValidProductId(product.id) ||
        !platform::Store::IsValidProductId(product.transactionId) ||
        !platform::Store::ValidateReceipt(product)) {
        engine::log::Error("a purchase report with a bad receipt or id is ignored");
        return Outcome::Refused;
    }
    PendingPurchase purchase{product.id, product.transactionId, chosenItem};
    DataController* data = DataController::Instance();
    const bool pending = IsPending(purchase.transaction);
    if (pending && purchase.item.empty()) {
        // A report again of a pending purchase keeps the item chosen with it.
        const auto& list = Pending();
        const auto waiting = std::find_if(list.begin(), list.end(), [&](const PendingPurchase& p) {
            return p.transaction == purchase.transaction;
        });
        if (waiting != list.end()) purchase.item = waiting->item;
    }
    // A stamp without a pending entry means the purchase was settled before, so confirming again
    // is enough. A pending one goes on to Grant instead, which makes sure the save is on disk
    // first. RecordLoaded comes before the use of data, which may be null.
    if (!pending && RecordLoaded() &&
        HasStamp(data->GetGameData(), GrantedStampKey(purchase.transaction))) {
        engine::log::Info("purchase " + purchase.transaction + " was granted already");
        platform::Store::Confirm(purchase.transaction);
        return Outcome::AlreadyGranted;
    }
    // Written to the file before anything is granted, so a purchase survives a stop during Grant
    // or while the record is still loading.
    if (!pending) {
        Pending().push_back(purchase);
        SavePending();
    }
    if (!RecordLoaded()) return Outcome::Waiting;
    return Grant(*data, purchase, onGranted);
}

bool StorePurchases::ProcessPending() {
    if (!RecordLoaded()) return Pending().empty();
    // Grant may drop entries: walk a copy.
    const std::vector<PendingPurchase> waiting = Pending();
    // The outcomes are not looked at, since the list itself tells: settled and unknown products
    // are gone from it, failed saves remain. The empty callback means that nothing is shown for
    // these grants.
    for (const PendingPurchase& purchase : waiting)
        Grant(*DataController::Instance(), purchase, {});
    return Pending().empty();
}

size_t StorePurchases::PendingCount() {
    return Pending().size();
}

int StorePurchases::DiceAmountOf(const std::string& productId) {
    LiveopsController* liveops = LiveopsController::Instance();
    if (!liveops || !liveops->IsInEvent1001) return 0;
    // The price is rounded up before multiplying: 4.99 becomes 5 and gives 125 dice, which
    // ReportPurchase turns back into 5.
    return static_cast<int>(std::ceil(IAPPackHelper::GetPackPrice(productId))) * kDicePerPriceUnit;
}

std::string StorePurchases::GrantedStampKey(const std::string& transactionId) {
    // Stored in the players' saves, so a changed prefix would make earlier grants look ungranted.
    return "iap_tx_" + transactionId;
}

// Clears only the memory; the file stays and is read again by the next call to Pending.
void StorePurchases::Reset() {
    S() = State();
}
