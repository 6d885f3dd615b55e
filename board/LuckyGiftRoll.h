#pragma once

#include <string>

#include "board/IngameItemData.h"

struct Pack;

// The reward of a freed lucky-gift bubble. The first gift a player ever
// rolls (preference "first_lucky_gift" still 0) is always the time-skip item.
struct LuckyGift {
    std::string key;  // "Gem", "Coin", "Energy" or the item id "209_4_1"
    int amount = 0;
};

// Rolls one gift: after a rewarded ad gems come on 15 rolls of 100, after a
// gem purchase never.
LuckyGift RollLuckyGift(bool afterAd, const RandomRange& random);

// Rolls one gift and grants it for the placement `adsName`: the currency or
// the time-skip item into the queue, the earn logs, the placement's view
// counted, the record saved, and during the dice event one to three white
// dice. Returns what the reward popup shows.
Pack GrantLuckyGift(const std::string& adsName, bool afterAd, const RandomRange& random);
