#pragma once

#include "games/backgammon/rules/BackgammonGameStateData.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace backgammon {

// How a match begins: a new one, a running one to continue, a debug board, or a restart.
struct BackgammonCreateSessionMessageData {
    struct newGame {
        host::UUID matchID;
        std::int64_t seed;
        friend bool operator==(const newGame&, const newGame&) = default;
    };
    struct runningGame {
        BackgammonGameStateData state;
        friend bool operator==(const runningGame&, const runningGame&) = default;
    };
    // `state` is a board drawn as text; `round` travels along but plays no part.
    struct debugGame {
        host::UUID matchID;
        std::int64_t round;
        std::string state;
        std::int64_t seed;
        friend bool operator==(const debugGame&, const debugGame&) = default;
    };
    struct restart {
        host::UUID matchID;
        std::int64_t seed;
        friend bool operator==(const restart&, const restart&) = default;
    };

    std::variant<newGame, runningGame, debugGame, restart> value;

    // Every case names its match; a running game's is the one inside its record.
    const host::UUID& matchID() const;
    // "BackgammonCreateSessionMessageData.newGame(matchID: ..., seed: 7)" and the like.
    std::string description() const;

    friend bool operator==(const BackgammonCreateSessionMessageData&,
                           const BackgammonCreateSessionMessageData&) = default;
};
HOST_CODABLE(BackgammonCreateSessionMessageData::newGame, matchID, seed)
HOST_CODABLE(BackgammonCreateSessionMessageData::runningGame, state)
HOST_CODABLE(BackgammonCreateSessionMessageData::debugGame, matchID, round, state, seed)
HOST_CODABLE(BackgammonCreateSessionMessageData::restart, matchID, seed)
HOST_CODABLE_VARIANT(BackgammonCreateSessionMessageData, value, newGame, runningGame, debugGame, restart)

} // namespace backgammon
