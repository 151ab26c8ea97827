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
    static constexpr std::array<std::string_view, 8> names{"light1", "light2", "light1Double", "light2Double",
                                                           "dark1",  "dark2",  "dark1Double",  "dark2Double"};
    return names[static_cast<std::size_t>(id)];
}

std::string BackgammonDiceRoll::debugDescription() const {
    return std::to_string(dice1) + "-" + std::to_string(dice2);
}

std::string BackgammonDiceRoll::description() const {
    return "BackgammonDiceRoll(dice1: " + std::to_string(dice1) + ", dice2: " + std::to_string(dice2) + ")";
}

} // namespace backgammon
