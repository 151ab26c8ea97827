/*
 * Writes a move as one line of text: its cards, then the piles it joins.
 */
#include "games/klondike/session/KlondikePossibleMovesCalculator.hpp"

namespace klondike {

std::string KlondikePossibleMovesCalculator::Move::description() const {
    return "move(" + cards::cardListText(cards) + ", from: " + klondike::description(from) +
           ", to: " + klondike::description(to) + ")";
}

} // namespace klondike
