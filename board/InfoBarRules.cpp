/*
 * Works out prices, sell rights and replacement items from the arguments alone, without state or
 * controllers. Prices use whole-number division and have a floor of 1 gem.
 */
#include "board/InfoBarRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/ItemDataBase.h"

namespace info_bar {

namespace {

constexpr int kCheapBubblePrice = 8;
constexpr const char* kTimeSkipBubble = "209_4_1";
constexpr const char* kTimeSkipCheaper = "208_1_4";

}  // namespace

std::vector<std::string> SplitCommas(const std::string& list) {
    std::vector<std::string> entries;
    size_t from = 0;
    // An empty list gives no entries, while "a," gives "a" and then an empty entry.
    while (from <= list.size() && !list.empty()) {
        const size_t comma = std::min(list.find(',', from), list.size());
        entries.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return entries;
}

int BubblePrice(int cost) {
    return std::max(1, cost / 25);
}

int CobwebPrice(int cost) {
    // Divides before multiplying: a cost of 60 gives 7 x 2 = 14, and a cost under 25 gives 1.
    return std::max(1, 7 * (cost / 25));
}

int SpeedUpQuotient(double secondsLeft, int speedUpCost, int period, int whenInfinite) {
    if (period <= 0) return whenInfinite;
    const double quotient = secondsLeft * speedUpCost / period;
    if (!std::isfinite(quotient)) return whenInfinite;
    // Casting a double beyond the int range is undefined, so the clamp must come before the cast.
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(quotient), kLowest, kHighest));
}

int SpeedUpPrice(double secondsLeft, int speedUpCost, int period) {
    return std::max(1, SpeedUpQuotient(secondsLeft, speedUpCost, period, 1));
}

SellRule GetSellRule(const ItemDataBase& item, int highest, int threshold) {
    SellRule rule;
    rule.protectedItem = highest >= threshold && item.ItemLevel == highest && threshold != 1;
    rule.canSell = !rule.protectedItem && item.SellPrice != 0 && item.ItemType != 10;
    if (item.SellPrice == 0 && highest >= threshold && !rule.protectedItem) {
        rule.removeState = kRemovable;
    }
    return rule;
}

std::string CheaperBubbleItem(const std::string& id, int level,
                              const std::vector<std::string>& chain,
                              int (*price)(const std::string& id)) {
    if (id == kTimeSkipBubble) return kTimeSkipCheaper;
    auto atLevel = [&chain, &id](int k) {
        return k >= 1 && k <= static_cast<int>(chain.size()) ? chain[k - 1] : id;
    };
    if (level <= 1) return id;
    // Tries up to three levels down: level 5 tries 4, 3 and 2, takes the first priced under 8, and
    // settles for 2 when none is.
    for (int k = level - 1; k >= level - 3; --k) {
        if (k < 1) continue;
        if (k == 1 || price(atLevel(k)) < kCheapBubblePrice) return atLevel(k);
    }
    return atLevel(level - 3);
}

}  // namespace info_bar
