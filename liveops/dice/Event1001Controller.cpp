/*
 * Runs the dice event's scene: it pays for and resolves a throw, walks the pawn to the landing
 * cell and keeps the labels, popups and auto-play in step with it. OnClickRoll computes the throw
 * and saves its whole result at once, then Move replays that result as animation. The labels
 * therefore draw from shown_, a copy that trails the saved event during a walk and is set equal to
 * it again by ShowSaved at the end. IsRolling covers the time from the throw to the end of Move:
 * it refuses a second throw, holds back the auto-play loop and keeps data-change messages from
 * overwriting shown_. CurrentDice and the multiplier feed the cost, the cell labels and the throw,
 * so a change to either goes through UpdateTextMultiplier, which rebuilds the board too.
 */
#include "liveops/dice/Event1001Controller.h"

#include <algorithm>
#include <sstream>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "liveops/RewardTooltipController.h"
#include "liveops/dice/BuyDicePanelController.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/dice/DiceCameraController.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/DicePanel.h"
#include "liveops/dice/Event1001Board.h"
#include "liveops/dice/Event1001CheatPanelController.h"
#include "liveops/dice/Event1001ShopController.h"
#include "online/APIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Gives the player a moment to see the landed dice before the pawn sets off.
constexpr double kMoveStartSeconds = 0.35;
constexpr double kHopSeconds = 0.4;
constexpr float kFigureRest = 56;  // the figure's height over its shadow
constexpr float kFigureHop = 110;
constexpr double kCountSeconds = 0.7;
// The flight alone. FlyIn first grows the icon for 0.15 s, so the first icon arrives 0.70 s after
// the call, and waits in Move that must outlast a flight have to count both.
constexpr double kFlySeconds = 0.55;
constexpr double kDiceInfoSeconds = 1.4;
constexpr double kArrowSeconds = 2;
// Over the dice switch, pointing down at it.
constexpr Vec2 kArrowPosition{-340, -470};
constexpr float kFloatTextReach = 380;  // from the middle of the screen

// Dice types are numbered from 1 while the arrays of counts and icons start at 0, so type 1 uses
// slot 0 and type 4 uses slot 3.
int Index(EEvent1001Dice type) {
    return static_cast<int>(type) - 1;
}

// The two-element braces make a JSON array, [x, y], not an object.
nlohmann::json WorldPoint(Vec2 p) {
    return {p.x, p.y};
}

}  // namespace

// --- derived values and labels -------------------------------------------

int Event1001Controller::Multiplier() const {
    return dice_throw::GainMultiplier(CurrentDice, multiplierWhite());
}

// Step may run past the end of the board, so the remainder gives the cell: on a board of 20 cells,
// step 43 would be cell 3. Without a saved event the pawn belongs on cell 0.
int Event1001Controller::currentStep() const {
    const Event1001Data* event = Saved();
    return event ? event->Step % board1001::kCells : 0;
}

Event1001Data* Event1001Controller::Saved() const {
    return dice_ui::SavedEvent();
}

// White throws cost CostRollWhite() dice, the other types one die each. With a cost of 30, 29
// white dice are refused and 30 are enough. OnClickRoll and AutoPlay both ask here, so the loop
// stops on the same condition that would refuse a tap.
bool Event1001Controller::CanRoll() const {
    const Event1001Data* event = Saved();
    if (!event) return false;
    const int have = event->GetDiceAmount(CurrentDice);
    return CurrentDice == EEvent1001Dice::White ? have >= CostRollWhite() : have > 0;
}

// Makes the displayed numbers equal to the saved ones. Calling it in mid-walk would reveal the
// throw's winnings before the pawn reaches them, which is why Handle skips it while IsRolling is
// set. Without an event shown_ keeps its last values.
void Event1001Controller::ShowSaved() {
    const Event1001Data* event = Saved();
    if (!event) return;
    shown_.point = event->Point;
    shown_.level = event->Level;
    for (EEvent1001Dice type : listDice) shown_.dice[Index(type)] = event->GetDiceAmount(type);
}

