#include "progression/RewardPanelController.h"

#include "core/ServiceCalls.h"
#include "monetization/shop/Pack.h"

void RewardPanelController::Spawn(const Pack& pack, bool hasAddUnlimited) {
    nlohmann::json items = nlohmann::json::array();
    for (const KeyValue& entry : pack.Items) {
        items.push_back({{"Key", entry.Key}, {"Value", entry.Value}});
    }
    ServiceCalls::Record("RewardPanelController::Spawn",
                         {{"Items", std::move(items)}, {"hasAddUnlimited", hasAddUnlimited}});
}
