#pragma once

#include "engine/StateMachine.h"

// The restaurant's main menu ("MainMenuState" of its "MainCanvas"): the way
// to the board and into decoration mode. The task bubbles show while it is
// the state. Its tutorial and popup hooks are recorded until they are built.
class MainMenuState : public engine::State {
public:
    void OnClickStartBtn();
    void OnClickDecorationBtn();

    // Hooks run after a skin was applied to certain pieces.
    bool CheckEvent1001Tutorial(bool force);
    void CheckShowStory_OpenRes2();
    void CheckTutDecorationEvent1001Tutorial();
    static void ShowRateUsPanel();

protected:
    void OnEnterState() override;
    void OnExitState() override;
};