// Rebuilds boardConfig for the saved level, then the cell labels. OnClickRoll passes this same
// boardConfig to the throw, so this must run after a level change even when there is no board
// object to draw on.
void Event1001Controller::UpdateBoard() {
    const Event1001Data* event = Saved();
    const int level = event ? event->Level : 0;
    boardConfig = dice_throw::RaisedBoard(board1001::Load(), level);
    bonusRatio = dice_throw::BonusRatio(level);
    if (!board) return;
    const int m = Multiplier();
    // Bounded by both lists, so a scene with fewer cells than the configuration, or the reverse,
    // is not read past its end.
    for (size_t i = 0; i < board->listCell.size() && i < boardConfig.size(); ++i) {
        Event1001CellController* cell = board->listCell[i];
        const Cell1001Config& config = boardConfig[i];
        cell->ShowType(config.Type);
        if (!cell->txtAmount) continue;
        // Types 1 and 3 print the amount the current dice would give: an Amount of 20 with a
        // multiplier of 3 reads "60". Types 2 and 4 print just the boost, "x3", and stay blank for
        // special dice or a white multiplier of 1.
        if (config.Type == 1 || config.Type == 3) {
            cell->txtAmount->text = std::to_string(config.Amount * m);
        } else if (config.Type == 2 || config.Type == 4) {
            const bool boosted = CurrentDice == EEvent1001Dice::White && multiplierWhite() > 1;
            cell->txtAmount->text = boosted ? "x" + std::to_string(multiplierWhite()) : "";
        }
    }
}

// Reads shown_, not the saved event, so it can be called at any point of a walk without giving the
// result away. The next type wraps round: from slot 3 the modulo leads back to slot 0.
void Event1001Controller::UpdateTextResource() {
    const int k = Index(CurrentDice);
    if (txtPoint) txtPoint->text = std::to_string(shown_.point);
    if (txtDice) txtDice->text = std::to_string(shown_.dice[k]);
    if (txtNextDice) txtNextDice->text = std::to_string(shown_.dice[(k + 1) % MaxDiceID]);
}

void Event1001Controller::UpdateTextLevel() {
    if (txtLevel) txtLevel->text = engine::Texts().Format("txt_dice_lap", shown_.level);
    if (txtBonus) {
        // Each lap adds ten percent: level 3 reads "+30%".
        txtBonus->text =
            dice_ui::Text("txt_bonus", "Coins +") + std::to_string(shown_.level * 10) + "%";
    }
}

void Event1001Controller::UpdateTextCost() {
    if (GameObject* die = goRollDie.Get()) {
        if (auto* image = die->GetComponent<engine::Image>()) {
            image->sprite =
                engine::SpriteAtlases::Find(dice_art::kAtlas, dice_art::Die(CurrentDice, 6));
        }
    }
    if (!txtCost) return;
    txtCost->text =
        CurrentDice == EEvent1001Dice::White ? "x" + std::to_string(CostRollWhite()) : "x1";
}

// Refreshes everything that depends on the dice type or the white multiplier. The multiplier
// button is hidden for special dice, which always cost one die.
void Event1001Controller::UpdateTextMultiplier() {
    if (txtMultiplier) txtMultiplier->text = "x" + std::to_string(multiplierWhite());
    if (GameObject* button = goBtnMultiplier.Get()) {
        button->SetActive(CurrentDice == EEvent1001Dice::White);
    }
    UpdateBoard();
    UpdateTextCost();
}

// Lights the notice when some type other than the current one could be used: white counts from 10
// dice, a special type from 1. With Red chosen, 9 white dice and no other specials leave it off; a
// tenth white die turns it on.
void Event1001Controller::CheckHasNextDice() {
    const Event1001Data* event = Saved();
    bool other = false;
    for (EEvent1001Dice type : listDice) {
        if (type == CurrentDice || !event) continue;
        other |= event->GetDiceAmount(type) >= (type == EEvent1001Dice::White ? 10 : 1);
    }
    if (GameObject* notice = goNextDiceNotice.Get()) notice->SetActive(other);
}

// --- buttons ---------------------------------------------------------------

void Event1001Controller::SwitchDice(EEvent1001Dice type) {
    // All icons go off first, so the result does not depend on which type was shown before or on
    // what the scene had switched on.
    for (int k = 0; k < MaxDiceID; ++k) {
        engine::SetActive(goDices[k], false);
        engine::SetActive(goNextDices[k], false);
    }
    const int k = Index(type);
    engine::SetActive(goDices[k], true);
    engine::SetActive(goNextDices[(k + 1) % MaxDiceID], true);
    // Must be set before the updates below, since the labels, the board, the cost and the notice
    // all read CurrentDice.
    CurrentDice = type;
    UpdateTextResource();
    UpdateTextMultiplier();
    if (GameObject* icon = goNextDiceIcon.Get()) {
        // Starting from zero makes each full turn end upright, even when the previous one was cut
        // short.
        icon->transform().localRotation = 0;
        engine::Tweens().RotateLocal(icon->transform(), -360, 1);
    }
    CheckHasNextDice();
}

