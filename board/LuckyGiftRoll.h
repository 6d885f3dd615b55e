#pragma once

#include <string>

#include "board/IngameItemData.h"

// The reward of a freed lucky-gift bubble. The first gift a player ever
// rolls (preference "first_lucky_gift" still 0) is always the time-skip item.
struct LuckyGift {
    std::string key;  // "Gem", "Coin", "Energy" or the item id "209_4_1"
    int amount = 0;
};

// Rolls one gift: after a rewarded ad gems come on 15 rolls of 100, after a
// gem purchase never.
LuckyGift RollLuckyGift(bool afterAd, const RandomRange& random);
