/*
 * Rates checkers moves by minimax and narrows them to the ones the bot may play. rateRoot()
 * applies each root move and calls rate(), which goes through rateChildren() back to rate() one
 * level deeper until evaluate() scores a position; the scores then travel up as minima and maxima.
 * Ratings are seen from white throughout, so candidateMoves() picks its sort order by the bot's
 * colour. The search changes no member while it runs, which lets ratings proceed on several
 * threads.
 */
#include "games/checkers/rules/CheckersBotSearch.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace checkers {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Dwarfs a sum of piece values, which are about 30 each at most, yet stays finite, so a draw ranks
// between ordinary positions and a decided match.
constexpr double drawPenalty = 100'000'000.0;

} // namespace

int CheckersBotSearch::depthLimit() const {
    return configuration_.forcedCaptures == CheckersForcedCapture::mustCaptureIfPossible ? 4 : 3;
}

std::vector<CheckersRatedMove> CheckersBotSearch::rateRoot(const CheckersGameState& root,
                                                           const StopCondition& stop,
                                                           const ParallelFor& parallelFor) const {
    // One root move after the other, in list order; the concurrency is inside the search.
    std::vector<CheckersRatedMove> rated;
    for (const CheckersMove& move : root.possibleMoves()) {
        const auto legal = root.legalMove(move.from.x, move.from.y, move.to.x, move.to.y);
        if (!legal)
            continue;
        // Depth 0 belongs to the position after the root move, so a limit of 4 scores positions up
        // to five moves from the root.
        rated.push_back({*legal, rate(root.applying(*legal), 0, stop, parallelFor)});
    }
    return rated;
}

double CheckersBotSearch::rate(const CheckersGameState& state, int depth, const StopCondition& stop,
                               const ParallelFor& parallelFor) const {
    if (state.isOver() || depth >= depthLimit() || (stop && stop()))
        return evaluate(state);
    const bool blackToMove = state.currentTurn() == CheckersColor::black;
    double best = blackToMove ? infinity : -infinity;
    for (double rating : rateChildren(state, depth, stop, parallelFor))
        best = blackToMove ? std::min(best, rating) : std::max(best, rating);
    return best;
}

std::vector<double> CheckersBotSearch::rateChildren(const CheckersGameState& state, int depth,
                                                    const StopCondition& stop,
                                                    const ParallelFor& parallelFor) const {
    // The state is an immutable value whose moves were computed when it was built: the children,
    // rated at once, each read it and build their own states.
    const std::vector<CheckersMove>& moves = state.possibleMoves();
    // One slot per move, sized beforehand: bodies running at once write to different elements and
    // need no lock. A slot left empty marks a dropped child.
    std::vector<std::optional<double>> ratings(moves.size());
    auto rateChild = [&](std::size_t i) {
        // A child that starts after the time is up is dropped.
        if (stop && stop())
            return;
        // This call can come back here with the same parallelFor, so that function has to cope
        // with being called from inside its own bodies.
        ratings[i] = rate(state.applying(moves[i]), depth + 1, stop, parallelFor);
    };
    if (parallelFor) {
        parallelFor(moves.size(), rateChild);
    } else {
        for (std::size_t i = 0; i < moves.size(); ++i)
            rateChild(i);
    }
    // Dropped children leave no gap, so an index here need not match the move list; rate() needs
    // just the minimum or maximum.
    std::vector<double> rated;
    for (const auto& rating : ratings) {
        if (rating)
            rated.push_back(*rating);
    }
    return rated;
}

double CheckersBotSearch::evaluate(const CheckersGameState& state) {
    switch (state.endingReason()) {
    case CheckersEndingReason::whiteHasNoMoreMoves:
    case CheckersEndingReason::whiteHasNoPieces:
    case CheckersEndingReason::whiteForfeited:
        return -infinity;
    case CheckersEndingReason::blackHasNoMoreMoves:
    case CheckersEndingReason::blackHasNoPieces:
    case CheckersEndingReason::blackForfeited:
        return infinity;
    case CheckersEndingReason::fourtyMoveDraw:
    case CheckersEndingReason::threeRepeatedStatesDraw:
    case CheckersEndingReason::agreedDraw:
        // Nearly as bad as a loss for the side whose move caused it.
        return state.currentTurn() == CheckersColor::black ? -drawPenalty : drawPenalty;
    case CheckersEndingReason::none:
        break;
    }
    const auto pieces = state.piecePositions();
    double total = 0;
    for (const CheckersPiecePosition& piece : pieces) {
        const double value = pieceValue(piece, pieces);
        total += piece.piece().color == CheckersColor::white ? value : -value;
    }
    return total;
}

