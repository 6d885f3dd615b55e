#pragma once

#include <string>
#include <vector>

#include "liveops/dice/Cell1001Config.h"
#include "liveops/dice/Event1001Data.h"

class DataController;
namespace engine {
class Random;
}

// One throw of the dice board worked out whole before anything moves: what
// it costs, where the pawn goes, what each cell on the way and the landing
// pay. The scene applies it to the save record at once and then only shows it.
namespace dice_throw {

inline constexpr int kBoardSize = 24;
inline constexpr int kLuckyCells[] = {4, 7, 10, 13, 16, 19, 22, 28};  // counted from 1

// The state a throw starts from.
struct Input {
    std::vector<Cell1001Config> board;  // as last shown (point cells raised by the laps)
    int step = 0;                       // Event1001Data::Step
    int level = 0;                      // Event1001Data::Level
    EEvent1001Dice dice = EEvent1001Dice::White;
    int multiplier = 1;  // the white multiplier; 1 for the other dice
    bool tutorial = false;
    int cheatRoll1 = 0;  // forced faces of testers; 0: none
    int cheatRoll2 = 0;
};

// A cell the pawn enters on its way.
struct WalkStep {
    int cell = 0;
    int points = 0;    // step points; 0 on the start cell
    bool lap = false;  // the start cell: one more lap
    int lapBonus = 0;
};

struct Outcome {
    EEvent1001Dice dice = EEvent1001Dice::White;
    int multiplier = 1;
    int spent = 0;           // dice of `dice` paid for the throw
    std::vector<int> faces;  // what the dice show
    int cells = 0;           // cells the pawn moves
    int weight = 0;          // the drawn cell's weight, of `totalWeight`
    int totalWeight = 0;
    std::vector<WalkStep> walk;
    int landingCell = 0;
    int landingType = 0;
    // What the landing gives: "Point", "Energy", "Coin", "Gem" or a die
    // "1001_1_n"; "" when nothing.
    std::string reward;
    int rewardAmount = 0;
    int chestRoll = -1;  // the chest's draw, 0..99; -1 without one
    bool endsTutorial = false;
    int newStep = 0;
    int newLevel = 0;
    int points = 0;   // event points of the whole throw
    float force = 0;  // how hard the dice are thrown
    int laps() const;
};

// Multiplier of the gains: the white multiplier for white dice, else 1.
int GainMultiplier(EEvent1001Dice dice, int multiplier);
// Dice of that type a throw costs.
int Cost(EEvent1001Dice dice, int multiplier);
float BonusRatio(int level);
// The board as shown at `level`: point cells raised by 10 % a lap.
std::vector<Cell1001Config> RaisedBoard(std::vector<Cell1001Config> board, int level);

// Works a throw out, drawing from `random` in the order of play.
Outcome Compute(const Input& in, engine::Random& random);

// What a chest holds for the draw `r` (0..99) and gain multiplier `m`.
std::pair<std::string, int> ChestReward(int r, int m);

// Applies the whole outcome to the event's record and the player's wallet,
// and logs what was spent and earned.
void Apply(const Outcome& outcome, Event1001Data& event, DataController& data);

}  // namespace dice_throw
