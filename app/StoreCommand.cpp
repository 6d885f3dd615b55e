/*
 * Drives purchases and pack panels from a script. The store command is checked by Validate at
 * parse time and carried out by Run, which sets the next purchase's outcome or makes the store
 * approve, redeliver or restore. The remaining functions check and open the pack and offer panels
 * of open-panel, and put a reason in the error when a precondition such as a running offer is not
 * met.
 */
#include "StoreCommand.h"

#include "Script.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/offers/FreeGiftPanelController.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/StarterPackIcon.h"
#include "platform/Store.h"

namespace app {
namespace {

using platform::PurchaseFailureReason;
using platform::PurchaseOutcome;
using platform::Store;

bool ParseReason(const std::string& text, PurchaseFailureReason& reason) {
    // One digit below kFailureReasons is accepted: "3" becomes the reason with value 3, while "10"
    // is refused for its length. On refusal the reason is left as it was.
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + platform::kFailureReasons)
        return false;
    reason = static_cast<PurchaseFailureReason>(text[0] - '0');
    return true;
}

bool Validate(const std::vector<std::string>& a, std::string& error) {
    const std::string& verb = a[0];
    if (verb == "approve" || verb == "redeliver" || verb == "restore") {
        if (a.size() == 1) return true;
        error = "store " + verb + " takes no words";
        return false;
    }
    if (verb == "next") {
        // Parsed only to check the word; Run parses it again for the value.
        PurchaseFailureReason reason;
        if (a.size() == 2 && (a[1] == "success" || a[1] == "cancel" || a[1] == "pending"))
            return true;
        if (a.size() == 3 && a[1] == "fail" && ParseReason(a[2], reason)) return true;
        error = "expected store next success|cancel|pending|fail REASON (0-7)";
        return false;
    }
    error = "expected store next|approve|redeliver|restore";
    return false;
}

bool Run(ScriptContext&, const std::vector<std::string>& a, std::string& error) {
    const std::string& verb = a[0];
    if (verb == "next") {
        // "success" has no branch below: the outcome then keeps its default values.
        PurchaseOutcome outcome;
        if (a[1] == "cancel") {
            // A cancel is not a kind of its own but a failure whose reason is UserCancelled.
            outcome = {PurchaseOutcome::Kind::Fail, PurchaseFailureReason::UserCancelled};
        } else if (a[1] == "pending") {
            outcome.kind = PurchaseOutcome::Kind::Pending;
        } else if (a[1] == "fail") {
            outcome.kind = PurchaseOutcome::Kind::Fail;
            // The result can be ignored because Validate has already accepted this same word.
            ParseReason(a[2], outcome.reason);
        }
        Store::SetNextOutcome(outcome);
        return true;
    }
    // The verb is tested before the call, so Approve runs for its own verb alone; the same holds
    // for Redeliver below. Both return false when there was nothing to act on, which becomes the
    // script's error.
    if (verb == "approve" && !Store::Approve()) {
        error = "no payment is pending";
        return false;
    }
    if (verb == "redeliver" && !Store::Redeliver()) {
        error = "no purchase has completed";
        return false;
    }
    if (verb == "restore") Store::Restore();
    return true;
}

}  // namespace

bool ValidatePackPanel(const std::vector<std::string>& args, std::string& error) {
    if (args.size() == 2 && Store::IsValidProductId(args[1])) return true;
    error = "expected open-panel pack PRODUCT_ID";
    return false;
}

bool OpenPackPanel(const std::string& productId, std::string& error) {
    if (PackController::Spawn(productId)) return true;
    error = "the catalogue has no pack '" + productId + "'";
    return false;
}

bool IsOfferPanel(const std::string& name) {
    return name == "free-gift" || name == "daily-pack" || name == "offer" ||
           name == "inventory-pack";
}

bool OpenOfferPanel(const std::string& name, std::string& error) {
    if (name == "free-gift") return FreeGiftPanelController::Spawn() != nullptr;
    if (name == "daily-pack") return DailyPackPanelController::Spawn() != nullptr;
    // The two remaining names, "inventory-pack" and "offer", go through the icon and so need a
    // scene that has it.
    StarterPackIcon* offers = StarterPackIcon::Instance();
    if (!offers) {
        error = "the pack offers' icon is not in this scene";
        return false;
    }
    if (name == "inventory-pack") {
        offers->SpawnInventoryPack();
        return true;
    }
    // Tested after "inventory-pack" has returned, since only the timed offer depends on an active
    // pack.
    if (!offers->IsPackActive()) {
        error = "no timed pack offer runs";
        return false;
    }
    offers->OnClickOpen();
    return true;
}

void RegisterStoreCommands(ScriptCommands& commands) {
    // One word for "store approve", up to three for "store next fail 3".
    commands.Add("store", {1, 3, Validate, Run});
}

}  // namespace app