double CheckersBotSearch::pieceValue(const CheckersPiecePosition& piece,
                                     const std::vector<CheckersPiecePosition>& all, int boardSize) {
    const auto* onBoard = std::get_if<CheckersPiecePosition::Board>(&piece.value);
    if (!onBoard)
        return 0;
    const auto x = static_cast<int>(onBoard->position.x);
    const auto y = static_cast<int>(onBoard->position.y);
    // Runs from 8 at (3, 4) down to 0 at (7, 0).
    const double centre = 8 - (std::abs(x - 3) + std::abs(y - 4));
    const CheckersPiece& p = onBoard->piece;
    if (!p.isKing()) {
        // Counts the rows gained. A white man at (0, 7) is worth 5 + 0 + 2 + 10 = 17 and one at
        // (3, 4) 5 + 3 + 8 = 16, so leaving the first row costs the bonus.
        const double advance = p.color == CheckersColor::black ? y : boardSize - 1 - y;
        const bool onOwnFirstRow =
            (p.color == CheckersColor::white && y == 7) || (p.color == CheckersColor::black && y == 0);
        return 5 + advance + centre + (onOwnFirstRow ? 10 : 0);
    }
    // A king wants to be close to the opponent's pieces.
    double closeness = 0;
    // Counted first because each term below is divided by it, which makes closeness an average;
    // without opponents nothing is divided. A king at (3, 4) facing men at (4, 3) and (0, 7) has
    // distances 2 and 6, so closeness is (12 + 8) / 2 = 10 and the king's value 7 + 10 + 8 = 25.
    int opponents = 0;
    for (const CheckersPiecePosition& other : all) {
        const auto* otherOnBoard = std::get_if<CheckersPiecePosition::Board>(&other.value);
        if (otherOnBoard && otherOnBoard->piece.color != p.color)
            ++opponents;
    }
    for (const CheckersPiecePosition& other : all) {
        const auto* otherOnBoard = std::get_if<CheckersPiecePosition::Board>(&other.value);
        if (!otherOnBoard || otherOnBoard->piece.color == p.color)
            continue;
        const int distance = std::abs(x - static_cast<int>(otherOnBoard->position.x)) +
                             std::abs(y - static_cast<int>(otherOnBoard->position.y));
        closeness += static_cast<double>(14 - distance) / opponents;
    }
    return (boardSize - 1) + closeness + centre;
}

std::vector<CheckersRatedMove> candidateMoves(std::vector<CheckersRatedMove> rated, CheckersColor botColor,
                                              CheckersBotChoice choice) {
    if (rated.empty())
        return {};
    const bool botIsWhite = botColor == CheckersColor::white;
    bool ascending = true;
    switch (choice) {
    case CheckersBotChoice::worstForBot:
        // Low is bad for white, so a white bot's worst move comes first in ascending order; for a
        // black bot the highest rating is the worst.
        ascending = botIsWhite;
        break;
    case CheckersBotChoice::mostEven:
        // Changes the ratings in the local copy, so the returned candidates carry absolute values.
        // Ratings -3, 2 and -2 become 3, 2 and 2, and the last two moves remain.
        for (auto& entry : rated)
            entry.rating = std::fabs(entry.rating);
        ascending = true;
        break;
    case CheckersBotChoice::bestForBot:
        ascending = !botIsWhite;
        break;
    }
    std::stable_sort(rated.begin(), rated.end(),
                     [ascending](const CheckersRatedMove& a, const CheckersRatedMove& b) {
                         return ascending ? a.rating < b.rating : a.rating > b.rating;
                     });
    const double first = rated.front().rating;
    // The exact comparison also keeps ties between decided matches, since equal infinities compare
    // equal.
    std::erase_if(rated, [first](const CheckersRatedMove& entry) { return entry.rating != first; });
    return rated;
}

} // namespace checkers
