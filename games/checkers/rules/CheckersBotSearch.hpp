#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"

#include "platform/foundation/RandomNumberGenerator.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace checkers {

// A root move with its rating. Ratings are seen from white: higher is better for white.
struct CheckersRatedMove {
    CheckersMove move;
    double rating = 0;
};

// Which of the rated moves the bot plays: the worst for itself, the one leading to the most
// even position, or the best.
enum class CheckersBotChoice { worstForBot, mostEven, bestForBot };

// The checkers bot's plain minimax over game states with a static evaluation. The root moves are
// rated one after the other; the children of every expanded node are rated at once, one call per
// move. States are immutable values whose turn, moves and ending are fixed when they are built,
// so the children share their parent read-only and build their own states.
class CheckersBotSearch {
public:
    // Asked before each expansion: true once the time is up or the request was cancelled.
    using StopCondition = std::function<bool()>;
    // Runs body(0) ... body(count - 1), possibly at the same time, and returns when all are done.
    using ParallelFor = std::function<void(std::size_t count, const std::function<void(std::size_t)>& body)>;

    explicit CheckersBotSearch(const CheckersGameConfiguration& configuration)
        : configuration_(configuration) {}

    // Four further moves with forced captures, three with optional ones.
    int depthLimit() const;

    // Rates every legal move of the root, in list order. A stop turns later ratings into static
    // evaluations, so every root move still gets a rating.
    std::vector<CheckersRatedMove> rateRoot(const CheckersGameState& root, const StopCondition& stop,
                                            const ParallelFor& parallelFor = {}) const;
    // The minimax rating: the static evaluation at the depth limit, at the end of a match or after
    // a stop; else the children's minimum (black to move) or maximum (white), infinite without any.
    double rate(const CheckersGameState& state, int depth, const StopCondition& stop,
                const ParallelFor& parallelFor = {}) const;
    // The ratings of the states after each legal move, rated at once through `parallelFor` (one
    // after the other without it); children that start after a stop are dropped.
    std::vector<double> rateChildren(const CheckersGameState& state, int depth, const StopCondition& stop,
                                     const ParallelFor& parallelFor = {}) const;

    static double evaluate(const CheckersGameState& state);
    static double pieceValue(const CheckersPiecePosition& piece,
                             const std::vector<CheckersPiecePosition>& all, int boardSize = 8);

private:
    CheckersGameConfiguration configuration_;
};

// Orders the rated moves for the bot's colour and choice and returns the candidates tied with
// the first; the bot picks one of them uniformly.
std::vector<CheckersRatedMove> candidateMoves(std::vector<CheckersRatedMove> rated, CheckersColor botColor,
                                              CheckersBotChoice choice);

template <platform::RandomNumberGenerator G>
std::optional<CheckersMove> chooseMove(const std::vector<CheckersRatedMove>& rated, CheckersColor botColor,
                                       CheckersBotChoice choice, G& generator) {
    const auto candidates = candidateMoves(rated, botColor, choice);
    auto picked = platform::randomElement(generator, candidates);
    if (!picked)
        return std::nullopt;
    return picked->move;
}

} // namespace checkers