void Event1001Controller::OnClickNextDice() {
    SwitchDice(listDice[(Index(CurrentDice) + 1) % MaxDiceID]);
    if (GameObject* info = goDiceInfo.Get()) {
        info->SetActive(true);
        if (auto* text = info->GetComponentInChildren<engine::Text>()) {
            text->text = engine::Texts().Get("txt_info_dice_" +
                                             std::to_string(static_cast<int>(CurrentDice)));
        }
        info->transform().localScale = {0.6f, 0.6f};
        engine::Tweens().Scale(info->transform(), 1.0f, 0.2).SetEase(engine::Ease::OutBack);
        StartRoutine(HideLater(info, kDiceInfoSeconds));
    }
}

void Event1001Controller::OnClickMultiplier() {
    // Steps through the multipliers and wraps to the first. arrMultiplier needs at least one
    // entry, or the modulo divides by zero.
    multiplierIndex = (multiplierIndex + 1) % static_cast<int>(arrMultiplier.size());
    UpdateTextMultiplier();
    if (GameObject* button = goBtnMultiplier.Get()) Pulse(button);
}

void Event1001Controller::OnClickLevelBtn() {
    const Event1001Data* event = Saved();
    const int level = event ? event->Level : 0;
    GameObject* button = goLevelButton.Get();
    if (!button || !goInterface.Get()) return;
    RewardTooltipController::Spawn(goInterface.Get())
        ->Init(dice_ui::Text("txt_level_bonus", "Event Coins received") + " +" +
                   std::to_string(level * 10) + "%",
               button->transform().Position());
}

// The answer to a tap on a roll that cannot be paid. For white dice it opens the purchase panel;
// for a special type it points at the dice switch instead, so the player can change to another
// type.
void Event1001Controller::OnClickCantRoll() {
    if (CurrentDice == EEvent1001Dice::White) {
        OnClickBuyDice();
        return;
    }
    // goArrow still refers to the arrow while it is on screen, so repeated taps do not stack
    // several of them.
    if (goArrow || !goInterface) return;
    GameObject* arrow = engine::CreateUiObject("Arrow", goInterface.Get(), {0.5f, 0.5f},
                                               kArrowPosition, {110, 110});
    // Not a raycast target, so the arrow does not catch taps meant for the controls below it.
    engine::AddImage(arrow, dice_art::kAtlas, dice_art::kArrow)->raycastTarget = false;
    engine::Tweens()
        .MoveLocal(arrow->transform(), arrow->transform().localPosition + Vec2{0, -30}, 0.35)
        .SetLoops(-1, engine::LoopType::Yoyo);
    goArrow = arrow;
    engine::Object::Destroy(arrow, static_cast<float>(kArrowSeconds));
}

void Event1001Controller::OnClickShopBtn() {
    Event1001ShopController::Spawn();
}

void Event1001Controller::OnClickBuyDice() {
    BuyDicePanelController::Spawn(CostRollWhite());
}

void Event1001Controller::OnClickClose() {
    if (LiveopsController* hub = LiveopsController::Instance()) {
        // Set before the call, so the hub already sees where the player comes from while it
        // handles the back button.
        hub->IsBackFromEvent1001 = true;
        hub->OnClickBack1001Btn("");
    }
}

// --- the throw and the walk --------------------------------------------------

