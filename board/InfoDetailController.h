#pragma once

#include <memory>

#include "engine/Component.h"

struct IngameItemData;

// The item info bar under the board: it describes the selected item and
// offers its actions. Until it is built, what it is asked to show is
// recorded.
class InfoDetailController : public engine::Component {
public:
    // Shows that item; null shows the introduction.
    void SetUpData(const std::shared_ptr<IngameItemData>& iid);
    // Rebuilds the bar when it shows that item.
    void ReSetUpData(const std::shared_ptr<IngameItemData>& iid);
    // Pulses the recharge button (an empty generator was tapped).
    void DoEffectBtnRecharge();
};
