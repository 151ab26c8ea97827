/*
 * Builds the substate kinds that carry a payload and compares kinds by content, not by pointer.
 */
#include "games/checkers/session/CheckersVisualSubstate.hpp"

namespace checkers {

CheckersVisualSubstateType CheckersVisualSubstateType::executing(const CheckersMove& move,
                                                                 const CheckersGameState& newState) {
    return {execute{move, std::make_shared<const CheckersGameState>(newState)}};
}

CheckersVisualSubstateType
CheckersVisualSubstateType::resettingBoard(const CheckersVisualSubstateType& nextState) {
    // The following kind is copied to the heap because a variant cannot contain its own enclosing
    // type by value.
    return {resetBoard{std::make_shared<const CheckersVisualSubstateType>(nextState)}};
}

// Turn and ending are not compared: a forfeit alone leaves the board the same.
bool showsSameBoard(const CheckersGameState& a, const CheckersGameState& b) {
    return a.board() == b.board() && a.moves() == b.moves();
}

bool operator==(const CheckersVisualSubstateType& a, const CheckersVisualSubstateType& b) {
    // Equal indices guarantee that the std::get calls below cannot throw.
    if (a.value.index() != b.value.index())
        return false;
    if (const auto* move = std::get_if<CheckersVisualSubstateType::execute>(&a.value)) {
        const auto& other = std::get<CheckersVisualSubstateType::execute>(b.value);
        return move->move == other.move && showsSameBoard(*move->newState, *other.newState);
    }
    // Nested resets recurse until a kind other than a reset is reached.
    if (const auto* reset = std::get_if<CheckersVisualSubstateType::resetBoard>(&a.value))
        return *reset->nextState == *std::get<CheckersVisualSubstateType::resetBoard>(b.value).nextState;
    return true;
}

} // namespace checkers
