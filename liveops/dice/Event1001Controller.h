#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ITimer.h"
#include "core/Message.h"
#include "engine/Color.h"
#include "engine/Manager.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "liveops/dice/Cell1001Config.h"
#include "liveops/dice/DiceThrow.h"
#include "liveops/dice/Event1001Data.h"

namespace engine {
class GameObject;
class Image;
class ParticleBurst;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace engine
class DiceController;
class Event1001BoardController;

// The dice event's scene: the player picks a dice type, throws, and the chef
// pawn walks the ring of 24 tiles, paying points on the way, a lap bonus at
// the start tile and the landing tile's prize. Each throw is worked out whole
// and saved before the dice fly; the walk and its fly-ins only show it.
// Absent outside the dice-event scene.
class Event1001Controller : public engine::Manager<Event1001Controller>,
                            public IMessageHandle,
                            public ITimer {
public:
    static constexpr int MaxDiceID = 4;
    static constexpr std::array<EEvent1001Dice, 4> listDice = {
        EEvent1001Dice::White, EEvent1001Dice::Yellow, EEvent1001Dice::Red, EEvent1001Dice::Green};
    static constexpr std::array<int, 6> arrMultiplier = {1, 2, 5, 10, 25, 100};
    static constexpr double kAutoPlayStepSeconds = 0.2;
    static constexpr double kChestAutoCloseSeconds = 2.75;
    static constexpr double kRewardAutoCloseSeconds = 0.75;
    // The guided sequence of a zone's first visit.
    static constexpr const char* kTutorialKey = "tutorial_1001";
    static constexpr int kTutorialFreeDice = 10;
    static constexpr int kInfoCell = 3;

    EEvent1001Dice CurrentDice = EEvent1001Dice::White;  // the dice type in use
    bool IsRolling = false;                              // a throw and its walk are under way
    bool IsAutoPlay = false;
    bool IsTutorial = false;                  // the tutorial's throw lands on its chest
    std::vector<Cell1001Config> boardConfig;  // as shown: point cells raised by the laps
    float bonusRatio = 1;
    int multiplierIndex = 0;
    bool isTester = false;
    int CheatRoll1 = 0;  // forced faces of testers; 0: none
    int CheatRoll2 = 0;
    // The testers' balancing mode: auto-play spends special dice first.
    bool IsGDMode = false;
    // The testers' log: white throws and special dice won since it started,
    // and the points, gems, energy and coins it started from.
    int logRoll = 0;
    int logDice = 0;
    int startPoint = 0;
    int startGem = 0;
    int startEnergy = 0;
    int startCoin = 0;
    // Throw counts at which the log is also written to the engine log.
    static constexpr std::array<int, 7> listLog = {10, 30, 65, 105, 150, 200, 250};

    // Scene references.
    Event1001BoardController* board = nullptr;
    DiceController* diceTray = nullptr;
    engine::Ref<engine::GameObject> goPlayer;        // the pawn on the board
    engine::Ref<engine::GameObject> goPlayerFigure;  // its hopping figure
    engine::Ref<engine::GameObject> goBlock;         // the input blocker
    engine::Ref<engine::GameObject> goWall;          // the tray's rim for hard throws
    engine::Ref<engine::GameObject> goBackdrop;
    engine::Text* txtZone = nullptr;
    engine::Text* txtPoint = nullptr;
    engine::Text* txtDice = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Text* txtBonus = nullptr;
    engine::Text* txtNextDice = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtMultiplier = nullptr;
    engine::Ref<engine::GameObject> goNextDiceNotice;
    std::array<engine::Ref<engine::GameObject>, 4> goDices;      // the current type's icon
    std::array<engine::Ref<engine::GameObject>, 4> goNextDices;  // the next type's icon
    engine::Ref<engine::GameObject> goNextDiceIcon;              // turns when switching
    engine::Ref<engine::GameObject> goBtnMultiplier;
    engine::Ref<engine::GameObject> goRollDie;      // the die on the roll button, spun in auto-play
    engine::Ref<engine::GameObject> goAutoPlay;     // the auto-play marker
    engine::Ref<engine::GameObject> goTutAutoPlay;  // the hold hint
    engine::Ref<engine::GameObject> goShopButton;
    engine::Ref<engine::GameObject> goRollButton;
    engine::Ref<engine::GameObject> goHandTutorial;  // the hand on the roll button, when shown
    engine::Ref<engine::GameObject> goInfoPanel;     // the event's rules: board, dice, shop
    engine::Ref<engine::GameObject> goLevelButton;
    engine::Ref<engine::GameObject> goPointIcon;  // where point fly-ins land
    engine::Ref<engine::GameObject> goLevelIcon;  // where lap fly-ins land
    engine::Ref<engine::GameObject> goDiceIcon;   // where dice fly-ins land
    engine::Ref<engine::GameObject> goEffects;    // the layer of fly-ins and floating numbers
    engine::ParticleBurst* burst = nullptr;       // confetti over the pawn
    engine::Ref<engine::GameObject> goDiceInfo;   // the dice info popup
    engine::Ref<engine::GameObject> goArrow;      // the special-dice hint arrow, when shown
    engine::Ref<engine::GameObject> goInterface;
    engine::Ref<engine::GameObject> goCheat;             // testers' cheat button
    engine::Text* txtLog = nullptr;                      // testers' log label
    engine::Ref<engine::GameObject> pfChestRewardPopup;  // the chest's reward popup
    engine::Image* imgChestReward = nullptr;
    engine::Text* txtChestReward = nullptr;
    std::string acBG = "music_dice";
    std::string acStep = "dice_step";
    std::string acPoint = "dice_point";
    std::string acLevel = "dice_level";
    std::string acChest = "dice_chest";

    // Derived values; m is the white multiplier.
    int multiplierWhite() const { return arrMultiplier[multiplierIndex]; }
    int Multiplier() const;
    int CostRollWhite() const { return 10 * multiplierWhite(); }
    int currentStep() const;

    bool CanRoll() const;
    void UpdateBoard();
    void UpdateTextResource();
    void UpdateTextLevel();
    void UpdateTextCost();
    void UpdateTextMultiplier();
    void CheckHasNextDice();
    void OnClickNextDice();
    void OnClickMultiplier();
    void OnClickLevelBtn();
    // One throw, refused when the wallet cannot pay it.
    void OnClickRoll();
    void OnClickCantRoll();
    void OnClickShopBtn();
    void OnClickBuyDice();
    // The info button and the info panel's close: shows or hides the panel;
    // closing it at cell 3 of zone 1 points at the roll button.
    void OnClickInfo(bool active);
    // The scene has loaded: the zone's first visit guides a throw (with 10
    // free white dice once per zone), cell 3 shows the info panel once per
    // zone, and later visits open the shop when a current item is affordable
    // and point at the roll button when a throw is.
    void CheckTutorial();
    // The hand pointer on the roll button, unless one is shown; the next
    // throw removes it.
    void ShowHandTutorial();
    // A reward the scene pays outside the board: the reward popup and its
    // icons flying from the pawn to the dice counter.
    void ShowRewardPopup(const std::string& itemId, int amount);
    void OnClickClose();
    void OnAutoPlay();
    void OnStopAutoPlay();
    // Testers' tools.
    void OnClickCheatBtn();
    void InitLog();
    void UpdateLog();
    // Puts the pawn on the cell of the saved step.
    void UpdateCheatStep();
    // Balancing mode: switches to the first special type still held (yellow,
    // red, green), else back to white.
    void CheckGDMode();
    // Shows the chest's reward popup for a throw's chest.
    void OnOpenChest(const dice_throw::Outcome& outcome);
    // Closes the chest's popup when one is open.
    void CloseChestPopup();
    bool IsChestPopupOpen() const;

    // The last throw worked out (for the walk and for tests).
    const dice_throw::Outcome& LastThrow() const { return lastThrow_; }
    // One line of the play state: zone, step, level, points, wallet, dice
    // type, multiplier, rolling and auto-play as key=value.
    std::string StateLine() const;

    void Handle(const Message& message) override;
    void OnTick() override {}
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // What the labels show while a walk is on its way to the saved values.
    struct Shown {
        int point = 0;
        int level = 0;
        std::array<int, 4> dice{};
    };

    Event1001Data* Saved() const;
    void ShowSaved();
    void CountPointLabel(int to);
    void PlaySfx(const std::string& clip) const;
    void Pulse(engine::GameObject* object) const;
    // A fly-in of `count` icons of `itemId` from `from` to the object `to`;
    // `onArrive` runs as they arrive.
    void FlyIn(const std::string& itemId, int count, engine::Vec2 from, engine::GameObject* to,
               std::function<void()> onArrive);
    // "+n" rising from the pawn.
    void FloatText(const std::string& text, engine::Color color, float size = 56);
    // A burst of confetti of `color` at the pawn.
    void Confetti(engine::Color color);
    void ShowPawnAt(int cell);
    // Shows `type` as the current dice type, as a switch does.
    void SwitchDice(EEvent1001Dice type);
    engine::Vec2 PawnWorldPosition() const;
    engine::Routine Move(dice_throw::Outcome outcome);
    engine::Routine AutoPlay();
    engine::Routine HideLater(engine::Ref<engine::GameObject> object, double seconds);

    dice_throw::Outcome lastThrow_;
    Shown shown_;
    engine::RoutineHandle autoPlay_;
    engine::Random random_ = engine::Random::ForStream("dice1001");
};
