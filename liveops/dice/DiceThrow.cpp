/*
 * Works a dice throw out as plain data, then books it on the player's record. Compute fills one
 * Outcome in a fixed order: ChooseFaces sets the cells to move, Walk turns them into the new step
 * and lap count, and Land reads that step to find the reward. The draws share one Random, so
 * adding, dropping or moving one shifts the results of those after it. Apply is the part that
 * changes saved state; the rest work on their arguments alone.
 */
#include "liveops/dice/DiceThrow.h"

#include <cstdint>
#include <limits>

#include "core/DataController.h"
#include "engine/Random.h"
#include "online/APIController.h"

namespace dice_throw {
namespace {

constexpr float kMinForce = 6.5f;
constexpr float kMaxForce = 10;
constexpr int kPointsPerStep = 5;
constexpr int kPointsPerLevel = 100;

// A uniform whole number from `low` to `high`, `high` excluded; `low` when
// the range is empty.
int RangeOrLow(engine::Random& random, int low, int high) {
    return high <= low ? low : random.Range(low, high);
}

// The landing weights of the faces a throw can show, by the dice's rule.
std::vector<int> Weights(const Input& in) {
    // `step` counts on over the laps, so it is reduced to a cell first. The lookup wraps as well:
    // from cell 22, three ahead is 25 % 24 = 1. The board needs an entry for each of the
    // kBoardSize cells.
    const int c = in.step % kBoardSize;
    auto ratio = [&](int ahead) { return in.board[(c + ahead) % kBoardSize].Ratio; };
    std::vector<int> weights;
    switch (in.dice) {
        case EEvent1001Dice::White:
            for (int k = 1; k <= 6; ++k) weights.push_back(ratio(k));
            break;
        case EEvent1001Dice::Yellow:
            // Both yellow dice show the same face, so face k is weighted by the cell 2k ahead.
            for (int k = 1; k <= 6; ++k) weights.push_back(ratio(2 * k));
            break;
        case EEvent1001Dice::Red:
            // Red is drawn by its sum, 2 to 12, so index 0 stands for a sum of 2.
            for (int s = 2; s <= 12; ++s) weights.push_back(ratio(s));
            break;
        // Green leaves the list empty: its target is the next lucky cell, found in ChooseFaces.
        case EEvent1001Dice::Green:
            break;
    }
    return weights;
}

// The weighted draw: the index drawn, or -1 when every weight is 0.
int DrawIndex(const std::vector<int>& weights, engine::Random& random, Outcome& out) {
    std::vector<int64_t> running;
    int64_t total = 0;
    // Running sums in 64 bits, so that large weights cannot overflow. Weights 0, 3, 5 give 0, 3,
    // 8.
    for (int w : weights) running.push_back(total += w);
    int64_t drawn = 0;
    // A total beyond the range of int cannot be passed to Range, so the draw uses the raw 64-bit
    // number instead.
    if (total > std::numeric_limits<int>::max()) {
        drawn = static_cast<int64_t>(random.NextU64() % static_cast<uint64_t>(total));
    } else if (total > 0) {
        drawn = random.Range(0, static_cast<int>(total));
    }
    out.totalWeight = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
    for (size_t i = 0; i < running.size(); ++i) {
        // Strictly less, so a cell of weight 0 is never drawn: with sums 0, 3, 8 a draw of 0 gives
        // index 1 and a draw of 3 gives index 2. With a total of 0 nothing matches and the result
        // is -1.
        if (drawn < running[i]) {
            out.weight = weights[i];
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The dice faces and cells to move, after the draws.
void ChooseFaces(const Input& in, engine::Random& random, Outcome& out) {
    // Drawn even when the weighted draw replaces it, so the number of draws before that one is the
    // same for each throw.
    int roll = random.Range(1, 7);
    const int drawn = DrawIndex(Weights(in), random, out);
    // Turns the index into a face, or for red into the sum of both dice.
    if (drawn >= 0) roll = drawn + (in.dice == EEvent1001Dice::Red ? 2 : 1);
    switch (in.dice) {
        case EEvent1001Dice::White:
            if (in.tutorial) roll = 3;
            // Comes after the tutorial's fixed 3, so a forced face wins over it.
            if (in.cheatRoll1 > 0) roll = in.cheatRoll1;
            out.faces = {roll};
            out.cells = roll;
            break;
        case EEvent1001Dice::Yellow:
            if (in.cheatRoll1 > 0) roll = in.cheatRoll1;
            out.faces = {roll, roll};
            out.cells = 2 * roll;
            break;
        case EEvent1001Dice::Red: {
            // Splits the sum so that both faces stay within 1 to 6. A sum of 9 draws the second
            // die from 3 to 5, leaving 6 to 4 for the first; a sum of 12 has an empty range and
            // gives 6 and 6.
            int second =
                roll <= 7 ? RangeOrLow(random, 1, roll - 1) : RangeOrLow(random, roll - 6, 6);
            // Red needs both forced faces; one alone is ignored. The first face comes out right
            // below, as sum minus second.
            if (in.cheatRoll1 > 0 && in.cheatRoll2 > 0) {
                roll = in.cheatRoll1 + in.cheatRoll2;
                second = in.cheatRoll2;
            }
            out.faces = {roll - second, second};
            out.cells = roll;
            break;
        }
        case EEvent1001Dice::Green: {
            // The pawn's cell counted from 1, like kLuckyCells. From step 0 it is 1, and the lucky
            // 4 gives a move of 3.
            const int next = in.step % kBoardSize + 1;
            for (int lucky : kLuckyCells) {
                // The first lucky cell strictly ahead, which relies on the list being in rising
                // order. The last entry, 28, is cell 4 one lap on, so a pawn past 22 finds one
                // too: from step 21, 28 - 22 = 6 leads to step 27, cell 3 counted from 0.
                if (lucky > next) {
                    roll = lucky - next;
                    break;
                }
            }
            out.faces = {roll};
            out.cells = roll;
            break;
        }
    }
}

void Walk(const Input& in, Outcome& out) {
    const int gain = GainMultiplier(in.dice, in.multiplier);
    // Fixed at the level the throw starts from, even if the walk completes a lap. The fraction is
    // cut: at level 5 with multiplier 1, 5 * 1.5 = 7.5 pays 7.
    const int stepPoints =
        static_cast<int>(static_cast<float>(kPointsPerStep * gain) * BonusRatio(in.level));
    int level = in.level;
    for (int i = in.step + 1; i <= in.step + out.cells; ++i) {
        WalkStep step;
        step.cell = i % kBoardSize;
        if (step.cell != 0) {
            step.points = stepPoints;
        } else {
            step.lap = true;
            // Raised before the bonus is worked out, so the first lap already pays extra: 100 + 10
            // = 110 at gain 1.
            level += 1;
            const int b = kPointsPerLevel * gain;
            step.lapBonus = b + static_cast<int>(static_cast<float>(b) * 0.1f * level);
        }
        out.points += step.points + step.lapBonus;
        out.walk.push_back(step);
    }
    // Not wrapped to the board; readers take it modulo kBoardSize.
    out.newStep = in.step + out.cells;
    out.newLevel = level;
}

void Land(const Input& in, engine::Random& random, Outcome& out) {
    const int gain = GainMultiplier(in.dice, in.multiplier);
    out.landingCell = out.newStep % kBoardSize;
    const Cell1001Config& cell = in.board[out.landingCell];
    out.landingType = cell.Type;
    switch (cell.Type) {
        case 1:
            out.reward = "Point";
            // No lap bonus is applied here because the board's amounts already include it. The
            // points join out.points, which is why Apply has no case for "Point".
            out.rewardAmount = cell.Amount * gain;
            out.points += out.rewardAmount;
            break;
        case 2:
            // Drawn in the tutorial too, although its chest holds a fixed amount of energy.
            out.chestRoll = random.Range(0, 100);
            if (in.tutorial) {
                out.endsTutorial = true;
                out.reward = "Energy";
                out.rewardAmount = 20 * gain;
            } else {
                std::tie(out.reward, out.rewardAmount) = ChestReward(out.chestRoll, gain);
            }
            break;
        case 3:
            out.reward = "1001_1_1";
            out.rewardAmount = cell.Amount * gain;
            break;
        case 4:
            // The upper bound is excluded, so this gives die 2, 3 or 4. The cell's own Amount
            // plays no part.
            out.reward = "1001_1_" + std::to_string(random.Range(2, 5));
            out.rewardAmount = gain;
            break;
        default:
            break;
    }
}

// The dice type of a die item "1001_1_n", or none.
std::optional<EEvent1001Dice> DieOf(const std::string& reward) {
    constexpr std::string_view kPrefix = "1001_1_";
    // Exactly one character may follow the prefix, and it is taken as a digit without a check;
    // Land and ChestReward write only 1 to 4 there.
    if (reward.size() != kPrefix.size() + 1 || reward.compare(0, kPrefix.size(), kPrefix) != 0) {
        return std::nullopt;
    }
    return static_cast<EEvent1001Dice>(reward.back() - '0');
}

}  // namespace

int Outcome::laps() const {
    int laps = 0;
    for (const WalkStep& step : walk) laps += step.lap;
    return laps;
}

int GainMultiplier(EEvent1001Dice dice, int multiplier) {
    return dice == EEvent1001Dice::White ? multiplier : 1;
}

int Cost(EEvent1001Dice dice, int multiplier) {
    return dice == EEvent1001Dice::White ? 10 * multiplier : 1;
}

float BonusRatio(int level) {
    return static_cast<float>(level) * 0.1f + 1;
}

std::vector<Cell1001Config> RaisedBoard(std::vector<Cell1001Config> board, int level) {
    const float bonus = BonusRatio(level);
    for (Cell1001Config& cell : board) {
        // Works on a copy and must start from the unraised board, or the bonus would be applied
        // twice. Amounts are cut to whole numbers: 25 at level 5 becomes 37.
        if (cell.Type == 1) cell.Amount = static_cast<int>(bonus * static_cast<float>(cell.Amount));
    }
    return board;
}

Outcome Compute(const Input& in, engine::Random& random) {
    Outcome out;
    out.dice = in.dice;
    out.multiplier = in.multiplier;
    out.spent = Cost(in.dice, in.multiplier);
    out.force = random.Range(kMinForce, kMaxForce);
    ChooseFaces(in, random, out);
    Walk(in, out);
    Land(in, random, out);
    return out;
}

std::pair<std::string, int> ChestReward(int r, int m) {
    // Out of 100 draws, 30 each give energy, coins and gems, and the last 10 give white dice.
    if (r < 30) return {"Energy", 10 * m};
    if (r < 60) return {"Coin", 500 * m};
    if (r < 90) return {"Gem", 3 * m};
    return {"1001_1_1", 5 * m};
}

// Call once for each outcome: step and level are set outright, but dice, points and wallet are
// added to, so a second call would charge and pay again. The outcome must come from this same
// event's current state.
void Apply(const Outcome& outcome, Event1001Data& event, DataController& data) {
    event.AddDice(outcome.dice, -outcome.spent);
    APIController::LogResourceSpend("dice", outcome.spent, "gameplay", "dice_roll");
    event.Step = outcome.newStep;
    event.Level = outcome.newLevel;
    event.Point += outcome.points;
    const int n = outcome.rewardAmount;
    if (auto die = DieOf(outcome.reward)) {
        event.AddDice(*die, n);
        // Die rewards come from three kinds of cell, and the log tells them apart by the landing
        // type.
        const char* detail = outcome.landingType == 2   ? "chest_dice"
                             : outcome.landingType == 3 ? "dice_step"
                                                        : "lucky_step";
        APIController::LogResourceEarn("dice", n, "gameplay", detail);
    } else if (outcome.reward == "Energy") {
        data.AddEnergy(n, false);
        APIController::LogResourceEarn("energy", n, "event", "dice");
    } else if (outcome.reward == "Coin") {
        data.SetGold(data.Gold() + n);
        APIController::LogResourceEarn("coin", n, "event", "dice");
    } else if (outcome.reward == "Gem") {
        data.SetGem(data.Gem() + n);
        APIController::LogResourceEarn("gem", n, "event", "dice");
    }
}

}  // namespace dice_throw
