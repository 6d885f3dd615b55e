#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/IngameItemData.h"
#include "board/Point.h"
#include "core/ConfigRecords.h"
#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class BaseItemController;
class IHolder;
class IItem;

// The base of every playable merge board: its grid of cells, the item views
// on them and the board's item records. It finds cells and neighbours, finds
// the free cell nearest to a point (where drops, bonus items and displaced
// items land), spawns and removes item views, counts and looks items up,
// nudges two mergeable items towards each other when the player is idle,
// and saves the game while items are added.
//
// A cell is free when no record of IIDOnBoard stands on it: the free-cell
// searches look at the records, not at the views.
class BoardController : public engine::Component {
public:
    static constexpr int PASSIVE_TUTORIAL_TIME = 1;
    static constexpr int CHECK_CAN_SAVE_DATA_TIME = 10;

    // The board's lists, which are lists of the save record: every change
    // here is a change of the saved game. Unset until InitInGameData.
    IngameItemList* IIDOnBoard = nullptr;
    IngameItemList* ListItemInQueue = nullptr;
    IngameItemList* IIDInInventory = nullptr;
    // Item type id -> the highest level of a normal item ever added.
    std::vector<KeyValue>* CurrentUnlockItemLevel = nullptr;
    std::vector<InitItemIDs>* ListInitItemIDs = nullptr;

    // Scratch list of free cell indexes, rebuilt by every free-cell search.
    std::vector<int> IndexDefault;
    // Countdowns in clock ticks to the next idle-hint check and the next
    // periodic save (run by the main board's tick).
    int CheckPassiveTutorialTime = 10;
    int CheckCanSaveDataTime = 10;

    std::vector<IHolder*> ItemHolders;
    // In the order they were spawned.
    std::vector<IItem*> ItemControllers;
    engine::GameObject* itemHoldersContain = nullptr;
    // The template of an item view.
    std::shared_ptr<const engine::Prefab> pfIem;
    bool isInit = false;
    // The pair of the merge hint now shown.
    IItem* icCanMerge1 = nullptr;
    IItem* icCanMerge2 = nullptr;
    IItem* CurrentMoveItem = nullptr;
    IItem* CurrentSelectedItem = nullptr;
    int countSave = 0;
    // Game time of the player's last touch.
    double passiveTutTimeStamp = 0;
    // Idle seconds before a merge hint.
    int passiveDeltaTime = 4;
    // A hint has been shown (or is suppressed) since the last touch.
    bool isPassiveTut = true;

    // The board's rolls (bubbles, carton looks, random cells): whole numbers
    // in [min, max). Tests script them.
    RandomRange random;

    BoardController();

    virtual int MaxX() const { return 9; }
    virtual int MaxY() const { return 7; }
    // Hooks of the item info bar.
    virtual void OnReShowInfo(const std::shared_ptr<IngameItemData>&) {}
    virtual void OnShowInfo(const std::shared_ptr<IngameItemData>&) {}
    virtual void ShowLisItemByItemTypeID(const std::string&) {}
    // Places the record in the cell and makes its view, flying in from the
    // world position of whatever produced it.
    virtual IItem* SpawnItemController(std::shared_ptr<IngameItemData> iid, IHolder* cell,
                                       engine::Vec2 position);
    virtual bool IsInGamePlay() const { return true; }

    // --- set-up and lists ---

    // Takes the board's lists, once.
    void InitInGameData(IngameItemList& IIDOnBoard, IngameItemList& ListItemInQueue,
                        IngameItemList& IIDInInventory,
                        std::vector<KeyValue>& CurrentUnlockItemLevel,
                        std::vector<InitItemIDs>& ListInitItemIDs);
    // Adds the record to the board (once); every sixth counted addition
    // saves the game, counting an addition only when the item is not plain
    // or is the first item of its chain ever added.
    void AddIngameItemData(const std::shared_ptr<IngameItemData>& iid);
    void RemoveIngameItemData(const IngameItemData* iid);
    void RemoveItemController(IItem* item);
    bool GlobalMove() const { return globalMove_; }
    // Clearing it blocks dragging for 0.5 s.
    void SetGlobalMove(bool move);

