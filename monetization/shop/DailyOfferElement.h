#pragma once

#include <string>

#include "engine/Component.h"

// A daily offer of the shop: one item once per calendar day.
class DailyOfferElement : public engine::Component {
public:
    std::string adsName;  // the preference of the day of its last claim, and its ad placement
    std::string itemId;   // the item it gives

    // Claims the free offer: the item joins the item queue, the game is saved,
    // the reward panel shows it and the day is marked.
    void OnClickFreeBtn();
};
