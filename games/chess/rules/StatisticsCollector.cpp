/*
 * Keeps the running record of a match and turns it into figures for each colour. The record
 * methods append to lists as the engine reports events, and the clock methods hand the running
 * time from one side to the other. Nothing is totalled on the way: chessStatistics filters the
 * lists by colour when asked. The move count depends on the order of moveMade, so entries must be
 * added in the order in which the moves happen.
 */
#include "games/chess/rules/StatisticsCollector.hpp"

#include <algorithm>

namespace chess {

void DurationClock::update(host::Date now) {
    if (latestUpdate) {
        // A `now` earlier than latestUpdate adds 0 instead of taking time away. A stopped clock
        // has no start instant, so it gains nothing here and merely starts running.
        duration += std::max(0.0, now.timeIntervalSince(*latestUpdate));
    }
    latestUpdate = now;
}

void StatisticsCollector::startClock(ChessPieceColor color, host::Date now) {
    // Overwrites the start instant without adding the time before it, so a gap since an earlier
    // start is counted for nobody. Both durations stay as they were.
    clock(color).latestUpdate = now;
    clock(color == ChessPieceColor::white ? ChessPieceColor::black : ChessPieceColor::white)
        .latestUpdate.reset();
}

void StatisticsCollector::updateClock(ChessPieceColor mover, host::Date now) {
    DurationClock& own = clock(mover);
    // Only the first call of a batch has an effect. If white's clock started at 10 s, a call at 13
    // s adds 3 to white and starts black at 13; a second call for white at 14 finds white stopped
    // and black running, and changes neither.
    if (own.latestUpdate) {
        own.update(now);
        // update() leaves the clock running from `now`, so it has to be stopped separately.
        own.latestUpdate.reset();
    }
    DurationClock& other =
        clock(mover == ChessPieceColor::white ? ChessPieceColor::black : ChessPieceColor::white);
    if (!other.latestUpdate) {
        other.latestUpdate = now;
    }
}

void StatisticsCollector::recordMove(const chesswright::Piece& piece, chesswright::BoardLocation to,
                                     const chesswright::Board& board) {
    moveMade.push_back({DecodeablePiece::from(piece), ChessBoardLocation{to.index}});
    if (board.isColorInCheck(chesswright::Color::white)) {
        checkOccurrences.push_back(ChessPieceColor::white);
    }
    if (board.isColorInCheck(chesswright::Color::black)) {
        checkOccurrences.push_back(ChessPieceColor::black);
    }
}

void StatisticsCollector::recordCapture(const chesswright::Piece& piece, bool isEnPassant) {
    capturedPieces.push_back({toChessPieceColor(piece.color), toChessPieceType(piece.type), isEnPassant});
}

void StatisticsCollector::recordPromotion(const chesswright::Piece& promoted, chesswright::BoardLocation at) {
    DecodableMove entry{DecodeablePiece::from(promoted), ChessBoardLocation{at.index}};
    // Goes into both lists: promotions feeds the promotion figure, while in moveMade the entry
    // follows the pawn's step in the same colour and so adds no move.
    moveMade.push_back(entry);
    promotions.push_back(entry);
}

std::int64_t StatisticsCollector::moveCount(std::optional<ChessPieceColor> color) const {
    std::int64_t moves = 0;
    std::optional<ChessPieceColor> previous;
    for (const DecodableMove& entry : moveMade) {
        // The empty `previous` differs from both colours, so the first entry can count. For white
        // king, white rook, black pawn the result is 1 for white, 1 for black and 2 without a
        // colour.
        if (entry.piece.color != previous && (!color || entry.piece.color == *color)) {
            ++moves;
        }
        previous = entry.piece.color;
    }
    return moves;
}

ChessStatistics StatisticsCollector::chessStatistics() const {
    ChessStatistics s;
    auto count = [](const auto& list, auto predicate) {
        return static_cast<std::int64_t>(std::count_if(list.begin(), list.end(), predicate));
    };
    for (ChessPieceColor color : {ChessPieceColor::white, ChessPieceColor::black}) {
        const std::int64_t checksGiven =
            count(checkOccurrences, [&](ChessPieceColor c) { return c != color; });
        const std::int64_t checksReceived =
            count(checkOccurrences, [&](ChessPieceColor c) { return c == color; });
        const std::int64_t enPassants = count(capturedPieces, [&](const CapturedPiece& p) {
            return p.isEnPassantCapture && p.chessPieceColor != color;
        });
        const std::int64_t promotionCount =
            count(promotions, [&](const DecodableMove& m) { return m.piece.color == color; });
        const std::int64_t moves = moveCount(color);
        const std::int64_t captures =
            count(capturedPieces, [&](const CapturedPiece& p) { return p.chessPieceColor != color; });
        if (color == ChessPieceColor::white) {
            s.whiteChecksGiven = checksGiven;
            s.whiteChecksReceived = checksReceived;
            s.whiteEnPassants = enPassants;
            s.whitePromotionCount = promotionCount;
            s.whiteMoveCount = moves;
            s.whiteCapturesCount = captures;
            // Holds finished stretches only; time on a clock that is still running is not
            // included.
            s.whiteDuration = whiteDurationClock.duration;
        } else {
            s.blackChecksGiven = checksGiven;
            s.blackChecksReceived = checksReceived;
            s.blackEnPassants = enPassants;
            s.blackPromotionCount = promotionCount;
            s.blackMoveCount = moves;
            s.blackCapturesCount = captures;
            s.blackDuration = blackDurationClock.duration;
        }
    }
    if (gameResult) {
        s.matchComplete = true;
        s.matchResult = std::string(gameResult->caseName());
        // A result without a winner still completes the match and leaves the winner field at its
        // default.
        if (auto winner = gameResult->winner()) {
            s.winner = static_cast<std::int64_t>(*winner);
        }
    }
    return s;
}

} // namespace chess
