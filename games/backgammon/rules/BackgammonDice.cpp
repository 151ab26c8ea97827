/*
 * Maps seats to colours and turns dice ids and rolls into the text that logs show.
 */
#include "games/backgammon/rules/BackgammonDice.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

namespace backgammon {

BackgammonColor colorForSeat(int seat) {
    for (auto color : allColors) {
        if (seatIndex(color) == seat) {
            return color;
        }
    }
    fatalError("trying to get a color from a seat that is not available");
}

std::string_view caseName(BackgammonDiceId id) {
    // The id's number is the index, so diceIdNames must keep the enum's order; light1Double is 2
    // and reads the third name.
    return diceIdNames[static_cast<std::size_t>(id)];
}

std::string BackgammonDiceRoll::debugDescription() const {
    return std::to_string(dice1) + "-" + std::to_string(dice2);
}

std::string BackgammonDiceRoll::description() const {
    return "BackgammonDiceRoll(dice1: " + std::to_string(dice1) + ", dice2: " + std::to_string(dice2) + ")";
}

} // namespace backgammon