void Event1001Controller::OnClickRoll() {
    // Refusals come before any state changes. Once IsRolling and the input block are set, it is
    // the end of Move that releases them, so every path below has to lead there.
    if (IsRolling) return;
    DataController* data = DataController::Instance();
    if (!data) return;
    if (!CanRoll()) {
        engine::log::Warning("a dice throw the wallet cannot pay was refused");
        return;
    }
    // A reference into the live saved data: Apply writes the result through it.
    Event1001Data& event = data->LiveopsData().Event1001;
    if (GameObject* block = goBlock.Get()) block->SetActive(true);
    if (GameObject* hand = goHandTutorial.Get()) engine::Object::Destroy(hand);
    goHandTutorial = nullptr;
    // Set before the save below, so a data-change message handled from then on leaves shown_
    // alone.
    IsRolling = true;

    dice_throw::Input in;
    in.board = boardConfig;
    in.step = event.Step;
    in.level = event.Level;
    in.dice = CurrentDice;
    in.multiplier = multiplierWhite();
    in.tutorial = IsTutorial;
    in.cheatRoll1 = CheatRoll1;
    in.cheatRoll2 = CheatRoll2;
    lastThrow_ = dice_throw::Compute(in, random_);
    const dice_throw::Outcome& outcome = lastThrow_;
    // Spends the testers' forced faces. With 3 and 5 set, a Red throw clears both, a White or
    // Yellow throw clears the 3 and keeps the 5, and a Green throw clears neither. Red also keeps
    // them if just one of the two is set.
    if (CurrentDice == EEvent1001Dice::Red) {
        if (CheatRoll1 > 0 && CheatRoll2 > 0) CheatRoll1 = CheatRoll2 = 0;
    } else if (CurrentDice != EEvent1001Dice::Green) {
        CheatRoll1 = 0;
    }
    if (outcome.endsTutorial) IsTutorial = false;
    if (isTester) {
        engine::log::Info(engine::Cat("Step: ", outcome.landingCell + 1, ", Roll: ", outcome.cells,
                                      ", Ratio: ", outcome.weight, "/", outcome.totalWeight));
    }
    // Counts white throws alone; a special die's gains still enter the tester log's totals, but
    // not its roll count.
    if (CurrentDice == EEvent1001Dice::White) logRoll += 1;
    if (outcome.landingType == 4) logDice += 1;

    // The whole throw is one saved change; the walk only shows it.
    dice_throw::Apply(outcome, event, *data);
    // Saved before any animation starts, so leaving the scene during the walk does not lose a paid
    // throw.
    data->SaveData(false);
    // Takes off the price but does not add what was won. Starting with 50 dice, paying 10 and
    // winning 5 of the same type, the label reads 40 during the walk and 45 once ShowSaved runs at
    // its end.
    shown_.dice[Index(outcome.dice)] -= outcome.spent;
    UpdateTextResource();

    const bool twoDice = outcome.faces.size() > 1;
    // The wall stands for two dice or a strong throw. One die at force 7 rolls without it; two
    // dice at force 7 have it and are thrown at 9, because of the extra 2 below.
    if (GameObject* wall = goWall.Get()) wall->SetActive(twoDice || outcome.force > 8);
    if (diceTray) {
        // The event may be gone by the time the dice land (the scene unloaded).
        auto landed = [self = engine::Ref<Event1001Controller>(this), outcome] {
            if (Event1001Controller* play = self.Get()) play->StartRoutine(play->Move(outcome));
        };
        const float force = outcome.force + (twoDice ? 2.0f : 0.0f);
        if (twoDice) {
            diceTray->Roll(outcome.faces[0], outcome.faces[1], force, std::move(landed));
        } else {
            // A throw without faces still shows a die, with face 1, so the landing callback that
            // starts Move has a roll to follow.
            diceTray->Roll(outcome.faces.empty() ? 1 : outcome.faces[0], force, std::move(landed));
        }
    } else {
        // Without a tray the walk starts straight away; skipping it would leave IsRolling and the
        // input block set.
        StartRoutine(Move(outcome));
    }
}

