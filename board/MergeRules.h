#pragma once

struct IngameItemData;
struct ItemDataBase;

// The rules every merge board shares when two equal items merge.
namespace merge_rules {

// Gives `made`, the item two records of kind `from` merge into, its charges
// and secondary charges from `kind` (its catalogue kind, null when unknown)
// and the charges the two merged records had left; its drop clocks start at
// `now`.
void ChargeMergedRecord(IngameItemData& made, const ItemDataBase& from, const ItemDataBase* kind,
                        const IngameItemData& dragged, const IngameItemData& partner, double now);

}  // namespace merge_rules
