/*
 * Builds dice states as values: recording a roll copies the state and updates the ledgers, the
 * colour's current roll and the last roll together, leaving the original untouched. The dice
 * source is the exception, since drawing from it advances every copy that shares it.
 */
#include "games/backgammon/rules/BackgammonDiceState.hpp"

#include <algorithm>

namespace backgammon {

std::array<BackgammonDice, 4> BackgammonDiceState::makeDice(BackgammonColor color) {
    // Ids 0 to 3 are light's and 4 to 7 dark's, so dark's third die is 4 + 2 = 6, dark1Double.
    const int base = color == BackgammonColor::light ? 0 : 4;
    std::array<BackgammonDice, 4> dice{};
    for (int i = 0; i < 4; ++i) {
        dice[static_cast<std::size_t>(i)] = {static_cast<BackgammonDiceId>(base + i), color};
    }
    return dice;
}

BackgammonDiceState BackgammonDiceState::recordingRoll(int dice1, int dice2, BackgammonColor color) const {
    auto result = *this;
    const BackgammonDiceRoll roll{dice1, dice2};
    result.totalRollLedger.push_back(roll);
    result.roundRollLedger.push_back(roll);
    (color == BackgammonColor::light ? result.currentLightRoll : result.currentDarkRoll) = roll;
    result.lastRoll = roll;
    return result;
}

BackgammonDiceState BackgammonDiceState::rollOpening(const BackgammonDiceSource& random) const {
    int a = 0;
    int b = 0;
    // Tied pairs enter no ledger but still use up draws, so a replay must repeat them to stay in
    // step.
    do {
        a = random.drawDie();
        b = random.drawDie();
    } while (a == b);
    auto result = *this;
    result.totalRollLedger.push_back({a, b});
    // Assigned rather than appended: the opening roll starts the round's ledger afresh, while the
    // total ledger keeps growing.
    result.roundRollLedger = {{a, b}};
    // Each colour gets its own die first and the lower die second: 5 and 3 give light 5-3 and dark
    // 3-3.
    result.currentLightRoll = {a, std::min(a, b)};
    result.currentDarkRoll = {b, std::min(a, b)};
    result.lastRoll = {a, b};
    return result;
}

namespace {
BackgammonDiceOrientation orientation(const BackgammonDiceRoll& roll, int place, const BackgammonDice& dice) {
    // Even places show dice1 and odd ones dice2, matching the order makeDice lays out.
    return {dice, place % 2 == 0 ? roll.dice1 : roll.dice2, roll.isDouble()};
}
} // namespace

BackgammonDiceOrientation BackgammonDiceState::lightDiceOrientation(int place,
                                                                    const BackgammonDice& dice) const {
    return orientation(currentLightRoll, place, dice);
}

BackgammonDiceOrientation BackgammonDiceState::darkDiceOrientation(int place,
                                                                   const BackgammonDice& dice) const {
    return orientation(currentDarkRoll, place, dice);
}

} // namespace backgammon
