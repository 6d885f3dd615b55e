#include "monetization/shop/IAPSilentProcesser.h"

#include <vector>

#include "monetization/shop/Packs.h"
#include "monetization/shop/StorePurchases.h"
#include "platform/Store.h"

void IAPSilentProcesser::Start() {
    std::vector<std::string> products;
    for (const Pack& pack : IAPPackHelper::Catalogue().packs) products.push_back(pack.PackID);
    platform::StoreListener listener;
    // The store outlives this object: its reports go straight to the one path.
    listener.onPurchaseCompleted = [](const platform::StoreProduct& product) {
        StorePurchases::Receive(product);
    };
    platform::Store::Initialize(std::move(products), std::move(listener));
}

void IAPSilentProcesser::Update() {
    // The purchases left from an earlier run wait for the record.
    if (grantedAfterLoad_ || !canProcessIAP) return;
    grantedAfterLoad_ = true;
    StorePurchases::ProcessPending();
}

void IAPSilentProcesser::OnCompletePurchase(const platform::StoreProduct& product) {
    StorePurchases::Receive(product);
}

void IAPSilentProcesser::OnFailPurchase(const platform::StoreProduct&,
                                        platform::PurchaseFailureReason) {}
