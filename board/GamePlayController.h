#pragma once

#include <memory>
#include <string>

#include "board/BoardController.h"
#include "core/ITimer.h"
#include "core/SceneInstance.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class FloatNotificationController;
class ItemInQueueController;
class NewTaskUIController;

// The tutorial steps the main board starts when an item first appears, by
// their done-keys. Each is unset until the tutorial steps exist (see
// Tutorial::Create).
struct BoardTutorialSteps {
    std::shared_ptr<const engine::Prefab> tutorial20000000;  // drag an item into storage
    std::shared_ptr<const engine::Prefab> tutorial204_4_3;
    std::shared_ptr<const engine::Prefab> tutorial202_4_5;
    std::shared_ptr<const engine::Prefab> tutorial206_4_4;
    std::shared_ptr<const engine::Prefab> tutorial207_7_1;
    std::shared_ptr<const engine::Prefab> tutorial107_6_1;
    std::shared_ptr<const engine::Prefab> tutorial209_4_5;
    std::shared_ptr<const engine::Prefab> tutorialDoubleBubble;
};

// The main board of the board scene "Merge". On start it reports the
// analytics user properties (days played, retention, paying type) and
// subscribes to the game clock; it fills its cells from the save record (a
// record whose cell is taken or off the board goes to the item queue), shows
// the head of the item queue on the queue button, ticks once a second (idle
// hints, a local save every 10 ticks, energy regeneration), focuses items of
// an id, starts the tutorials of items that first appear and hands the item
// views' info-bar hooks to the item info bar.
class GamePlayController : public BoardController,
                           public ITimer,
                           public SceneInstance<GamePlayController> {
public:
    static constexpr const char* DAYS_PLAYER = "days_played";
    static constexpr const char* RETENT_TYPE = "retent_type";
    static constexpr const char* PAYING_TYPE = "paying_type";
    // Every this many periodic saves of a visit, the save also asks for the
    // cloud copy.
    static constexpr int kCloudCopyEverySaves = 50;

    // The order strip of the board screen, or null.
    ::NewTaskUIController* NewTaskUIController = nullptr;
    // The inventory button (it carries the InventoryHolder): where items fly
    // into and out of the inventory, and the inventory hint's target.
    engine::Ref<engine::GameObject> BtnInventory;
    // The item-queue button shown, or none.
    engine::Ref<ItemInQueueController> goInQueue;
    // The achievement toast of the board screen.
    FloatNotificationController* FloatNotification = nullptr;
    BoardTutorialSteps tutorials;
    // The periodic saves of this visit since the last cloud copy.
    int countPostData = 0;

    // Fills the board from its list in the save record; records whose cell
    // is taken or off the board go to the item queue.
    engine::Routine InitGameBoard();
    // Shows the head of the item queue on the queue button (creating it when
    // there is none and the queue holds an item for this board), or
    // refreshes the button's count.
    void InitInQueueItem();
    // Every chest may start its unlock (`enable`), or none while one unlocks.
    void EnableAllChestCanOpen(bool enable);
    // The next scripted drop of a generator root ("1_2"), taken from the
    // save record; "" when none is left.
    std::string GetInitItemID(const std::string& RootID);
    // After 0.2 s, the items of that id in normal status look up, and the
    // inventory button pulses when the inventory holds one.
    void ShowFocusItemByItemID(const std::string& ItemID);
    // The tutorials that start when these items are first made.
    void Spawn202_4_5();
    void Spawn206_4_4();
    void Spawn207_7_1();
    // With room in the inventory, a full board and no merge left, asks the
    // player (once) to drag an item into storage.
    void CheckPassiveInventoryTutorial();
    // The cells draw in list order.
    void RerangeIHChildIndex();
    // The first board item that may be stored without harm (a plain chain
    // item no order needs, not one of the merge hint's pair), or null.
    IItem* GetAnItemCanDropIntoInventory();
    // A board item of that id could still merge further.
    bool IsCanMergeInventory(const std::string& ID);
    // Hooks of the inventory's merge hint and of the time-skip offer.
    void CheckCanMergeInventory() {}
    void CheckShowOfferHourglass() {}

    void OnReShowInfo(const std::shared_ptr<IngameItemData>& iid) override;
    void OnShowInfo(const std::shared_ptr<IngameItemData>& iid) override;
    using BoardController::SpawnItemController;
    IItem* SpawnItemController(std::shared_ptr<IngameItemData> iid, IHolder* cell,
                               engine::Vec2 position) override;

    // Once a second: the idle hints, the periodic save and energy regeneration.
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    void Awake() override { TakeInstancePlace(); }
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void CreateTutorial(const std::shared_ptr<const engine::Prefab>& step, const std::string& key);
    // The head of the queue by the rules that may replace a button's item,
    // or null.
    std::shared_ptr<IngameItemData> PriorityQueueItem() const;
    engine::Routine FocusItems(std::string ItemID);
};
