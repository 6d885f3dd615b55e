/*
 * Plays an in-app purchasing service backed by a transaction file. Delayed work goes through After
 * into a timer list that Tick serves at the start of a frame; a purchase then reaches Answer,
 * which saves a transaction and reports it to the button's listener and then the store's. Approve
 * moves a transaction from pending to completed and Confirm from completed to confirmed; one left
 * completed is reported again after Initialize. Initialize has to come first: it sets products and
 * listener and loads the file, and purchases fail until its timer has run. All of this shares the
 * one State behind S(), without locks.
 */
#include "platform/Store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace platform {
namespace {

constexpr const char* kTransactionsFile = "store_transactions.json";
// These words are saved in the file as a transaction's state and compared after loading, so
// changing one would leave earlier saved transactions in a state no code here matches.
constexpr const char* kPending = "pending";
constexpr const char* kCompleted = "completed";
constexpr const char* kConfirmed = "confirmed";

struct Transaction {
    std::string id;
    std::string product;
    std::string state;
};

struct Timer {
    // A point in the application's unscaled time, as Now() gives it, not a remaining delay.
    double at;
    std::function<void()> run;
};

struct State {
    std::vector<std::string> products;
    StoreListener listener;
    bool initialized = false;
    // Scripted outcomes in the order they were set; each purchase takes one from the front and
    // succeeds when none is left.
    std::deque<PurchaseOutcome> next;
    std::vector<Transaction> transactions;
    // The number for the next transaction id. It is saved beside the list so that a later run does
    // not hand out an id again.
    long long nextNumber = 1;
    std::vector<Timer> timers;
    engine::Application* hookedApp = nullptr;
};

State& S() {
    static State state;
    return state;
}

const nlohmann::json& Section() {
    // Returned by reference when there is no application, so it has to outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    engine::Application* app = engine::Application::Current();
    return app ? app->settings().Section("store") : empty;
}

// A missing or non-numeric setting gives the fallback; whole numbers count too, so 2 is read as
// 2.0.
double Seconds(const char* key, double fallback) {
    const nlohmann::json& section = Section();
    auto it = section.find(key);
    return it != section.end() && it->is_number() ? it->get<double>() : fallback;
}

double Now() {
    engine::Application* app = engine::Application::Current();
    return app ? app->unscaledTime() : 0;
}

// At time 10.0 the timers set for 9.8 and 10.0 run and one for 10.1 stays. Due timers run in the
// order they were added, not by due time, and one that a running timer adds waits for a later
// frame even with no delay.
void Tick() {
    // A timer may add timers: run the due ones from a copy.
    std::vector<Timer> due;
    auto& timers = S().timers;
    const double now = Now();
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
    for (Timer& timer : due) timer.run();
}

void After(double seconds, std::function<void()> run) {
    engine::Application* app = engine::Application::Current();
    if (app && S().hookedApp != app) {
        S().hookedApp = app;
        app->AddFrameHook(engine::FramePhase::BeginFrame, [app] {
            // Once another application has taken over, the hook left on the earlier one does
            // nothing, so timers are served by the hooked application alone.
            if (S().hookedApp == app) Tick();
        });
    }
    S().timers.push_back({Now() + seconds, std::move(run)});
}

// Empty without an application; loading then leaves the list empty and saving does nothing.
std::filesystem::path TransactionsPath() {
    engine::Application* app = engine::Application::Current();
    if (!app) return {};
    return app->storage().persistentDataPath() / kTransactionsFile;
}

void LoadTransactions() {
    S().transactions.clear();
    const std::filesystem::path path = TransactionsPath();
    if (path.empty()) return;
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) return;
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    // The order of the tests matters: reading a key that is absent from a const JSON object is not
    // allowed, so contains comes before the lookup.
    if (!root.is_object() || !root.contains("transactions") || !root["transactions"].is_array()) {
        engine::log::Error("the store's transaction file is unreadable; it starts empty");
        return;
    }
    S().nextNumber = root.value("next", 1LL);
    for (const nlohmann::json& t : root["transactions"]) {
        if (!t.is_object()) continue;
        S().transactions.push_back(
            {t.value("id", ""), t.value("product", ""), t.value("state", "")});
    }
}

void SaveTransactions() {
    const std::filesystem::path path = TransactionsPath();
    if (path.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Transaction& t : S().transactions)
        list.push_back({{"id", t.id}, {"product", t.product}, {"state", t.state}});
    const nlohmann::json root{{"next", S().nextNumber}, {"transactions", list}};
    if (!engine::WriteFileAtomic(path, root.dump(2)))
        engine::log::Error("the store could not write its transaction file");
}