// Replays an already saved throw and changes no saved data. The outcome is taken by value because
// the coroutine reads it again after each wait, when the caller's object may be gone or
// overwritten.
engine::Routine Event1001Controller::Move(dice_throw::Outcome outcome) {
    co_await engine::WaitForSeconds(kMoveStartSeconds);
    for (const dice_throw::WalkStep& step : outcome.walk) {
        if (GameObject* pawn = goPlayer.Get(); pawn && board) {
            engine::Tweens().MoveLocal(pawn->transform(), board->CellPosition(step.cell),
                                       kHopSeconds);
        }
        // The pawn slides to the cell while its figure rises and falls in local space, 0.2 s each
        // way, so both finish together at the 0.4 s the wait below allows.
        if (GameObject* figure = goPlayerFigure.Get()) {
            engine::Transform& t = figure->transform();
            engine::Tweens()
                .NewSequence()
                .Append(engine::Tweens().MoveLocal(t, {0, kFigureHop}, kHopSeconds / 2))
                .Append(engine::Tweens().MoveLocal(t, {0, kFigureRest}, kHopSeconds / 2));
        }
        co_await engine::WaitForSeconds(kHopSeconds);
        PlaySfx(acStep);
        // Guards the list access, so a walk over a longer board than the scene holds still runs
        // and merely skips the pulse.
        if (board && step.cell < static_cast<int>(board->listCell.size())) {
            board->listCell[step.cell]->Pulse();
        }
        if (!step.lap) {
            FloatText("+" + std::to_string(step.points), dice_ui::kGold);
            // The target is fixed now and captured by value, because the next hop starts 0.05 s
            // later, before these icons land. From 100 points, two steps of 5 send flights
            // carrying 105 and 110, and each counts the label to its own total.
            const int to = shown_.point + step.points;
            FlyIn("Point_1001", step.points, PawnWorldPosition(), goPointIcon.Get(), [this, to] {
                PlaySfx(acPoint);
                Pulse(goShopButton.Get());
                CountPointLabel(to);
            });
            shown_.point = to;
            co_await engine::WaitForSeconds(0.05);
            continue;
        }
        Confetti(dice_ui::kGold);
        FloatText(engine::Texts().Format("txt_dice_lap_done", shown_.level + 1), Color::White(),
                  72);
        // The level rises when the icon lands, about 0.7 s from now. The waits of 0.5 s and 1.05 s
        // that follow outlast the flight, so the increment comes before the closing ShowSaved;
        // shortening them could count the lap twice on the label.
        FlyIn("Level_1001", 1, PawnWorldPosition(), goLevelIcon.Get(), [this] {
            shown_.level += 1;
            UpdateTextLevel();
            PlaySfx(acLevel);
            Pulse(goLevelButton.Get());
        });
        co_await engine::WaitForSeconds(0.5);
        FloatText("+" + std::to_string(step.lapBonus), dice_ui::kGold);
        const int to = shown_.point + step.lapBonus;
        // The 10 merely asks for a full bunch: FlyIn draws at most 5 icons. The points come from
        // step.lapBonus.
        FlyIn("Point_1001", 10, PawnWorldPosition(), goPointIcon.Get(), [this, to] {
            PlaySfx(acPoint);
            Pulse(goShopButton.Get());
            CountPointLabel(to);
        });
        shown_.point = to;
        co_await engine::WaitForSeconds(1.05);
    }

    // Type 1 gives points, 2 opens a chest, 3 and 4 show a reward; on other types the walk just
    // ends. Popups are closed here for auto-play alone. In manual play the routine does not wait
    // for the player and goes on to release the throw.
    switch (outcome.landingType) {
        case 1:
            FloatText("+" + std::to_string(outcome.rewardAmount), dice_ui::kGold);
            shown_.point += outcome.rewardAmount;
            co_await engine::WaitForSeconds(0.5);
            break;
        case 2:
            Confetti(Color::Bytes(0xFF, 0xA8, 0x3A));
            OnOpenChest(outcome);
            if (IsAutoPlay) {
                co_await engine::WaitForSeconds(kChestAutoCloseSeconds);
                CloseChestPopup();
            }
            break;
        case 3:
        case 4:
            ShowRewardPopup(outcome.reward, outcome.rewardAmount);
            if (IsAutoPlay) {
                co_await engine::WaitForSeconds(kRewardAutoCloseSeconds);
                ServiceCalls::Record("RewardPanelController::OnClickClose");
            }
            break;
        default:
            break;
    }

    // A lap raised the saved level, so the cells get their new amounts. It waits for the end of
    // the walk to keep the old labels under the moving pawn, yet runs before IsRolling is cleared
    // so the next throw uses the new board.
    if (outcome.laps() > 0) UpdateBoard();
    IsRolling = false;
    if (GameObject* block = goBlock.Get()) block->SetActive(false);
    // Brings in what the walk did not add to shown_, such as dice won, and corrects any drift from
    // the saved event before the labels are redrawn.
    ShowSaved();
    UpdateTextResource();
    UpdateTextLevel();
    CheckHasNextDice();
    if (isTester) UpdateLog();
}

void Event1001Controller::OnOpenChest(const dice_throw::Outcome& outcome) {
    PlaySfx(acChest);
    ServiceCalls::Record("RewardPanelController::Spawn",
                         {{"variant", "chest"},
                          {"Items", {{{"Key", outcome.reward}, {"Value", outcome.rewardAmount}}}}});
    GameObject* popup = pfChestRewardPopup.Get();
    if (!popup) return;
    if (imgChestReward) imgChestReward->sprite = dice_art::RewardIcon(outcome.reward);
    if (txtChestReward) txtChestReward->text = "x" + std::to_string(outcome.rewardAmount);
    // Switched off and on again, so a popup still open from an earlier throw is activated afresh
    // with the new reward.
    popup->SetActive(false);
    popup->SetActive(true);
}

void Event1001Controller::CloseChestPopup() {
    if (GameObject* popup = pfChestRewardPopup.Get()) popup->SetActive(false);
    CheckHasNextDice();
}

bool Event1001Controller::IsChestPopupOpen() const {
    GameObject* popup = pfChestRewardPopup.Get();
    return popup && popup->activeSelf();
}

void Event1001Controller::ShowRewardPopup(const std::string& itemId, int amount) {
    ServiceCalls::Record("RewardPanelController::Spawn",
                         {{"Items", {{{"Key", itemId}, {"Value", amount}}}}});
    FloatText("+" + std::to_string(amount), Color::White());
    Confetti(Color::Bytes(0x8A, 0xD8, 0xFF));
    // A large reward is drawn as at most five icons; the floating text above carries the true
    // amount.
    FlyIn(itemId, std::min(amount, 5), PawnWorldPosition(), goDiceIcon.Get(), [this] {
        PlaySfx(acPoint);
        Pulse(goDiceIcon.Get());
    });
}

