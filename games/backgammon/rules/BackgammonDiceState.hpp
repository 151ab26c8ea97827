#pragma once

#include "games/backgammon/rules/BackgammonDice.hpp"
#include "games/backgammon/rules/BackgammonDiceSource.hpp"

#include <array>
#include <vector>

namespace backgammon {

// Both colours' dice and the ledgers of every roll made.
struct BackgammonDiceState {
    std::array<BackgammonDice, 4> lightDice = makeDice(BackgammonColor::light);
    std::array<BackgammonDice, 4> darkDice = makeDice(BackgammonColor::dark);
    BackgammonDiceRoll currentLightRoll{1, 1};
    BackgammonDiceRoll currentDarkRoll{1, 1};
    BackgammonDiceRoll lastRoll{1, 1};
    std::vector<BackgammonDiceRoll> totalRollLedger;
    std::vector<BackgammonDiceRoll> roundRollLedger;

    // X1, X2, X1Double, X2Double of the colour.
    static std::array<BackgammonDice, 4> makeDice(BackgammonColor color);

    BackgammonDiceState recordingRoll(int dice1, int dice2, BackgammonColor color) const;
    // The opening roll of a round: light's die, then dark's, drawn again until they differ.
    BackgammonDiceState rollOpening(const BackgammonDiceSource& random) const;

    BackgammonDiceOrientation lightDiceOrientation(int place, const BackgammonDice& dice) const;
    BackgammonDiceOrientation darkDiceOrientation(int place, const BackgammonDice& dice) const;

    friend bool operator==(const BackgammonDiceState&, const BackgammonDiceState&) = default;
};

} // namespace backgammon
