#pragma once

#include "games/chess/rules/ChessStatistics.hpp"
#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chesswright/Board.hpp"
#include "host/json/Codable.hpp"

#include <optional>
#include <vector>

namespace chess {

// Seconds one side has spent on its moves.
struct DurationClock {
    double duration = 0;
    // The instant from which the clock counts; none while it is stopped.
    std::optional<host::Date> latestUpdate;

    // Adds the time since latestUpdate (never a negative amount) and counts on from `now`.
    void update(host::Date now);

    friend bool operator==(const DurationClock&, const DurationClock&) = default;
};
HOST_CODABLE(DurationClock, duration, latestUpdate)

// Spelled so: the type name is part of the wire vocabulary.
struct DecodeablePiece {
    ChessPieceType type = ChessPieceType::pawn;
    ChessPieceColor color = ChessPieceColor::white;

    static DecodeablePiece from(const chesswright::Piece& piece) {
        return {toChessPieceType(piece.type), toChessPieceColor(piece.color)};
    }
    friend bool operator==(const DecodeablePiece&, const DecodeablePiece&) = default;
};
HOST_CODABLE(DecodeablePiece, type, color)

struct DecodableMove {
    DecodeablePiece piece;
    ChessBoardLocation location;
    friend bool operator==(const DecodableMove&, const DecodableMove&) = default;
};
HOST_CODABLE(DecodableMove, piece, location)

// What happened in a match so far. It travels in the creation data (key "statitics"), so a
// restored or joined match goes on counting where it was.
struct StatisticsCollector {
    DurationClock whiteDurationClock;
    DurationClock blackDurationClock;
    // The colour found in check after a piece movement, once per occurrence.
    std::vector<ChessPieceColor> checkOccurrences;
    std::vector<CapturedPiece> capturedPieces;
    // One entry per piece movement and one per promotion.
    std::vector<DecodableMove> moveMade;
    std::vector<DecodableMove> promotions;
    std::optional<ChessEndType> gameResult;

    // The side to move starts counting; the other side's clock stops.
    void startClock(ChessPieceColor color, host::Date now = host::Date::now());
    // Called when `mover` begins a batch of board changes: the time since the mover's clock
    // started goes to the mover alone, the mover's clock stops and the opponent's starts.
    void updateClock(ChessPieceColor mover, host::Date now = host::Date::now());

    // The records of the engine's reports.
    void recordMove(const chesswright::Piece& piece, chesswright::BoardLocation to,
                    const chesswright::Board& board);
    void recordCapture(const chesswright::Piece& piece, bool isEnPassant);
    void recordPromotion(const chesswright::Piece& promoted, chesswright::BoardLocation at);

    // The moves made, of one colour or of both. A castling moves two pieces and a promotion
    // records the new piece after the pawn's step: each is one move, so one colour's entries
    // in a row count once.
    std::int64_t moveCount(std::optional<ChessPieceColor> color = std::nullopt) const;

    // The per-colour figures of the match.
    ChessStatistics chessStatistics() const;

    friend bool operator==(const StatisticsCollector&, const StatisticsCollector&) = default;

private:
    DurationClock& clock(ChessPieceColor color) {
        return color == ChessPieceColor::white ? whiteDurationClock : blackDurationClock;
    }
};
HOST_CODABLE(StatisticsCollector, whiteDurationClock, blackDurationClock, checkOccurrences, capturedPieces,
             moveMade, promotions, gameResult)

} // namespace chess