// The pointer leads into the transaction vector and is good only until that grows or is loaded
// again, so use it at once and do not keep it.
Transaction* Find(const std::string& transactionId) {
    auto& list = S().transactions;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Transaction& t) { return t.id == transactionId; });
    return it == list.end() ? nullptr : &*it;
}

std::string Hex(const unsigned char* bytes, size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

// Keyed hash over both ids as 64 hex digits, from the 32 bytes of SHA-256. A valid product id
// cannot contain the bar, so the first bar in the message marks where the product id ends.
std::string Signature(const std::string& productId, const std::string& transactionId) {
    engine::Application* app = engine::Application::Current();
    const std::string key = app ? app->settings().GetString("store", "receipt_key") : "";
    const std::string message = productId + "|" + transactionId;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
         &size);
    return Hex(digest.data(), size);
}

// The receipt is computed each time and not saved: product "gems" with transaction "tv-7" gives
// "gems|tv-7|" and the signature. Under the same key a repeated report therefore carries the same
// receipt.
StoreProduct ProductOf(const Transaction& t) {
    return {t.product, t.id, t.product + "|" + t.id + "|" + Signature(t.product, t.id)};
}

// The button hears first, then the store's listener. Reports that no button started, such as
// restored or approved ones, use the default empty listener and reach the store's alone.
void ReportCompleted(const Transaction& t, const StoreListener& button = {}) {
    Store::Calls().Record("Completed", {{"product", t.product}, {"transaction", t.id}});
    const StoreProduct product = ProductOf(t);
    if (button.onPurchaseCompleted) button.onPurchaseCompleted(product);
    if (S().listener.onPurchaseCompleted) S().listener.onPurchaseCompleted(product);
}

void ReportFailed(const std::string& productId, PurchaseFailureReason reason,
                  const StoreListener& button) {
    Store::Calls().Record("Failed", {{"product", productId}, {"reason", static_cast<int>(reason)}});
    const StoreProduct product{productId, "", ""};
    if (button.onPurchaseFailed) button.onPurchaseFailed(product, reason);
    if (S().listener.onPurchaseFailed) S().listener.onPurchaseFailed(product, reason);
}

// Reports every completed, unconfirmed transaction; copies first, since a
// listener may confirm while the list is walked.
void ReportUnconfirmed() {
    std::vector<Transaction> open;
    for (const Transaction& t : S().transactions)
        if (t.state == kCompleted) open.push_back(t);
    for (const Transaction& t : open) ReportCompleted(t);
}

bool Offers(const std::string& productId) {
    const auto& products = S().products;
    return std::find(products.begin(), products.end(), productId) != products.end();
}

// Runs when the purchase delay is over. A failure leaves no transaction behind; a success or a
// pending payment takes the next number, so with nextNumber at 7 the id is "tv-7" and the file is
// saved with 8.
void Answer(const std::string& productId, PurchaseOutcome outcome, const StoreListener& button) {
    if (outcome.kind == PurchaseOutcome::Kind::Fail) {
        ReportFailed(productId, outcome.reason, button);
        return;
    }
    Transaction t{"tv-" + std::to_string(S().nextNumber++), productId,
                  outcome.kind == PurchaseOutcome::Kind::Pending ? kPending : kCompleted};
    S().transactions.push_back(t);
    // Saved before anyone is told, so a Confirm made inside the callback finds the transaction,
    // and if the process ends before it is confirmed the file still has it for the next start.
    SaveTransactions();
    if (t.state == kCompleted) {
        ReportCompleted(t, button);
        return;
    }
    Store::Calls().Record("Pending", {{"product", productId}, {"transaction", t.id}});
    if (button.onPurchasePending) button.onPurchasePending(ProductOf(t));
    if (S().listener.onPurchasePending) S().listener.onPurchasePending(ProductOf(t));
}

}  // namespace

const char* FailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

void Store::Initialize(std::vector<std::string> productIds, StoreListener listener) {
    // Has to come before the loop, which moves the ids out of the list.
    Calls().Record("Initialize", {{"products", productIds}});
    S().products.clear();
    for (std::string& id : productIds) {
        if (IsValidProductId(id)) {
            S().products.push_back(std::move(id));
        } else {
            engine::log::Error("the store skips a product id that is not a valid id");
        }
    }
    S().listener = std::move(listener);
    // A repeated Initialize makes the store not ready again, and purchases fail until the new
    // timer has run.
    S().initialized = false;
    LoadTransactions();
    After(Seconds("init_seconds", 0.2), [] {
        // Set before the callback, so onInitialized may already start a purchase. Unconfirmed
        // transactions follow after it, when the game has heard that the store is ready.
        S().initialized = true;
        if (S().listener.onInitialized) S().listener.onInitialized();
        ReportUnconfirmed();
    });
}