    // --- cells ---

    IHolder* GetItemHolder(::Point point) const;
    // The existing cells among the four orthogonal neighbours, in the order
    // (X-1, Y), (X, Y-1), (X, Y+1), (X+1, Y).
    std::vector<IHolder*> GetNeighbor10Point(::Point point) const;
    // The existing cells among the eight neighbours, column by column.
    std::vector<IHolder*> GetNeighborsPoint(::Point point) const;
    // The occupied cells whose item has that id, in cell order.
    std::vector<IHolder*> GetItemHoldersContainItem(const std::string& ItemID) const;
    void ResetIndexDefault();
    IHolder* GetRandomEmptyItemHolder();
    // The free cell nearest to `point` on square rings of growing radius,
    // else a random free cell, else null (a full board).
    IHolder* GetEmptyItemHolderNearest(::Point point);
    bool IsFullBoard() const;

    // --- items ---

    IItem* GetItemController(const std::string& instanceID) const;
    IItem* GetItemControllerByItemID(const std::string& ItemID, ITEM_STATUS status) const;
    // The first view of the id's chain at the id's level or higher, in that status.
    IItem* GetItemUpperLevel(const std::string& ItemID, ITEM_STATUS status) const;
    // Views with that id and status, plus every inventory record of that id.
    int GetItemCountByItemID(const std::string& ItemID, ITEM_STATUS status) const;
    int CountBubbleItem() const;
    int GetCurrentUnlockItemLevel(int ID) const;
    // A new record of `ID` in that status, spawned into the cell; an empty
    // id spawns nothing.
    IItem* SpawnItemController(const std::string& ID, IHolder* cell, engine::Vec2 position,
                               ITEM_STATUS status);
    void DestroyItem(const IngameItemData& iid);
    void OnDeselectCurrentItem();
    // A time skip for every clock subscriber of the scene.
    void OnUseItemSpeedUp(int sec);
    // Every view re-checks the orders that need it.
    void CheckItemOnBoardTask();
    void CheckItemOnBoardCanDone();
    // 0.05 s later every view tries its secondary drop.
    void CheckSubTypeDrop();
    // The end of the collect (ranking) event: its items leave the board.
    void OnEndEventCollect();
    void OnEndEventRanking();

    // --- merge hint and idle hints ---

    void ResetPassiveTutorial();
    void CheckPassiveTutorial();
    void CheckCanMerge(bool force);
    void KillCanMergeAnimation();
    void CheckKillCanMergeAnimation(IItem* item, bool force);
    void ReSetCanMerge(IItem* item);
    // Points the hand hint at a world position.
    void ShowPassiveFocusPosition(engine::Vec2 position);
    void CheckPassiveInventory();
    // More than five empty generators: the notification-permission prompt.
    void CheckItem209Tutorial(const std::string& itemID, float percent);

protected:
    // A view from the pool under the cell, on this board; null without the
    // pool or the template.
    BaseItemController* TakeView(IHolder* cell);
    // Becomes the board in play and takes the cells under itemHoldersContain.
    void Start() override;
    // Takes the cells under itemHoldersContain into ItemHolders.
    void TakeCells();
    void OnDestroy() override;

private:
    // Views in spawn order as they are now: walks over it survive views
    // that leave or join on the way.
    std::vector<IItem*> ItemControllersNow() const { return ItemControllers; }
    // The cell at (x, y) when it lies on the board and is free.
    IHolder* FreeCellAt(int x, int y) const;
    void RebuildFreeIndexes();
    engine::Routine ReleaseGlobalMove();
    engine::Routine DelayedSubTypeDrop();

    bool globalMove_ = true;
};