// --- testers' tools -----------------------------------------------------------

void Event1001Controller::OnClickCheatBtn() {
    Event1001CheatPanelController::Spawn();
}

// Takes the current balances as the zero point. UpdateLog then prints differences: starting from
// 500 coins, a balance of 620 shows as 120, and spending shows as a negative number.
void Event1001Controller::InitLog() {
    DataController* data = DataController::Instance();
    const Event1001Data* event = Saved();
    if (!data || !event) return;
    logRoll = 0;
    logDice = 0;
    startPoint = event->Point;
    startEnergy = data->Energy();
    startGem = data->Gem();
    startCoin = data->Gold();
    UpdateLog();
}

void Event1001Controller::UpdateLog() {
    DataController* data = DataController::Instance();
    const Event1001Data* event = Saved();
    if (!data || !event) return;
    const std::string text =
        engine::Cat("Roll: ", logRoll, "\nPoint: ", event->Point - startPoint, "\nDice: ", logDice,
                    "\nGem: ", data->Gem() - startGem, "\nEnergy: ", data->Energy() - startEnergy,
                    "\nCoin: ", data->Gold() - startCoin);
    if (txtLog) txtLog->text = text;
    // The label changes on each update, but the text goes to the log just at the roll counts in
    // listLog.
    if (std::find(listLog.begin(), listLog.end(), logRoll) != listLog.end()) {
        engine::log::Info("GD Log - Event 1001: " + text);
    }
}

void Event1001Controller::UpdateCheatStep() {
    ShowPawnAt(currentStep());
}

// Picks the first special type in stock in the order Yellow, Red, Green, and white when there is
// none. With 0 yellow, 2 red and 1 green it chooses Red until those are spent, then Green, then
// White.
void Event1001Controller::CheckGDMode() {
    const Event1001Data* event = Saved();
    if (!event) return;
    EEvent1001Dice chosen = EEvent1001Dice::White;
    for (EEvent1001Dice type :
         {EEvent1001Dice::Yellow, EEvent1001Dice::Red, EEvent1001Dice::Green}) {
        if (event->GetDiceAmount(type) > 0) {
            chosen = type;
            break;
        }
    }
    // Skipped when the type stays the same, so auto-play does not redraw the board and spin the
    // switch icon before each throw.
    if (chosen != CurrentDice) SwitchDice(chosen);
}

// --- auto-play ---------------------------------------------------------------

void Event1001Controller::OnAutoPlay() {
    IsAutoPlay = true;
    if (GameObject* die = goRollDie.Get()) {
        engine::Tweens().KillTarget(die);
        if (auto* spin = die->GetComponent<Event1001DiceRotate>()) spin->SetEnabled(true);
    }
    if (GameObject* marker = goAutoPlay.Get()) marker->SetActive(true);
    if (GameObject* hint = goTutAutoPlay.Get()) hint->SetActive(false);
    // A loop still running is stopped first, so a second call replaces it and two loops do not
    // throw side by side.
    if (autoPlay_) StopRoutine(autoPlay_);
    autoPlay_ = StartRoutine(AutoPlay());
}

void Event1001Controller::OnStopAutoPlay() {
    IsAutoPlay = false;
    if (GameObject* die = goRollDie.Get()) {
        engine::Tweens().KillTarget(die);
        if (auto* spin = die->GetComponent<Event1001DiceRotate>()) spin->SetEnabled(false);
        engine::Tweens().RotateLocal(die->transform(), 0, 1.5);
    }
    if (GameObject* marker = goAutoPlay.Get()) marker->SetActive(false);
    if (GameObject* hint = goTutAutoPlay.Get()) hint->SetActive(true);
    // Ends the loop but not a Move in progress: the current throw plays to its end and releases
    // the input block itself.
    if (autoPlay_) StopRoutine(autoPlay_);
    autoPlay_ = {};
}

// Polls instead of waiting for a throw to finish. OnClickRoll sets IsRolling, so later passes do
// nothing until Move clears it, and the next throw starts on the following poll.
engine::Routine Event1001Controller::AutoPlay() {
    while (true) {
        if (!IsRolling) {
            if (IsGDMode) CheckGDMode();
            if (!CanRoll()) {
                // Emptied before the call, because OnStopAutoPlay would otherwise stop the very
                // routine that is calling it.
                autoPlay_ = {};
                OnStopAutoPlay();
                co_return;
            }
            OnClickRoll();
        }
        co_await engine::WaitForSeconds(kAutoPlayStepSeconds);
    }
}

// --- life ----------------------------------------------------------------------

