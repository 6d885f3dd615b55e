#pragma once

#include <string>
#include <vector>

struct ItemDataBase;

// The pure rules of the item info bar: gem prices, who may sell, and which
// cheaper item a bubble freed by an ad becomes.
namespace info_bar {

// The gem price of freeing a bubble of an item of catalogue cost `cost`.
int BubblePrice(int cost);
// The gem price of freeing a cobwebbed item.
int CobwebPrice(int cost);
inline constexpr int kLuckyGiftPrice = 10;

// The whole quotient of `secondsLeft` x `speedUpCost` / `period`, or
// `whenInfinite` when the period is not positive or the quotient is not
// finite; a finite quotient outside the integers is clamped to them.
int SpeedUpQuotient(double secondsLeft, int speedUpCost, int period, int whenInfinite);
// The price on the speed-up button when the bar is built: at least 1.
int SpeedUpPrice(double secondsLeft, int speedUpCost, int period);

// The remove state that allows the remove button.
inline constexpr int kRemovable = 3;
struct SellRule {
    bool protectedItem = false;  // the highest made item of a chain past its threshold
    bool canSell = false;
    int removeState = 0;
};
// `highest` the chain's highest level made, `threshold` its "Info_Max_Level"
// threshold (1: no protection).
SellRule GetSellRule(const ItemDataBase& item, int highest, int threshold);

// The entries of a list joined by ",".
std::vector<std::string> SplitCommas(const std::string& list);

// The item ids of one chain in level order, and the cheaper item a bubble of
// `id` (level `level`) turns into when an ad frees it at a high price:
// `price` gives the bubble price of an id. A level-1 item stays itself.
std::string CheaperBubbleItem(const std::string& id, int level,
                              const std::vector<std::string>& chain,
                              int (*price)(const std::string& id));

}  // namespace info_bar
