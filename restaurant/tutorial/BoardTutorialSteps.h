#pragma once

#include <string>
#include <vector>

#include "core/Message.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StateMachine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine
class IHolder;
class IItem;

// The board's tutorial steps: they point at items and board buttons, raise
// them above the tutorial's dim layer, and move on when the game event they
// wait for happens. Targets are looked up when the step acts; a missing one
// never strands the player.

// Gives `object` a canvas of its own above the dim layer (or takes it away).
void RaiseAboveTutorial(engine::GameObject* object, bool raise);
// Shows `marker` and stands it over `target` on screen, whatever spaces the
// two are drawn in (a canvas, or the world as the main camera sees it).
void StandMarkerOver(engine::GameObject& marker, const engine::GameObject& target);
// Raises or lowers a board cell together with the item it holds.
void RaiseCell(IHolder* cell, bool raise);

// The hand that walks from one point to another, over and over, in real time.
class HandPointerLoop {
public:
    static constexpr float kMoveDelay = 0.5f;
    static constexpr float kMoveSeconds = 1.25f;
    static constexpr float kCycleSeconds = 1.9f;
    static engine::Routine Run(engine::Ref<engine::SkeletonAnimation> hand, engine::Vec2 from,
                               engine::Vec2 to);
};

// Waits for a merge of two `itemId` items (into its MergeID), the hand
// walking from a movable copy to a cobwebbed one when there is one.
class MergeEventListenerTutorial : public engine::State, public IMessageHandle {
public:
    std::string itemId;
    engine::Ref<engine::SkeletonAnimation> handTutorial;
    std::vector<IHolder*> activeHolders;
    std::string mergeId;

    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    void Unsubscribe();
};

// Waits until the generator `itemId` has produced `numberRequired` items
// `spawnId`; its tap button selects the generator.
class MergeSpawnEventListener : public engine::State, public IMessageHandle {
public:
    std::string itemId;
    std::string spawnId;
    int numberRequired = 1;
    int currentCount = 0;
    std::vector<IHolder*> activeHolders;
    IHolder* activeHolder = nullptr;
    engine::Ref<engine::GameObject> focusFrame;
    engine::Ref<engine::GameObject> iteractBtn;

    void Handle(const Message& message) override;
    void OnClickItem();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    void Unsubscribe();
};

// Walks the hand from a plain "1_1_2" to the inventory button and waits for
// an item dropped into storage. Without such an item it moves on at once
// and lets the inventory button take taps again.
class DropInventoryTutorial : public engine::State, public IMessageHandle {
public:
    static constexpr const char* kItem = "1_1_2";
    engine::Ref<engine::SkeletonAnimation> handTutorial;
    std::vector<IHolder*> activeHolders;

    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    void Finish(bool dropped);
    void Unsubscribe();
};

// Moves on once no reward popup is open (or at once when none is).
class WaitPanelDiscoveryTutorial : public engine::State {
protected:
    void Start() override;
};

// On a dialog step: frames the last mergeable `itemId` and selects it on
// its tap button; without any `itemId` on the board the step ends.
class MergeItemFocusTutorial : public engine::Component {
public:
    std::string itemId;
    engine::Ref<engine::GameObject> focusFrame;
    engine::Ref<engine::GameObject> iteractBtn;
    IHolder* activeHolder = nullptr;

    void OnClickItem();

protected:
    void Start() override;

private:
    engine::Routine Begin(std::vector<IHolder*> cells);
};

// On a dialog step: frames the first double bubble of the board and selects
// it on its tap button; on a board without cells the step ends.
class BubbleItemFocusTutorial : public engine::Component {
public:
    engine::Ref<engine::GameObject> focusFrame;
    engine::Ref<engine::GameObject> iteractBtn;
    IHolder* activeHolder = nullptr;

    void OnClickItem();

protected:
    void Start() override;

private:
    engine::Routine Begin();
};

// On a dialog step: finds the item view `ItemID`, waits 0.5 s of game time,
// hides the board's idle hint and stands the markers over the item, or hides
// them when it has gone.
class ItemMarkersTutorial : public engine::Component {
public:
    std::string ItemID;
    std::vector<engine::Ref<engine::GameObject>> tfResetPosition;
    IItem* it = nullptr;

protected:
    void Start() override;
    // The item view pointed at, or null.
    virtual IItem* FindItem() const = 0;
    // The item is not on the board (the markers are hidden already).
    virtual void OnItemMissing() = 0;

private:
    engine::Routine Begin();
};

// Points at `ItemID`; its button uses the item (two taps). Without the item
// the markers hide (and, for the board-switch item "901_10_1", the whole
// component's object).
class TapHereTutorial : public ItemMarkersTutorial {
public:
    static constexpr const char* kBoardSwitchItem = "901_10_1";

    void OnClickOnItem();
    void ResetIgnoreLoopTutorial();

protected:
    IItem* FindItem() const override;
    void OnItemMissing() override;
    // The item pointed at.
    virtual std::string TargetItem() const { return ItemID; }
};

// The tap-here step of the live events: "2001_4_1" stands for the running
// collect event's item, and without the item the dialog step ends.
class EventTapHereTutorial : public TapHereTutorial {
public:
    static constexpr const char* kCollectItem = "2001_4_1";

protected:
    std::string TargetItem() const override;
    void OnItemMissing() override;
};

// Points at the double bubble `ItemID`; its buttons select the bubble and
// open it, which marks "tutorialDoubBubble" done. Without the bubble the
// whole tutorial goes.
class BreakDoubleBubbleTutorial : public ItemMarkersTutorial {
public:
    static constexpr const char* kDoneKey = "tutorialDoubBubble";

    void OnSelectBubleClick();
    void OnBtnUnlockBubleClick();

protected:
    IItem* FindItem() const override;
    void OnItemMissing() override;

private:
    bool selected_ = false;
};

// On a dialog step: the markers stand on the inventory button; the buttons
// open the inventory, take out its first item and open a chest. As the
// take-out tutorial (`isGetItemFromInventoryTutorial`) it goes away at once
// when the inventory is empty.
class GetItemFromInventoryTutorial : public engine::Component {
public:
    bool isGetItemFromInventoryTutorial = false;
    std::vector<engine::Ref<engine::GameObject>> tranforms;

    void OnBtnInventoryClick();
    void OnItemClick();
    void OnBtnUnlockChestClick();

protected:
    void Start() override;

private:
    engine::Routine PlaceMarkersOnButton();
};

// On a dialog step: its button opens what the first order's first required
// item is made from.
class ShowOrderInfoController : public engine::Component {
public:
    void OnShowOrderClick();

protected:
    void Start() override;
};

// On a dialog step: takes the item queue's head onto the board; the step
// ends on the second tap (OnClickQueueItem) or at once (OnClickQueueItem2).
class QueueItemTutorial : public engine::Component {
public:
    int count = 0;

    void OnClickQueueItem();
    void OnClickQueueItem2();

protected:
    void Start() override;
};

// The step's own dialog tap, when the step has one.
void EndDialogStep(engine::Component& onStep);
// Destroys the whole tutorial the component belongs to.
void DestroyTutorial(engine::Component& onStep);
// Suppresses the board's idle hand hint (or lets it show again).
void IgnoreBoardHints(bool ignore);