bool Store::IsInitialized() {
    return S().initialized;
}

std::string Store::LocalizedPrice(const std::string& productId) {
    // The price setting may list more products than the game registered; those the store does not
    // offer get no price.
    if (!Offers(productId)) return "";
    const nlohmann::json& section = Section();
    auto prices = section.find("prices");
    if (prices == section.end() || !prices->is_object()) return "";
    auto price = prices->find(productId);
    if (price == prices->end() || !price->is_string()) return "";
    return price->get<std::string>().substr(0, kMostPriceChars);
}

void Store::Purchase(const std::string& productId, StoreListener button) {
    Calls().Record("Purchase", {{"product", productId}});
    PurchaseOutcome outcome;
    // A scripted outcome is used up even when one of the checks below overrides it.
    if (!S().next.empty()) {
        outcome = S().next.front();
        S().next.pop_front();
    }
    // Judged at the call, not when the answer arrives: with the default times, a purchase made
    // just after Initialize still fails at 0.5 seconds although the store is ready at 0.2. Not
    // being ready is tested first, so it is the reason given for an unknown product as well.
    if (!S().initialized)
        outcome = {PurchaseOutcome::Kind::Fail, PurchaseFailureReason::PurchasingUnavailable};
    else if (!Offers(productId))
        outcome = {PurchaseOutcome::Kind::Fail, PurchaseFailureReason::ProductUnavailable};
    After(Seconds("purchase_seconds", 0.5),
          [productId, outcome, button = std::move(button)] { Answer(productId, outcome, button); });
}

void Store::Confirm(const std::string& transactionId) {
    Calls().Record("Confirm", {{"transaction", transactionId}});
    Transaction* t = Find(transactionId);
    // Unknown, pending and already confirmed transactions are left alone, so confirming twice does
    // no harm.
    if (!t || t->state != kCompleted) return;
    // Marked and not removed: Redeliver can still pick a confirmed transaction.
    t->state = kConfirmed;
    SaveTransactions();
}

void Store::Restore() {
    Calls().Record("Restore");
    // Before the store is ready nothing is reported here; the timer of Initialize does it once
    // ready.
    if (S().initialized) ReportUnconfirmed();
}

bool Store::ValidateReceipt(const StoreProduct& product) {
    // The ids swap places because Transaction starts with its own id and StoreProduct with the
    // product's. The list of transactions is not consulted, so a receipt stays valid after
    // Confirm.
    const std::string expected = ProductOf({product.transactionId, product.id, ""}).receipt;
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides; its running time does not depend on where they differ.
    return expected.size() == product.receipt.size() &&
           CRYPTO_memcmp(expected.data(), product.receipt.data(), expected.size()) == 0;
}

bool Store::IsValidProductId(const std::string& productId) {
    if (productId.empty() || productId.size() > kMostIdChars) return false;
    return std::all_of(productId.begin(), productId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == ':' || c == '-';
    });
}

void Store::SetNextOutcome(PurchaseOutcome outcome) {
    S().next.push_back(outcome);
}

bool Store::Approve() {
    for (Transaction& t : S().transactions) {
        if (t.state != kPending) continue;
        t.state = kCompleted;
        SaveTransactions();
        // Reports a copy, since the listener may start something that changes the list. The state
        // is already completed and saved, or a Confirm from the listener would be ignored.
        ReportCompleted(Transaction(t));
        return true;
    }
    return false;
}

// Searches from the end, where the newest purchases are, and skips pending ones. The state does
// not change, so a confirmed transaction is reported this once and not again by Restore.
bool Store::Redeliver() {
    const auto& list = S().transactions;
    auto last = std::find_if(list.rbegin(), list.rend(), [](const Transaction& t) {
        return t.state == kCompleted || t.state == kConfirmed;
    });
    if (last == list.rend()) return false;
    ReportCompleted(Transaction(*last));
    return true;
}

CallJournal& Store::Calls() {
    static CallJournal journal("store_calls.jsonl");
    return journal;
}

// Waiting timers go too, so a purchase still under way gets no report. The transaction file stays,
// and the next Initialize loads it again.
void Store::Reset() {
    S() = State();
    Calls().Clear();
}

}  // namespace platform
