#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/IItem.h"
#include "board/IngameItemData.h"
#include "core/ITimer.h"
#include "core/ResourceHelper.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
struct Sprite;
}  // namespace engine
class BoardController;
class EffectItemController;
class ItemSourceController;
class ItemTy8EffectController;
class SubTypeController;

// The on-screen form of one item on a board: it binds a record and its
// catalogue kind to a picture, shows the look of the item's status (bubble,
// cobweb, carton) and its markers, runs the item's one-second tick (bubble
// lifetime, recharge, unlock), applies time skips, moves between cells
// during drags, turns into another item, goes to the inventory and leaves
// the board. Views are pooled: one view may show many records in turn.
class BaseItemController : public engine::Component, public IItem, public ITimer {
public:
    // Seconds a bubble lives before it breaks into a coin.
    static constexpr double kBubbleLifetime = 59;
    static constexpr const char* kBubbleCoin = "204_4_3";
    // The id an item the catalogue does not know is shown as.
    static constexpr const char* kPlaceholderID = "204_4_1";
    // The point of items that are off the board (in the inventory).
    static constexpr int kOffBoard = 999;

    std::shared_ptr<IngameItemData> itemData;
    const ItemDataBase* itemDataBase = nullptr;
    engine::Ref<engine::Image> Icon;
    IHolder* parentToReturnTo = nullptr;   // the cell a drag started from
    IHolder* placeHolderParent = nullptr;  // the cell a drag will end in
    ::SubTypeController* SubTypeController = nullptr;
    ::ItemSourceController* ItemSourceController = nullptr;
    ::EffectItemController* EffectItemController = nullptr;
    ::ItemTy8EffectController* ItemTy8EffectController = nullptr;
    bool IsDropInventory = false;  // released over the inventory button
    int Priority = 0;              // merge-hint priority
    int siblingIndex = 0;          // the cell's drawing place while the view glides
    bool isSource = false;         // a producer (item types 2, 3, 5, 7)
    bool IgnoreByTutorial = false;
    bool canTap = true;  // false while the view glides into its cell
    bool WatchingAdsBubble = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ::BoardController* BoardController = nullptr;
    // Status pictures: bubble, bubble of the lucky gift in the dice event,
    // cobweb, three sealed-carton variants.
    std::array<std::shared_ptr<engine::Sprite>, 6> itemStatus;
    bool bTaskComplete = false;
    bool bTaskCanDone = false;
    bool bDailyTaskComplete = false;
    bool bDailyTaskCanDone = false;
    bool isChange2OtherItem = false;

    // The record's point; (0, 0) with none bound.
    ::Point Point() const;
    // The catalogue does not know the bound record's id: the view shows a
    // coin and the record stays as it is.
    bool IsPlaceholder() const { return isPlaceholder_; }

    // --- IItem ---
    const ItemDataBase* GetItemDataBase() override { return itemDataBase; }
    std::shared_ptr<IngameItemData> GetIngameItemData() override { return itemData; }
    void SetUpData(std::shared_ptr<IngameItemData> data) override;
    void ReSetUpData() override;
    void OnRemove() override;
    void OnSelectItem(bool) override {}
    void DoResetLocalPosition() override;
    void DoMoveToCenter(bool ShowEffect) override;
    void CalculatePriority() override;
    void CheckTaskComplete() override;
    void CheckTaskCanDone() override;
    void CheckDailyTaskCanDone() override;
    void CheckSubTypeDrop() override;
    bool IsMaxLevel() override;
    void DOCanMergeAnimation(engine::Vec2 direction) override;
    void DOSpawnAnimation() override;
    void DOSeeMeAnimation() override;
    void KillCanMergeAnimation() override;
    void OnDeselectItem() override;
    int GetPriority() override { return Priority; }
    void RemovePlaceHolder() override;
    void SetTranformParent(engine::GameObject* parent) override;
    void SetPoint(::Point point) override;
    void UnLockSealCarton() override;
    bool CanSwap() override;
    bool CanMerge(const std::string& ID) override;
    bool TaskRequired() override;
    bool DailyGameTaskRequired() override;
    void SetPlaceHolderParent(IHolder* holder) override { placeHolderParent = holder; }
    IHolder* GetPlaceHolderParent() override { return placeHolderParent; }
    void SetActiveItemEff(ITEM_EFFECT effect, bool active) override;
    void SetEnableCanOpenChest(bool active) override;
    void DoPassvieTutorial() override {}
    void CheckCanDropItem() override;
    void SetWatchingAdsBubble(bool watching) override { WatchingAdsBubble = watching; }
    ITimer* GetITimer() override { return this; }
    void DropItemWhenClick() override;
    engine::Transform& GetTransform() override { return transform(); }
    int CanDropIntoType8(const std::string&) override { return -1; }
    void CheckItemType8Slot() override {}
    void DoAddTimeAnimation(float percent) override;
    void OnEndEventCollect() override;
    void OnEndEventRanking() override;

    // --- ITimer ---
    void OnTick() override;
    void OnAddTime(int sec) override;
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

    // --- movement ---
    bool CanMove();
    // Selects the item: frame, info bar, the board's selection.
    void OnReSelectItem();
    // Into the drag's target cell, at its centre.
    void ChangePointAfterDrag();
    void OnMoveToPlaceHolderParent();
    // Into the occupied target cell; its item moves to the free cell nearest to it.
    void OnSwap();
    void DropIntoInventory();

    // --- changes ---
    // Becomes another item at the end of the frame (a new record in the same
    // cell); with `saveData` the game is then saved.
    void Change2OtherItem(const std::string& itemID, bool saveData);
    // A bubble breaks at once into a coin, as when it expires.
    void OnPopBubble();
    // Brings the charges up to date, refreshing the drop look on a change.
    void SetCurrentItemCandrop();
    // Drops are ready: the ready look.
    virtual void DOCanDropItemAnimation();
    void DOCanDropSubTypeItemAnimation();

protected:
    // The catalogue kind of an id; the base knows none.
    virtual const ItemDataBase* GetItemDataBase(const std::string&) { return nullptr; }
    virtual void SetUpItemStatus();
    virtual void SetUpItemStatusNone();
    virtual void SetBoadController();
    // The next scripted drop of a producer root, "" for none.
    virtual std::string GetInitItemID(const std::string&) { return ""; }

    void Awake() override;
    void SetIcon();
    void SubscribeClock();
    void UnsubscribeClock();
    // The game clock's now.
    static double Now();
    // Plays a gameplay sound by name.
    static void PlaySound(const std::string& name);
    // The cell that holds the view (its parent), or null.
    IHolder* ParentCell() const;
    // The collect event's item flies to the order strip's collect card and
    // joins the collect board's queue.
    void FlyCollectItem();
    // A copy of a template of the resource registry under the view, with its
    // component T; null without the pool or the template.
    template <class T>
    T* TakePooled(std::shared_ptr<const engine::Prefab> ResourceHelper::*templateSlot) {
        engine::GameObject* object = TakePooledObject(templateSlot);
        return object ? object->GetComponent<T>() : nullptr;
    }
    engine::GameObject* TakePooledObject(
        std::shared_ptr<const engine::Prefab> ResourceHelper::*templateSlot);

    bool isPlaceholder_ = false;

private:
    // The bubble breaks into a coin (with the break sound when asked).
    void BreakBubble(bool withSound);
    engine::Routine Change2OtherItemAtEndOfFrame(std::string itemID, bool saveData);
    void ReturnComponents();

    std::string iconKey_;  // the icon the view waits for
};
