/*
 * Works out the charges of a merged item from what its two parts had left. Main and secondary
 * charges are handled in separate blocks, so an item can receive both, one or neither. In each,
 * the parts' charges are summed, turned into whole stacks of the old kind and paid out at the new
 * kind's stack size.
 */
#include "board/MergeRules.h"

#include <algorithm>

#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"

namespace merge_rules {

void ChargeMergedRecord(IngameItemData& made, const ItemDataBase& from, const ItemDataBase* kind,
                        const IngameItemData& dragged, const IngameItemData& partner, double now) {
    if (kind && kind->CanDropItem()) {
        // Charges of two producers add up, counted in the old producer's
        // stacks; a producer made from chain items (or whose parts count no
        // charges per stack) starts anew.
        if (from.ItemType == 1 || from.NumberDropPerStack <= 0) {
            const bool generator = kind->ItemType == 2;
            made.Stack = generator ? 1 : kind->MaxStack;
            made.CurrentItemCandrop = generator ? kind->NumberDropPerStack : kind->MaxItemCanDrop();
        } else {
            // With 7 and 6 charges left at 5 per old stack, 13 / 5 gives 2 stacks; at 8 per new
            // stack that makes 16 charges. The floor of 1 keeps nearly empty parts from making an
            // empty producer.
            const int stacks =
                std::max(1, (partner.CurrentItemCandrop + dragged.CurrentItemCandrop) /
                                from.NumberDropPerStack);
            made.Stack = stacks;
            made.CurrentItemCandrop = stacks * kind->NumberDropPerStack;
        }
        made.DropItemTimeStamp = now;
        made.DropItemPoint = kind->DropItemPoint;
    }
    if (kind && kind->SubType == 1) {
        if (from.ItemType == 1 || from.DropPerStackSubType <= 0) {
            made.StackSubType = 1;
            made.CurrentSubTypeItemCandrop = kind->DropPerStackSubType;
        } else {
            // No floor applies here: 2 and 1 charges at 4 per stack give 0 stacks and 0 charges.
            const int stacks =
                (partner.CurrentSubTypeItemCandrop + dragged.CurrentSubTypeItemCandrop) /
                from.DropPerStackSubType;
            made.StackSubType = stacks;
            made.CurrentSubTypeItemCandrop = stacks * kind->DropPerStackSubType;
        }
        made.SubTypeDropPoint = kind->SubTypeDropPoint;
        made.SubTypeDropTimeStamp = now;
    }
}

}  // namespace merge_rules
