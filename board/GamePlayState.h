#pragma once

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class IItem;

// The screen state of the board scene: entered, it has the main board fill
// itself; the end of the scene's load and every touch re-arm the board's
// idle hints. Until its hand hints and tutorials are built, what it is asked
// to show is recorded.
class GamePlayState : public engine::Component, public IMessageHandle {
public:
    // While set, the hand hints stay hidden.
    bool ignoreLoopTutorial = false;
    // The board item the drag-to-inventory hint points at, or null.
    IItem* itemInventory = nullptr;

    // An item was touched or started a drag.
    void OnPointer();
    // Shows the hand tapping at a world position, unless hints are ignored.
    void ShowHandTutorial(engine::Vec2 position);
    // Hides the hand and stops the inventory hint.
    void HideHandTutorial();
    void IgnoreLoopTutorial(bool ignore);
    // Starts the drag-to-inventory hint for itemInventory.
    void PassiveDropInventory();
    // Goes to the other main board (0 or 1).
    void MoveToBoard(int boardIndex);
    // The scene's load has completed: the idle hints start counting.
    void Handle(const Message& message) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Enter();
};