void Event1001Controller::OnEnable() {
    // Each subscription here has its counterpart in OnDisable; add or remove them in pairs, so a
    // disabled controller gets no messages or ticks.
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void Event1001Controller::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
        bus->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void Event1001Controller::Start() {
    if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(acBG, true);
    // Has to come before the label updates below, which print shown_.
    ShowSaved();
    UpdateBoard();
    ShowPawnAt(currentStep());
    const Event1001Data* event = Saved();
    // Keeps the zone within 1 to 5 for the backdrop lookup: a saved 0 becomes 1 and a 7 becomes 5.
    // The saved value itself is not changed.
    const int zone = event ? std::clamp(event->Zone, 1, 5) : 1;
    if (txtZone) txtZone->text = engine::Texts().Format("txt_dice_zone", zone);
    if (GameObject* backdrop = goBackdrop.Get()) {
        if (auto* image = backdrop->GetComponent<engine::Image>()) {
            image->sprite = engine::SpriteAtlases::Find(dice_art::kAtlas, dice_art::Backdrop(zone));
        }
    }
    UpdateTextResource();
    UpdateTextLevel();
    UpdateTextMultiplier();
    CheckHasNextDice();
    // Read before the lines below, which use it to show or hide the cheat button and the log.
    if (APIController* api = APIController::Instance()) isTester = api->isTester;
    engine::SetActive(goCheat, isTester);
    if (txtLog) txtLog->gameObject().SetActive(isTester);
    if (isTester) InitLog();
}

void Event1001Controller::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnDataChange) {
        // During a throw the saved event is already ahead of the pawn, so shown_ is left as it is
        // and the labels just repeat it. Move catches up at the end.
        if (!IsRolling) ShowSaved();
        UpdateTextResource();
        UpdateTextLevel();
    } else if (message.type == RuvoMessageType::OnLoadingCompleted) {
        CheckTutorial();
    }
}

// Describes the saved event and the scene's state in one line of key=value pairs. It prints saved
// values, so in mid-walk they can differ from the labels. Two dice read as "faces=3,5", and no
// dice as "faces=-".
std::string Event1001Controller::StateLine() const {
    const Event1001Data* event = Saved();
    Event1001Data none;
    const Event1001Data& e = event ? *event : none;
    std::ostringstream line;
    line << "dice-state zone=" << e.Zone << " step=" << e.Step << " level=" << e.Level
         << " point=" << e.Point << " white=" << e.GetDiceAmount(EEvent1001Dice::White)
         << " yellow=" << e.GetDiceAmount(EEvent1001Dice::Yellow)
         << " red=" << e.GetDiceAmount(EEvent1001Dice::Red)
         << " green=" << e.GetDiceAmount(EEvent1001Dice::Green)
         << " current=" << static_cast<int>(CurrentDice) << " multiplier=" << multiplierWhite()
         << " rolling=" << (IsRolling ? 1 : 0) << " auto=" << (IsAutoPlay ? 1 : 0)
         << " throwing=" << (diceTray && diceTray->throwing() ? 1 : 0) << " faces=";
    const std::vector<int> faces = diceTray ? diceTray->ShownFaces() : std::vector<int>{};
    for (size_t i = 0; i < faces.size(); ++i) line << (i ? "," : "") << faces[i];
    if (faces.empty()) line << "-";
    return line.str();
}

// --- presentation helpers ------------------------------------------------------

