#include "liveops/EventRewardGrant.h"

#include <utility>

#include "core/DataController.h"
#include "monetization/shop/Pack.h"
#include "progression/RewardPanelController.h"
#include "progression/RewardRule.h"
#include "progression/UIController.h"

void GrantEventRewards(const std::vector<KeyValue>& rewards, const std::string& eventName) {
    // Energy items add without the refresh message; unlimited energy is
    // granted here rather than when the popup closes.
    reward_rule::GrantAll(
        rewards, reward_rule::Variant{"event_" + eventName, "event", eventName, false, true});
    if (DataController* data = DataController::Instance()) data->SaveData(true);
}

void ShowEventRewards(std::vector<KeyValue> rewards) {
    Pack pack;
    pack.Items = std::move(rewards);
    UIController* hub = UIController::Instance();
    RewardPanelController::Spawn(hub ? hub->RewardPanel : RewardPanelTemplate{}, std::move(pack),
                                 true);
}
