#pragma once

#include <memory>
#include <string>

#include "board/ItemEffect.h"
#include "board/Point.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class IHolder;
class ITimer;
struct IngameItemData;
struct ItemDataBase;

// An item view on a board, as boards, cells and other views see it.
class IItem {
public:
    virtual ~IItem() = default;

    virtual const ItemDataBase* GetItemDataBase() = 0;
    virtual std::shared_ptr<IngameItemData> GetIngameItemData() = 0;
    // Binds a record and shows it.
    virtual void SetUpData(std::shared_ptr<IngameItemData> data) = 0;
    // Refreshes the look of the bound record.
    virtual void ReSetUpData() = 0;
    virtual void OnRemove() = 0;
    // A tap on the item.
    virtual void OnSelectItem(bool irgnoreDOKill) = 0;
    // Back into the cell the drag started from.
    virtual void DoResetLocalPosition() = 0;
    virtual void DoMoveToCenter(bool ShowEffect) = 0;
    virtual void CalculatePriority() = 0;
    virtual void CheckTaskComplete() = 0;
    virtual void CheckTaskCanDone() = 0;
    virtual void CheckDailyTaskCanDone() = 0;
    virtual void CheckSubTypeDrop() = 0;
    virtual bool IsMaxLevel() = 0;
    // The merge-hint nudge towards `direction`; a zero direction plays the
    // hover look instead.
    virtual void DOCanMergeAnimation(engine::Vec2 direction) = 0;
    virtual void DOSpawnAnimation() = 0;
    virtual void DOSeeMeAnimation() = 0;
    virtual void KillCanMergeAnimation() = 0;
    virtual void OnDeselectItem() = 0;
    virtual int GetPriority() = 0;
    // Forgets both cells of a drag.
    virtual void RemovePlaceHolder() = 0;
    virtual void SetTranformParent(engine::GameObject* parent) = 0;
    virtual void SetPoint(::Point point) = 0;
    virtual void UnLockSealCarton() = 0;
    virtual bool CanSwap() = 0;
    virtual bool CanMerge(const std::string& ID) = 0;
    virtual bool TaskRequired() = 0;
    virtual bool DailyGameTaskRequired() = 0;
    // The cell a drag will end in.
    virtual void SetPlaceHolderParent(IHolder* holder) = 0;
    virtual IHolder* GetPlaceHolderParent() = 0;
    virtual void SetActiveItemEff(ITEM_EFFECT effect, bool active) = 0;
    virtual void SetEnableCanOpenChest(bool active) = 0;
    virtual void DoPassvieTutorial() = 0;
    // Refreshes the drop look of a producer (and what an empty one becomes).
    virtual void CheckCanDropItem() = 0;
    virtual void SetWatchingAdsBubble(bool watching) = 0;
    virtual ITimer* GetITimer() = 0;
    // One drop of a producer, an open chest or a finished oven.
    virtual void DropItemWhenClick() = 0;
    virtual engine::Transform& GetTransform() = 0;
    // The recipe slot an ingredient of that id may fill, or -1.
    virtual int CanDropIntoType8(const std::string& ID) = 0;
    virtual void CheckItemType8Slot() = 0;
    virtual void DoAddTimeAnimation(float percent) = 0;
    // The end of the collect (ranking) event: its items leave the board.
    virtual void OnEndEventCollect() = 0;
    virtual void OnEndEventRanking() = 0;
};
