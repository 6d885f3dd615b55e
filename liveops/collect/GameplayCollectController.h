#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "core/ITimer.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Prefab;
class Text;
}  // namespace engine
class DisplayItem;
class EventCollectTaskController;

namespace Tarnvale::Liveops::Collect {

// The collect board's queue button: the last queued item and how many wait;
// a tap puts it on a free cell.
class ItemCollectInQueueController : public engine::Component {
public:
    engine::Ref<engine::GameObject> notification;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<DisplayItem> icon;
    std::shared_ptr<IngameItemData> iid;
    bool isSpawning = false;

    void SetUpData(std::shared_ptr<IngameItemData> item);
    void UpDateNumber();
    void OnClick();
    void PlayAnim();

private:
    engine::Routine ISpawn(IHolder* cell);
};

// One icon of the discovery track: dark until its level is reached.
class ItemCollectShadowController : public engine::Component {
public:
    engine::Ref<engine::Image> imgIcon;
    int itemLevel = 0;

    void Init(const std::string& itemID, int level, int maxLevel);
    void Init(int maxLevel);
};

// The collect event's own merge board of 8 x 6 cells, opened over the board
// screen: the week's board and queue from the save record, the discovery
// track of the event item's chain, the queue button, the countdown, and a
// hint to go back and play once nothing is left to do.
class GameplayCollectController : public BoardController, public ITimer {
public:
    static constexpr float kTrackStep = 150;

    // The first board that starts; a destroyed one counts as absent.
    static GameplayCollectController* instance();

    int CollectID = 0;
    engine::Ref<ItemCollectInQueueController> itemInQueue;
    engine::Ref<EventCollectTaskController> pointsCard;  // the header
    engine::Ref<engine::GameObject> goBtnPlay;
    engine::Ref<engine::GameObject> tfListItemCollect;
    engine::Ref<engine::GameObject> tfContent;
    engine::Ref<engine::GameObject> rtProgressBG;
    engine::Ref<engine::GameObject> rtProgress;
    engine::Ref<engine::Image> imgProgressBG;
    engine::Ref<engine::Text> txtTime;
    std::vector<std::shared_ptr<const engine::Prefab>> ItemsEffect;
    engine::Ref<engine::GameObject> goCheat;
    engine::Ref<engine::InputField> ifCheat;
    std::vector<ItemCollectShadowController*> listItem;
    int maxLevel = 1;
    int totalItem = 0;
    std::map<std::string, std::vector<IItem*>> dicIcs;

    // The panel over the board screen, its board filled on the next frames.
    static GameplayCollectController* Spawn();

    int MaxX() const override { return 8; }
    int MaxY() const override { return 6; }

    engine::Routine InitGameBoard();
    // After a merge that made the event item of `level`: the track moves on
    // and, from level 5, the first making of a level shows its discovery.
    void OnItemMerge(const std::string& itemID, int level);
    void UpdateProgress();
    void CheckCanMergeBtn();
    bool CheckCanMerge();
    void InitListCollectItem();
    void InitInQueueItem();
    void RerangeIHChildIndex();
    // A drop with no free cell flies to the queue button and joins the queue.
    void SpawnReward(const std::string& rewardID, engine::Vec2 from, bool ajustSpawnPos);
    void OnClickClose();
    // Closes at once, before the saved lists it shows change beneath it.
    void CloseNow();
    void OnClickAddCheat();
    void SetCheatText(const std::string& text);

    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The event's own board has no inventory.
    IngameItemList noInventory_;
    bool closing_ = false;
};

}  // namespace Tarnvale::Liveops::Collect
