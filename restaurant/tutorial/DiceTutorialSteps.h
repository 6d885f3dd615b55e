#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StateMachine.h"

namespace engine {
class GameObject;
}

// The dice event's pieces of the tutorials: its guided first throw, the
// wait for the throw, the shop's first purchase and the menu's pointer at
// the event button. Each acts on the event through its own operations.

// The guided sequence's buttons: the throw, the free dice and the shop.
class Event1001Tutorial : public engine::Component {
public:
    static constexpr int kFreeDice = 20;

    void OnClickRoll();
    void OnClickShopBtn();
    // 20 white dice with the reward popup.
    void OnFreeDice();
};

// Waits 0.2 s, then while a throw runs, then moves to the next step.
class Event1001WaitRollTutorial : public engine::State {
protected:
    void OnEnterState() override;

private:
    engine::Routine WaitForThrow();
};

// The shop's first purchase: the open shop buys the first slot of its first
// row; the step's pointer follows that slot on the screen.
class Event1001ShopTutorial : public engine::Component {
public:
    static constexpr const char* kFirstSlot = "ShopSlot_1_0";

    void OnClickBuyItem();

protected:
    void LateUpdate() override;
};

// The menu's pointer at the dice event's button: its markers move onto the
// button one frame after it starts.
class Event1001BtnTutorial : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tfFocus;

    void OnClickEvent1001Btn();

protected:
    void Start() override;

private:
    engine::Routine PlaceMarkers();
};
