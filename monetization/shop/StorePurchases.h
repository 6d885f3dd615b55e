#pragma once

#include <functional>
#include <string>

#include "monetization/shop/Pack.h"

namespace platform {
struct StoreProduct;
}

// The one way a completed store purchase reaches the player, whether a pack
// panel or the store's own re-delivery reports it. A report whose receipt
// fails its check, or whose transaction was granted already, grants nothing.
// Otherwise the purchase joins the pending list "iap_pending.json" (written
// atomically) and, once the player's record is loaded, is granted with all
// its changes and one save; only when that save is on disk are the spend and
// the product marker written, the store told and the entry dropped. So a
// kill at any point neither loses a purchase nor grants one twice.
class StorePurchases {
public:
    enum class Outcome {
        Granted,         // granted now
        Waiting,         // pending until the record is loaded or a save succeeds
        AlreadyGranted,  // confirmed again, nothing granted
        Refused,         // a bad receipt or product id
        UnknownProduct,  // the catalogue lacks the product: nothing granted, not confirmed
    };
    // What a granted purchase shows: the pack as granted (dice included) and
    // the dice added.
    using OnGranted = std::function<void(const Pack& shown, int diceAmount)>;

    // `chosenItem`, when given, is one more item granted with the pack (a
    // pack sold around an item); it is kept with the pending purchase.
    static Outcome Receive(const platform::StoreProduct& product, const OnGranted& onGranted = {},
                           const std::string& chosenItem = "");
    // Grants the pending purchases when the record is loaded; true when none
    // is left waiting.
    static bool ProcessPending();
    // Pending purchases of this run (as read from the file and received).
    static size_t PendingCount();
    // The white dice a pack brings while the dice event runs, else 0.
    static int DiceAmountOf(const std::string& productId);
    // The named stamp that marks a transaction as granted in the record.
    static std::string GrantedStampKey(const std::string& transactionId);
    // For tests: the next use reads the pending file again.
    static void Reset();
};
