#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/CallJournal.h"

namespace platform {

// Why the store refused a purchase; the game shows the name.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
inline constexpr int kFailureReasons = 8;
const char* FailureReasonName(PurchaseFailureReason reason);

// A product as a purchase report carries it. `transactionId` and `receipt`
// are empty in failure reports.
struct StoreProduct {
    std::string id;
    std::string transactionId;
    std::string receipt;
};

// The store's reports, raised on the main thread; an unset one is skipped.
struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(const StoreProduct&)> onPurchaseCompleted;
    std::function<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;
    // The payment waits for someone's approval; a completed report follows.
    std::function<void(const StoreProduct&)> onPurchasePending;
};

// What the next purchase does.
struct PurchaseOutcome {
    enum class Kind { Success, Fail, Pending } kind = Kind::Success;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

// The in-app purchasing service. The stand-in is ready `init_seconds` after
// `Initialize`, answers a purchase `purchase_seconds` later with the scripted
// outcome and keeps every transaction in "store_transactions.json" (written
// atomically) until the game confirms it: completed ones not confirmed are
// reported again after each initialisation and by `Restore`. A receipt is
// the product id, the transaction id and their HMAC-SHA256 under the setting
// "store"."receipt_key". Prices come from "store"."prices" (product id ->
// text). Calls are journaled to "store_calls.jsonl"; receipts never are.
// Main thread only.
class Store {
public:
    static constexpr size_t kMostPriceChars = 32;
    static constexpr size_t kMostIdChars = 64;

    // --- the SDK's operations ---
    static void Initialize(std::vector<std::string> productIds, StoreListener listener);
    static bool IsInitialized();
    // The localised price text of a product the store offers, else empty.
    static std::string LocalizedPrice(const std::string& productId);
    // Opens the purchase of a product, as a purchase button does: its
    // outcome goes to `button`, then to the store listener (a completed one
    // reaches both). A product the store does not offer, or a call before
    // the store is ready, fails with ProductUnavailable or
    // PurchasingUnavailable.
    static void Purchase(const std::string& productId, StoreListener button = {});
    // The game has granted the transaction; it is not reported again.
    static void Confirm(const std::string& transactionId);
    // Reports every completed transaction not yet confirmed again.
    static void Restore();
    // Whether the receipt is the store's own for that product and transaction.
    static bool ValidateReceipt(const StoreProduct& product);
    // A product id of at most kMostIdChars of [A-Za-z0-9._:-].
    static bool IsValidProductId(const std::string& productId);

    // --- the stand-in's controls (tests, the script command) ---
    static void SetNextOutcome(PurchaseOutcome outcome);
    // The oldest pending payment is approved: it completes.
    static bool Approve();
    // The last completed transaction (of this run or an earlier one) is
    // reported again.
    static bool Redeliver();
    static CallJournal& Calls();
    static void Reset();
};

}  // namespace platform
