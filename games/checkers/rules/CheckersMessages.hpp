#pragma once

#include "games/checkers/rules/CheckersColor.hpp"
#include "games/checkers/rules/CheckersGameStateData.hpp"

#include "host/json/Codable.hpp"
#include "host/json/UUID.hpp"

#include <string>
#include <variant>

namespace checkers {

// How a match is created on every device: new, restarted, or taken over while running as
// its move history. The identifier is coded under "matchID".
struct CheckersCreateSessionMessageData {
    struct newGame {
        host::UUID matchId;
        friend bool operator==(const newGame&, const newGame&) = default;
    };
    struct runningGame {
        CheckersGameStateData state;
        host::UUID matchId;
        friend bool operator==(const runningGame&, const runningGame&) = default;
    };
    struct restart {
        host::UUID matchId;
        friend bool operator==(const restart&, const restart&) = default;
    };
    std::variant<newGame, runningGame, restart> value;

    const host::UUID& matchId() const {
        return std::visit([](const auto& c) -> const host::UUID& { return c.matchId; }, value);
    }
    // A source-like description for log lines; it leaves the identifier out.
    std::string classString() const;

    friend bool operator==(const CheckersCreateSessionMessageData&,
                           const CheckersCreateSessionMessageData&) = default;
};

// One move (a step or a single jump) or a forfeit.
struct CheckersStateUpdateMessageData {
    struct move {
        std::int64_t fromX;
        std::int64_t fromY;
        std::int64_t toX;
        std::int64_t toY;
        friend bool operator==(const move&, const move&) = default;
    };
    struct forfeit {
        CheckersColor colorWhoForfeited;
        friend bool operator==(const forfeit&, const forfeit&) = default;
    };
    std::variant<move, forfeit> value;

    friend bool operator==(const CheckersStateUpdateMessageData&,
                           const CheckersStateUpdateMessageData&) = default;
};

// {"white":{}} / {"black":{}} and {"piece07":{}}.
void encodeCoded(host::Encoder& encoder, CheckersColor color);
void decodeCoded(const host::Decoder& decoder, CheckersColor& color);
void encodeCoded(host::Encoder& encoder, CheckersPieceId id);
void decodeCoded(const host::Decoder& decoder, CheckersPieceId& id);
// The ending's integer code, 0...3.
void encodeCoded(host::Encoder& encoder, CheckersForcedEndingReason reason);
void decodeCoded(const host::Decoder& decoder, CheckersForcedEndingReason& reason);

HOST_CODABLE(CheckersPositionData, x, y)
HOST_CODABLE(CheckersMoveData, from, to)
HOST_CODABLE(CheckersGameStateData, moves, endingReason)
HOST_CODABLE(CheckersStateUpdateMessageData::move, fromX, fromY, toX, toY)
HOST_CODABLE(CheckersStateUpdateMessageData::forfeit, colorWhoForfeited)
HOST_CODABLE_VARIANT(CheckersStateUpdateMessageData, value, move, forfeit)

void encodeCoded(host::Encoder& encoder, const CheckersCreateSessionMessageData& data);
void decodeCoded(const host::Decoder& decoder, CheckersCreateSessionMessageData& data);

} // namespace checkers
