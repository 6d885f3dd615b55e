#pragma once

#include "engine/Manager.h"

namespace platform {
struct StoreProduct;
enum class PurchaseFailureReason;
}  // namespace platform

// Starts the store with the catalogue's products and takes the purchases it
// reports outside a pack panel (re-deliveries, approved payments, restores).
// They are granted through StorePurchases once the player's record is
// loaded; this object lives for the whole run, so a purchase reported at any
// time is granted.
class IAPSilentProcesser : public engine::Manager<IAPSilentProcesser> {
public:
    // Set by the start-up load once the record is loaded: the purchases left
    // from an earlier run are granted then.
    bool canProcessIAP = false;

    void OnCompletePurchase(const platform::StoreProduct& product);
    void OnFailPurchase(const platform::StoreProduct& product,
                        platform::PurchaseFailureReason reason);

protected:
    void Start() override;
    void Update() override;

private:
    bool grantedAfterLoad_ = false;
};
