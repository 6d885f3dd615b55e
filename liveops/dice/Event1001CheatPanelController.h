#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "liveops/dice/Event1001Data.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine
class CycleSelector;
class Event1001Controller;

// The testers' panel of the dice event: sets a dice type's count, forces the
// next throw's faces, sets laps, points and the pawn's cell, and switches the
// balancing mode in which auto-play spends special dice first.
class Event1001CheatPanelController : public engine::Component {
public:
    engine::Ref<CycleSelector> ddDiceType;  // White, Yellow, Red, Green
    engine::Ref<engine::InputField> ifAmount;
    engine::Ref<engine::InputField> ifRoll1;
    engine::Ref<engine::InputField> ifRoll2;
    engine::Ref<engine::InputField> ifLevel;
    engine::Ref<engine::InputField> ifPoint;
    engine::Ref<engine::InputField> ifStep;
    engine::Ref<engine::GameObject> goGDModeOn;
    engine::Ref<engine::GameObject> goGDModeOff;
    bool isGDMode = false;
    EEvent1001Dice currentDice = EEvent1001Dice::White;

    // Opens the panel over the dice event's scene.
    static Event1001CheatPanelController* Spawn();

    // The drop-down's entry `index` (0 White to 3 Green) was chosen.
    void OnChangeDice(int index);
    void OnClickGDMode(bool active);
    // Applies every filled input; an input that is no whole number of 0 or
    // more refuses the whole change (logged) and the panel stays open.
    void OnClickOK();
    void OnClickClose();

protected:
    void Start() override;

private:
    void ShowGDMode();
    bool closing_ = false;
};
