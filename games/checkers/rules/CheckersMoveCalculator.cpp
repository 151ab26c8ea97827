/*
 * Turns a board and the last move into the moves the player on turn may make, and decides whether
 * the last mover has won. Candidate jumps and steps from one square are found geometrically, then
 * wrapped as moves that carry the captured square and the crowning flag, then merged over a
 * colour's pieces under the capture rule. No turn is stored: the side to move is derived from the
 * piece standing on the last move's destination, so the board passed in must already have that
 * move applied.
 */
#include "games/checkers/rules/CheckersMoveCalculator.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <optional>
#include <span>

namespace checkers {

namespace {

struct Direction {
    std::int64_t dx;
    std::int64_t dy;
};

// Black men move towards row 7 and white men towards row 0. The order of the entries is the order
// in which jumps and steps are reported, so changing it changes the order of continuation moves
// and forced captures.
constexpr std::array<Direction, 2> blackManDirections{{{-1, +1}, {+1, +1}}};
constexpr std::array<Direction, 2> whiteManDirections{{{-1, -1}, {+1, -1}}};
constexpr std::array<Direction, 4> kingDirections{{{-1, +1}, {+1, +1}, {-1, -1}, {+1, -1}}};

std::span<const Direction> directionsOf(const CheckersPiece& piece) {
    if (piece.isKing())
        return kingDirections;
    return piece.color == CheckersColor::black ? std::span<const Direction>(blackManDirections)
                                               : std::span<const Direction>(whiteManDirections);
}

// The far row crowns a man: row 7 for black, row 0 for white. A king gives false there too, so the
// flag marks only the change from man to king.
bool crownsOn(const CheckersPiece& piece, const CheckersPosition& to) {
    if (piece.isKing())
        return false;
    return piece.color == CheckersColor::black ? to.y == 7 : to.y == 0;
}

} // namespace

std::vector<CheckersCaptureJump> CheckersMoveCalculator::captureJumps(const CheckersPosition& from,
                                                                      const CheckersBoardState& board) {
    std::vector<CheckersCaptureJump> found;
    const CheckersSquareState& square = board.square(from);
    if (!square)
        return found;
    for (const Direction& d : directionsOf(*square)) {
        const CheckersPosition over{from.x + d.dx, from.y + d.dy};
        const CheckersPosition to{from.x + 2 * d.dx, from.y + 2 * d.dy};
        // The board test must come before the lookup, because a landing square can lie outside
        // 0...7. It also covers the jumped square, which lies between two squares on the board.
        // For a black man on (2, 3) and d = (+1, +1), over is (3, 4) and to is (4, 5).
        if (!to.isOnBoard() || board.square(to))
            continue;
        const CheckersSquareState& jumped = board.square(over);
        if (jumped && jumped->color != square->color)
            found.push_back({from, over, to});
    }
    return found;
}

std::vector<CheckersJump> CheckersMoveCalculator::jumps(const CheckersPosition& from,
                                                        const CheckersBoardState& board) {
    std::vector<CheckersJump> found;
    const CheckersSquareState& square = board.square(from);
    if (!square)
        return found;
    for (const Direction& d : directionsOf(*square)) {
        const CheckersPosition to{from.x + d.dx, from.y + d.dy};
        if (to.isOnBoard() && !board.square(to))
            found.push_back({from, to});
    }
    return found;
}

std::vector<CheckersMove> CheckersMoveCalculator::captureMoves(const CheckersPosition& from,
                                                               const CheckersBoardState& board) {
    std::vector<CheckersMove> moves;
    // The square can be dereferenced here because an empty one yields no jumps and the body then
    // never runs.
    for (const CheckersCaptureJump& jump : captureJumps(from, board))
        moves.push_back({jump.from, jump.to, jump.over, crownsOn(*board.square(from), jump.to)});
    return moves;
}

std::vector<CheckersMove> CheckersMoveCalculator::stepMoves(const CheckersPosition& from,
                                                            const CheckersBoardState& board) {
    std::vector<CheckersMove> moves;
    for (const CheckersJump& jump : jumps(from, board))
        moves.push_back({jump.from, jump.to, std::nullopt, crownsOn(*board.square(from), jump.to)});
    return moves;
}

std::vector<CheckersPosition> CheckersMoveCalculator::positionsOf(CheckersColor color,
                                                                  const CheckersBoardState& board) {
    std::vector<CheckersPosition> positions;
    for (const auto& entry : board.allBoardPieces()) {
        if (entry.piece.color == color)
            positions.push_back(entry.position);
    }
    return positions;
}

CheckersColor CheckersMoveCalculator::lastMoverColor(const CheckersBoardState& board,
                                                     const CheckersMove& lastMove) {
    const CheckersSquareState& square = board.square(lastMove.to);
    if (!square)
        platform::fatalError("last move did not have a color");
    return square->color;
}

std::vector<CheckersMove>
CheckersMoveCalculator::movesOfPositions(const std::vector<CheckersPosition>& positions,
                                         const CheckersBoardState& board) const {
    // Captures of the whole list are gathered before any step, since under forced capture one
    // piece's jump rules out the steps of the others.
    std::vector<CheckersMove> captures;
    for (const CheckersPosition& position : positions) {
        auto jumps = captureMoves(position, board);
        captures.insert(captures.end(), jumps.begin(), jumps.end());
    }
    // This return skips the sort below, so forced captures stay in the order of the positions,
    // then of the directions.
    if (config.forcedCaptures == CheckersForcedCapture::mustCaptureIfPossible && !captures.empty())
        return captures;

    std::vector<CheckersMove> moves;
    for (const CheckersPosition& position : positions) {
        auto steps = stepMoves(position, board);
        moves.insert(moves.end(), steps.begin(), steps.end());
    }
    moves.insert(moves.end(), captures.begin(), captures.end());
    // Farther rows first, then farther columns; a capture before a step to the same square.
    std::stable_sort(moves.begin(), moves.end(), [](const CheckersMove& a, const CheckersMove& b) {
        if (a.to.y != b.to.y)
            return a.to.y > b.to.y;
        if (a.to.x != b.to.x)
            return a.to.x > b.to.x;
        // False for two captures or two steps, as a strict ordering needs; the stable sort then
        // keeps such moves to one square in the order of their pieces.
        return a.isCapture() && !b.isCapture();
    });
    return moves;
}

std::vector<CheckersMove>
CheckersMoveCalculator::continuationMoves(CheckersColor color, const CheckersBoardState& board,
                                          const std::optional<CheckersMove>& lastMove) const {
    // A man crowned by a capture ends its sequence, even if the new king could capture again.
    if (!lastMove || !lastMove->isCapture() || lastMove->crowns)
        return {};
    const CheckersSquareState& square = board.square(lastMove->to);
    if (!square || square->color != color)
        return {};
    // The jumps start from this one square, so no other piece can take over the sequence.
    // forcedCaptures is not consulted: possibleMoves offers nothing but these jumps, whichever
    // rule is set.
    return captureMoves(lastMove->to, board);
}

std::vector<CheckersMove>
CheckersMoveCalculator::possibleMoves(const CheckersBoardState& board,
                                      const std::optional<CheckersMove>& lastMove) const {
    if (!lastMove)
        return movesOfPositions(positionsOf(CheckersColor::black, board), board);
    const CheckersColor mover = lastMoverColor(board, *lastMove);
    auto continuation = continuationMoves(mover, board, lastMove);
    if (!continuation.empty())
        return continuation;
    return movesOfPositions(positionsOf(opposite(mover), board), board);
}

std::optional<CheckersColor>
CheckersMoveCalculator::winnerByNoPieces(const CheckersBoardState& board,
                                         const std::optional<CheckersMove>& lastMove) const {
    if (!lastMove)
        return std::nullopt;
    const CheckersColor mover = lastMoverColor(board, *lastMove);
    if (board.hasPiece(opposite(mover)))
        return std::nullopt;
    return mover;
}

std::optional<CheckersColor>
CheckersMoveCalculator::winnerByNoMoves(const CheckersBoardState& board,
                                        const std::optional<CheckersMove>& lastMove) const {
    if (!lastMove)
        return std::nullopt;
    const CheckersColor mover = lastMoverColor(board, *lastMove);
    // While the last mover must jump again the opponent is not on turn, so a lack of moves there
    // decides nothing yet.
    if (!continuationMoves(mover, board, lastMove).empty())
        return std::nullopt;
    if (!movesOfPositions(positionsOf(opposite(mover), board), board).empty())
        return std::nullopt;
    return mover;
}

} // namespace checkers
