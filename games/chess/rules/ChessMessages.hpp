#pragma once

#include "games/chess/rules/ChessState.hpp"
#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chess/rules/StatisticsCollector.hpp"
#include "games/chesswright/Move.hpp"
#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace chess {

// The whole match at one moment: it starts, restarts and restores a match on every device.
struct ChessCreateSessionMessageData {
    ChessState state;
    // 0 to 9,999,999; chooses among matching opening-book moves.
    std::int64_t seed = 0;
    // Spelled so on the wire.
    StatisticsCollector statitics;
    // Names the match's statistics row, so that two matches never share one. Older data
    // without it falls back to the seed.
    std::optional<std::string> matchId;

    std::string statisticsMatchId() const { return matchId ? *matchId : std::to_string(seed); }
};
HOST_CODABLE(ChessCreateSessionMessageData, state, seed, statitics, matchId)

// A person dropped a piece: the squares (coordinates 0 to 7) and the dropped piece's
// transform relative to its parent as four matrix columns.
struct HumanMove {
    std::int64_t currentX = 0;
    std::int64_t currentY = 0;
    std::int64_t newX = 0;
    std::int64_t newY = 0;
    std::array<float, 4> c0{};
    std::array<float, 4> c1{};
    std::array<float, 4> c2{};
    std::array<float, 4> c3{};

    chesswright::BoardLocation from() const {
        return chesswright::BoardLocation::initWithXY(static_cast<int>(currentX), static_cast<int>(currentY));
    }
    chesswright::BoardLocation to() const {
        return chesswright::BoardLocation::initWithXY(static_cast<int>(newX), static_cast<int>(newY));
    }
};
// A peer's move is range-checked while it is read: coordinates outside 0 to 7 or matrix
// values that are not finite fail to decode as corrupted data.
void encodeCoded(host::Encoder& encoder, const HumanMove& move);
void decodeCoded(const host::Decoder& decoder, HumanMove& move);

struct PawnPromotion {
    ChessPieceType pieceType = ChessPieceType::queen;
};
HOST_CODABLE(PawnPromotion, pieceType)

struct SnapPieceBack {
    std::int64_t pieceId = 0;
};
HOST_CODABLE(SnapPieceBack, pieceId)

// One action of a player. The second payload value of the first four cases is part of the
// format only: no sender fills it and no receiver reads it.
struct ChessStateUpdateType {
    struct humanMove {
        HumanMove _0;
        std::optional<double> _1;
    };
    struct pawnPromotion {
        PawnPromotion _0;
        std::optional<double> _1;
    };
    struct snapPieceBack {
        SnapPieceBack _0;
        std::optional<double> _1;
    };
    struct aiMove {
        chesswright::Move _0;
        std::optional<double> _1;
    };
    struct forfeit {
        ChessPieceColor _0;
    };
    std::variant<humanMove, pawnPromotion, snapPieceBack, aiMove, forfeit> value;
};
HOST_CODABLE(ChessStateUpdateType::humanMove, _0, _1)
HOST_CODABLE(ChessStateUpdateType::pawnPromotion, _0, _1)
HOST_CODABLE(ChessStateUpdateType::snapPieceBack, _0, _1)
HOST_CODABLE(ChessStateUpdateType::aiMove, _0, _1)
HOST_CODABLE(ChessStateUpdateType::forfeit, _0)
HOST_CODABLE_VARIANT(ChessStateUpdateType, value, humanMove, pawnPromotion, snapPieceBack, aiMove, forfeit)

struct ChessStateUpdateMessageData {
    ChessStateUpdateType data;
};
HOST_CODABLE(ChessStateUpdateMessageData, data)

// The creation data of a new match and of a restart: the starting position with two human
// sides (the seats decide who plays), a fresh seed, empty statistics and a fresh match id.
ChessCreateSessionMessageData makeNewGameCreationData();
ChessCreateSessionMessageData makeRestartCreationData();

// A seed from 0 to 9,999,999.
std::int64_t drawMatchSeed();
// A new statistics row id.
std::string makeMatchId();

} // namespace chess
