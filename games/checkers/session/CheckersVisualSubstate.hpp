#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"

#include <memory>
#include <variant>

namespace checkers {

// The kinds of thing the table can be busy showing. A move and a board put back are held
// indirectly: a reset names the substate that follows it.
struct CheckersVisualSubstateType {
    // Animate one move; the state is the state after it.
    struct execute {
        CheckersMove move;
        std::shared_ptr<const CheckersGameState> newState;
    };
    // Snap the board to the state, then go on with `nextState`.
    struct resetBoard {
        std::shared_ptr<const CheckersVisualSubstateType> nextState;
    };
    struct nothing {};
    // Drop every piece onto its start square.
    struct animateStartingPositions {};
    // The seat to move may move: this device's player, or another device's player or a bot.
    struct showAllAvailableMoves {};
    struct showEndscreen {};
    // Report the end of the match, then show the win screen.
    struct endGame {};

    using Value = std::variant<execute, resetBoard, nothing, animateStartingPositions, showAllAvailableMoves,
                               showEndscreen, endGame>;
    Value value;

    static CheckersVisualSubstateType executing(const CheckersMove& move, const CheckersGameState& newState);
    static CheckersVisualSubstateType resettingBoard(const CheckersVisualSubstateType& nextState);

    template <typename Case> bool is() const { return std::holds_alternative<Case>(value); }

    // Cases without payload equal themselves; resets equal when their next kinds do; moves when
    // the moves do and the two states show the same board, boneyards and move list.
    friend bool operator==(const CheckersVisualSubstateType& a, const CheckersVisualSubstateType& b);
};

// Whether two states show the same squares, the same two boneyards and the same moves.
bool showsSameBoard(const CheckersGameState& a, const CheckersGameState& b);

// One phase of the table's presentation. Made when it is entered: what it animates it queues at
// once on the table's animator; its last group asks the transitioner for the next substate.
class CheckersVisualSubstate {
public:
    virtual ~CheckersVisualSubstate() = default;
    // Called just before the substate is replaced.
    virtual void exit() {}
    // The state the substate shows.
    virtual const CheckersGameState& gameState() const = 0;
    virtual const CheckersVisualSubstateType& type() const = 0;
    // Every frame, with the presentation's clock.
    virtual void update(double time) { (void)time; }
};

// How a substate asks for the one that follows it.
class CheckersSubstateTransitioner {
public:
    virtual ~CheckersSubstateTransitioner() = default;
    virtual void transition(const CheckersVisualSubstateType& to, const CheckersGameState& gameState) = 0;
};

} // namespace checkers
