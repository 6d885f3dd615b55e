#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BaseItemController.h"
#include "board/ItemType8Config.h"
#include "engine/EventSystem.h"

// The item view of the main board: the player's hand on it. A drag picks
// the item up and, when it is released, puts it back, moves it to an empty
// cell, puts it into a recipe item, swaps it with the item there or merges
// the two; the first tap selects an item, the second uses it (consumables,
// chests, ovens, producers). It also runs the chest and oven timers and the
// recipe items.
class ItemController : public BaseItemController,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
public:
    static constexpr const char* LUCKY_GIFT_ADS_NAME = "Ad_Luckygift_Bubble";
    static constexpr const char* kLuckyGiftBubble = "300_1_1";
    static constexpr const char* kTimeSkipBubble = "209_4_1";
    // A producer that runs dry becomes nothing when its last id is this.
    static constexpr const char* kVanish = "999_999_999";

    // One-shot permissions shared by every view: a lucky-gift bubble may be
    // created (cleared when one is, given back when a bubble ends or is
    // freed), and a time-skip bubble may be created (never cleared).
    static inline bool canAddBubbleLuckyGift = true;
    static inline bool canAddBubble209_4_1 = true;

    const ItemType8Config* itemType8Config = nullptr;

    bool CanMerge(const std::string& ID) override;
    void OnRemove() override;
    void OnTick() override;
    void OnSelectItem(bool irgnoreDOKill) override;
    int CanDropIntoType8(const std::string& ID) override;
    void CheckItemType8Slot() override;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    // The dragged view A released on an equal item B: one item of the next
    // level in B's cell, with its charges, the seals around it opened and
    // its bonus drops.
    virtual void OnMerge();
    void CheckSealCarton();
    void CheckDropItemAfterMerge(const std::shared_ptr<IngameItemData>& merged);
    // Whether recipe slot `slot` is empty and `list` names the ingredient.
    bool CheckType8SlotIDs(const std::vector<std::string>& list, int slot,
                           const std::string& ItemID);
    // This view, an ingredient released on a recipe item, goes into its slot.
    void OnDropIntoItemType8(int slot);

protected:
    const ItemDataBase* GetItemDataBase(const std::string& ID) override;
    // Uses the selected consumable; false when it has no use (it stays).
    virtual bool UseConsumable();
    // The first steps of every board's merge: the partner leaves, this view
    // shows the merged item in the partner's cell with its charges and
    // opens the seals around it.
    struct Merged {
        std::shared_ptr<IngameItemData> made;
        const ItemDataBase* from = nullptr;  // the kind that merged
        const ItemDataBase* kind = nullptr;  // the kind made, null when unknown
    };
    Merged MergeIntoPartner();
    // The last steps: the drag ends, the item ticks once, the board changed.
    void EndMerge();
    void SetUpItemStatusNone() override;
    std::string GetInitItemID(const std::string& root) override;

private:
    // The item follows the finger (a screen point).
    void FollowPointer(engine::Vec2 screen);
    // A bonus bubble of `id` at `cell`, flying from the merged item.
    void SpawnBubble(const std::string& id, IHolder* cell);

    bool dragging_ = false;  // this view began a drag that has not ended
};