void Event1001Controller::PlaySfx(const std::string& clip) const {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void Event1001Controller::Pulse(GameObject* object) const {
    if (!object) return;
    // An interrupted punch would leave the object at an odd scale, and the next would start from
    // there; ending it and resetting to 1 keeps quick pulses from adding up.
    engine::Tweens().KillTarget(object);
    object->transform().localScale = {1, 1};
    engine::Tweens().PunchScale(object->transform(), {0.15f, 0.15f}, 0.3);
}

void Event1001Controller::CountPointLabel(int to) {
    if (!txtPoint) return;
    engine::Text* label = txtPoint;
    // One count at a time: a new target replaces the running count and goes on from the number on
    // screen, so overlapping flights do not make the label jump back. Text that is no number
    // counts from 0.
    engine::Tweens().KillTarget(label);
    engine::Tweens().ToInt(
        label,
        [label] {
            try {
                return std::stoi(label->text);
            } catch (...) {
                return 0;
            }
        },
        [label](int value) { label->text = std::to_string(value); }, to, kCountSeconds);
}

// Sends icons from one point to another and runs onArrive once, when the first lands. Callers put
// their label changes in onArrive, so it has to run on every path; without an effects layer it is
// called at once. Without a target the icons stay around their start.
void Event1001Controller::FlyIn(const std::string& itemId, int count, Vec2 from, GameObject* to,
                                std::function<void()> onArrive) {
    const Vec2 target = to ? to->transform().Position() : from;
    ServiceCalls::Record("UIController::SpawnItemRewardPool", {{"itemId", itemId},
                                                               {"count", count},
                                                               {"from", WorldPoint(from)},
                                                               {"to", WorldPoint(target)}});
    GameObject* layer = goEffects.Get();
    if (!layer) {
        if (onArrive) onArrive();
        return;
    }
    // At least one icon even for a count of 0, since it is the first icon that triggers onArrive.
    const int icons = std::clamp(count, 1, 5);
    // Shared, so the completion callbacks of all icons refer to one function; just the icon with i
    // equal to 0 calls it.
    auto arrive = std::make_shared<std::function<void()>>(std::move(onArrive));
    for (int i = 0; i < icons; ++i) {
        GameObject* icon = engine::CreateUiObject("Fly", layer, {0.5f, 0.5f}, {}, {84, 84});
        auto* image = icon->AddComponent<engine::Image>();
        image->sprite = dice_art::RewardIcon(itemId);
        image->raycastTarget = false;
        // Rows of three, 40 apart and 30 high: icons 0 to 2 start at x -40, 0 and 40, and icons 3
        // and 4 at -40 and 0 one row up. Each also sets off 0.04 s after the one before, so the
        // fifth lands 0.16 s behind the first.
        const Vec2 scatter{(i % 3 - 1) * 40.0f, (i / 3) * 30.0f};
        icon->transform().SetPosition(from + scatter);
        icon->transform().localScale = {0.4f, 0.4f};
        engine::Tweens()
            .NewSequence()
            .Append(engine::Tweens().Scale(icon->transform(), 1.1f, 0.15))
            .AppendInterval(0.04 * i)
            .Append(engine::Tweens()
                        .Move(icon->transform(), target, kFlySeconds)
                        .SetEase(engine::Ease::InCubic))
            .OnComplete([icon = engine::Ref<GameObject>(icon), arrive, first = i == 0] {
                if (first && *arrive) (*arrive)();
                // Looked up through a Ref, as the icon may have been destroyed along with its
                // layer during the flight.
                if (GameObject* object = icon.Get()) engine::Object::Destroy(object);
            });
    }
}

void Event1001Controller::Confetti(Color color) {
    if (!burst) return;
    burst->gameObject().transform().SetPosition(PawnWorldPosition() + Vec2{0, 60});
    burst->color = color;
    burst->Play();
}

void Event1001Controller::FloatText(const std::string& text, Color color, float size) {
    GameObject* layer = goEffects.Get();
    if (!layer) return;
    GameObject* floater = engine::CreateUiObject("Float", layer, {0.5f, 0.5f}, {}, {300, 80});
    engine::Text* label = AddLabel(floater, text, size, color, dice_ui::kInk);
    floater->transform().SetPosition(PawnWorldPosition() + Vec2{0, 150});
    // Kept clear of the screen's edges.
    Vec2& at = floater->transform().localPosition;
    // Clamped after the world position is set, as the limit is in the layer's local units: a pawn
    // at x 500 gets its text at 380. The end point is taken from the clamped value, so the text
    // rises straight up.
    at.x = std::clamp(at.x, -kFloatTextReach, kFloatTextReach);
    const Vec2 up = at + Vec2{0, 110};
    engine::Tweens()
        .NewSequence()
        .Append(engine::Tweens().MoveLocal(floater->transform(), up, 0.8))
        .Join(engine::Tweens()
                  .Fade(
                      label, [label] { return label->color.a; },
                      [label](float a) { label->color.a = a; }, 0, 0.8)
                  .SetDelay(0.35))
        .OnComplete([floater = engine::Ref<GameObject>(floater)] {
            if (GameObject* object = floater.Get()) engine::Object::Destroy(object);
        });
}

// Places the pawn without a hop, for the scene's start and for the testers' step change. Move
// animates the same positions from CellPosition.
void Event1001Controller::ShowPawnAt(int cell) {
    GameObject* pawn = goPlayer.Get();
    if (!pawn || !board) return;
    pawn->transform().localPosition = board->CellPosition(cell);
    if (auto* rect = pawn->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(board->CellPosition(cell));
    }
}

// Falls back to the origin without a pawn, so effects still have a place to appear.
Vec2 Event1001Controller::PawnWorldPosition() const {
    GameObject* pawn = goPlayer.Get();
    return pawn ? pawn->transform().Position() : Vec2{};
}

// Holds a Ref across the wait, because the object can be destroyed before the time is up.
engine::Routine Event1001Controller::HideLater(engine::Ref<GameObject> object, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (GameObject* shown = object.Get()) shown->SetActive(false);
}
