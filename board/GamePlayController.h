#pragma once

#include <memory>
#include <string>

#include "board/BoardController.h"
#include "core/ITimer.h"
#include "core/SceneInstance.h"
#include "engine/Routine.h"

class NewTaskUIController;

// The main board of the board scene "Merge": it fills its cells from the
// save record, ticks once a second (idle hints, periodic save), hands the
// item views' info-bar hooks to the item info bar, gives generators their
// scripted first drops and starts the tutorials of items that first appear.
// Until the board screen is built in full, the queue button and the
// tutorials it starts are recorded.
class GamePlayController : public BoardController,
                           public ITimer,
                           public SceneInstance<GamePlayController> {
public:
    // The order strip of the board screen, or null.
    ::NewTaskUIController* NewTaskUIController = nullptr;

    // Fills the board from its list in the save record; records whose cell
    // is taken or off the board go to the item queue.
    engine::Routine InitGameBoard();
    // Shows the item queue's next item.
    void InitInQueueItem();
    // Every chest may start its unlock (`enable`), or none while one unlocks.
    void EnableAllChestCanOpen(bool enable);
    // The next scripted drop of a generator root ("1_2"), taken from the
    // save record; "" when none is left.
    std::string GetInitItemID(const std::string& RootID);
    // The tutorials that start when these items are first made.
    void Spawn202_4_5();
    void Spawn206_4_4();
    // A hook of the time-skip offer; nothing yet.
    void CheckShowOfferHourglass() {}

    void OnReShowInfo(const std::shared_ptr<IngameItemData>& iid) override;
    void OnShowInfo(const std::shared_ptr<IngameItemData>& iid) override;
    using BoardController::SpawnItemController;
    IItem* SpawnItemController(std::shared_ptr<IngameItemData> iid, IHolder* cell,
                               engine::Vec2 position) override;

    // Once a second: the idle hints and, every 10 ticks without a drag, a save.
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    void Awake() override { TakeInstancePlace(); }
    void Start() override;
    void OnDestroy() override;
};
