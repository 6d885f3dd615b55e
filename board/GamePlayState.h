#pragma once

#include <memory>
#include <vector>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class Prefab;
class SkeletonAnimation;
class Text;
}  // namespace engine
class IItem;

// The tutorial steps the board screen starts on entry, by their done-keys.
// Each is unset until the tutorial steps exist (see Tutorial::Create).
struct BoardScreenTutorials {
    std::shared_ptr<const engine::Prefab> tutorial3_1_3;
    std::shared_ptr<const engine::Prefab> tutorial23_6_1;
    std::shared_ptr<const engine::Prefab> tutorial11100000;
    std::shared_ptr<const engine::Prefab> tutorial27_4_1;
    std::shared_ptr<const engine::Prefab> tutorialGetItemFromInventory;
    std::shared_ptr<const engine::Prefab> tutorialShop;
    std::shared_ptr<const engine::Prefab> tutorial901_10_1;
    std::shared_ptr<const engine::Prefab> tutorial_board2;
    std::shared_ptr<const engine::Prefab> tutEventCollect;
    std::shared_ptr<const engine::Prefab> tutEventLeaderboard;
    std::shared_ptr<const engine::Prefab> tutEventRush;
};

// The screen state of the board scene. Entered, it shows the background of
// the board in play, has the main board fill itself, keeps the task
// button's badge (how many orders can be finished now), shows the testers'
// button to testers and, at the first levels, a hand that points at the
// generator. When the scene's load completes it starts the entry tutorials
// and funnels. Its hand also points the way for the board's idle hints and
// walks an item to the inventory button when the board is full.
class GamePlayState : public engine::Component, public IMessageHandle {
public:
    static constexpr double kEnterDelay = 0.1;
    // The generator hint: first after this wait, then in passes of this length.
    static constexpr double kGeneratorHintFirstWait = 7;
    static constexpr double kGeneratorHintPass = 1.7;
    static constexpr int kGeneratorHintLastLevel = 3;
    static constexpr const char* kHintedGenerator = "1_2_4";

    BoardScreenTutorials tutorials;
    engine::Ref<engine::GameObject> taskNotification;  // the task button's badge
    engine::Ref<engine::Text> totalTask;
    engine::Ref<engine::GameObject> cheat;  // the testers' button
    // While set, the hand hints stay hidden.
    bool ignoreLoopTutorial = false;
    // One per board index; the one of the board in play is shown.
    std::vector<engine::Ref<engine::GameObject>> Background;
    engine::Ref<engine::SkeletonAnimation> handTutorial;  // clips "tap" and "idle"
    bool isFocusItem = false;                             // a tap hint is showing
    engine::Tween tweenInventory;
    // The board item the drag-to-inventory hint points at, or null.
    IItem* itemInventory = nullptr;

    void Handle(const Message& message) override;
    void OnClickTaskBtn();
    // Back to the restaurant (after an interstitial when one is ready).
    void OnClickMenuBtn();
    // Goes to the other main board (0 or 1).
    void MoveToBoard(int boardIndex);
    // Counts the orders that can be finished now onto the task badge; an
    // order found finishable for the first time is reported once.
    void CheckTaskNotification();
    // Shows the hand tapping at a world position, unless hints are ignored.
    void ShowHandTutorial(engine::Vec2 position);
    // Hides the hand and stops the inventory hint.
    void HideHandTutorial();
    void HideHandInventory();
    void IgnoreLoopTutorial(bool ignore);
    // An item was touched or started a drag.
    void OnPointer();
    // Starts the drag-to-inventory hint for itemInventory.
    void PassiveDropInventory();
    void CheckShopNotification() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Enter();
    void OnLoadingCompleted();
    bool StartFirstEntryTutorial();
    void StartSecondEntryTutorial();
    void SendLevelFunnels();
    engine::Routine GeneratorHint();
    engine::Routine InventoryHint();
    void PlayHand(const char* clip);

    engine::RoutineHandle inventoryHint_{};
};
