#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
class DecorationItem;
class NewTaskUIController;

// The restaurant, menu and event pieces of the tutorials: set-up pieces act
// once when their step first shows; forwarders press the real control for
// the player (found by its name when pressed; nothing when it is not there).

// Presses the active control named `name` as a tap would; false when there
// is none that can be pressed now.
bool PressControl(const std::string& name);
// Presses the control on `object` as a tap would; false when it has none
// that can be pressed now.
bool PressObject(engine::GameObject* object);

// Turns the camera and the character to the furniture piece (and drops any
// preview on it).
class FocusFurnitureTutorial : public engine::Component {
public:
    int funitureId = 0;

protected:
    void Start() override;
};

// Puts the camera on `targetPos` at once; its button opens the level panel
// from the top bar.
class InstructionTaskTutorial : public engine::Component {
public:
    engine::Vec2 targetPos{};
    void OnClickTaskBtn();

protected:
    void Start() override;
};

// Glides the camera to `targetPos`.
class SetTargetCamera : public engine::Component {
public:
    engine::Vec2 targetPos{};

protected:
    void Start() override;
};

// Sends the restaurant's character walking to `characterTarget`.
class SetCharacterTargetTutorial : public engine::Component {
public:
    engine::Vec2 characterTarget{};

protected:
    void Start() override;
};

// Repeats the restaurant's first framing of the character.
class ShowRes2Tutorial : public engine::Component {
protected:
    void Start() override;
};

// The top bar's level button.
class TopBarTutorial : public engine::Component {
public:
    void OnClickLevelBtn();
};

// The top bar's level button, then the level panel's level-up button.
class InstructionFinishLevelTutorial : public engine::Component {
public:
    void OnBtnFinishLevelClick();
    void OnBtnFinishLevel2Click();
};

// The level panel's level-up button.
class PanelLevelTutorial : public engine::Component {
public:
    void OnBtnLevelUpClick();
};

// The finish button of the first order card.
class InstructionServeTutorial : public engine::Component {
public:
    void OnBtnGoClick();
};

// The menu's play and decoration buttons; the decoration button shows only
// once task "0_2_1" is done.
class MainMenuTutorial : public engine::Component {
public:
    static constexpr const char* kDecorationTask = "0_2_1";
    int TutorialStep = 0;
    void OnClickPlayBtn();
    void OnClickDecorationBtn();

protected:
    void Start() override;
};

// On screens narrower than 9:16, lifts `tfFocus` by 100 units.
class Story_1Tutorial : public engine::Component {
public:
    static constexpr float kPhoneRatio = 0.5625f;
    static constexpr float kLift = 100;
    engine::Ref<engine::GameObject> tfFocus;

protected:
    void Start() override;

private:
    engine::Routine LiftOnNarrowScreens();
};

// The info bar's recharge button and the energy popup's gem button; either
// ends the dialog step it sits on.
class RechargeTutorial : public engine::Component {
public:
    void OnClickBtnRecharge();
    void OnClickBtnRechargeGem();
};

// The info bar's open-chest and unlock buttons; the unlock marks the
// tutorial "16100000" done first, whatever the unlock then does.
class ItemInformationTutorial : public engine::Component {
public:
    static constexpr const char* kDoneKey = "16100000";
    void OnClickOpenChest();
    void OnClickBreakBubble();
};

// The board screen's task button and the inventory button.
class MergeGamePlayTutorial : public engine::Component {
public:
    void OnClickTaskBtn();
    void OnClickInventoryBtn();
};

// Its button opens the skin panel of furniture `furnitureId` through the
// piece's renovate bubble; the pieces are those of the scene at its start.
class RenovateBtnTutorial : public engine::Component {
public:
    int furnitureId = 0;
    std::vector<engine::Ref<DecorationItem>> decorationItems;

    void OnClickRenovate();

protected:
    void Start() override;
};

// Its button previews skin `skin` on furniture `furnitureId`.
class DecorationSkinTutorial : public engine::Component {
public:
    int furnitureId = 0;
    int skin = 0;

    void OnClickSkin();
};

// The open task list's row of `taskId`, its close button, and the open
// task detail's claim button.
class TaskPanelTutorial : public engine::Component {
public:
    std::string taskId;

    void OnClickFinishTask();
    void OnTaskDetailClickFinish();
    void OnClickCloseTaskPanel();
};

// The top bar's shop button, the free energy chest of the shop's daily
// supplies, and the shop's third tab.
class ShopTutorial : public engine::Component {
public:
    // The daily supply the tutorial gives away.
    static constexpr const char* kFreeBox = "DailyOfferRow_Ad_EnergyChest";

    void OnClickBtnShop();
    void OnClickFreeSupply();
    void OnTabClick();
};

// Opens the daily missions.
class DailyMissionTutorial : public engine::Component {
public:
    void OnClickDailyBtn();
};

// The markers of a live event's tutorial stand on the event's card of the
// order strip (after the card has moved to its place); its button presses
// the event's own button.
class EventCardTutorial : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tfResetPosition;

    virtual void OnClick() = 0;

protected:
    void Start() override;
    virtual engine::Component* Card(NewTaskUIController& strip) const = 0;

private:
    engine::Routine PlaceOnCard();
};

class EventCollectTutorial : public EventCardTutorial {
public:
    void OnClick() override;
    // The collect board's item queue, when the board is open.
    void OnClickItemInQueue();

protected:
    engine::Component* Card(NewTaskUIController& strip) const override;
};

class EventLeaderboardTutorial : public EventCardTutorial {
public:
    void OnClick() override;

protected:
    engine::Component* Card(NewTaskUIController& strip) const override;
};

class EventRushTutorial : public EventCardTutorial {
public:
    void OnClick() override;

protected:
    engine::Component* Card(NewTaskUIController& strip) const override;
};
