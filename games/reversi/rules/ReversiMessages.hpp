#pragma once

#include "games/reversi/rules/PlayerMoveData.hpp"

#include "host/json/Codable.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace reversi {

// The match record: every placed disc in playing order, the four opening placements first;
// passes are not recorded. It is the whole state of a running match.
struct ReversiNetworkedData {
    std::vector<PlayerMoveData> moves;
    friend bool operator==(const ReversiNetworkedData&, const ReversiNetworkedData&) = default;
};

// How a match is created on every device: new, restarted, or taken over while running.
struct ReversiGameCreationData {
    struct newGame {
        host::UUID matchId;
        friend bool operator==(const newGame&, const newGame&) = default;
    };
    struct runningGame {
        ReversiNetworkedData data;
        host::UUID matchId;
        friend bool operator==(const runningGame&, const runningGame&) = default;
    };
    struct restartGame {
        host::UUID matchId;
        friend bool operator==(const restartGame&, const restartGame&) = default;
    };
    std::variant<newGame, runningGame, restartGame> value;

    const host::UUID& matchId() const {
        return std::visit([](const auto& c) -> const host::UUID& { return c.matchId; }, value);
    }

    friend bool operator==(const ReversiGameCreationData&, const ReversiGameCreationData&) = default;
};

// One move of a running match: a disc placed, or a pass.
struct ReversiStateUpdateMessageData {
    struct placeDisk {
        std::int64_t seat;
        std::int64_t tileIndex;
        friend bool operator==(const placeDisk&, const placeDisk&) = default;
    };
    struct pass {
        std::int64_t seat;
        friend bool operator==(const pass&, const pass&) = default;
    };
    std::variant<placeDisk, pass> value;

    friend bool operator==(const ReversiStateUpdateMessageData&,
                           const ReversiStateUpdateMessageData&) = default;
};

HOST_CODABLE(PlayerMoveData, playerID, tileIndex)
HOST_CODABLE(ReversiNetworkedData, moves)
HOST_CODABLE(ReversiGameCreationData::newGame, matchId)
HOST_CODABLE(ReversiGameCreationData::runningGame, data, matchId)
HOST_CODABLE(ReversiGameCreationData::restartGame, matchId)
HOST_CODABLE_VARIANT(ReversiGameCreationData, value, newGame, runningGame, restartGame)
HOST_CODABLE(ReversiStateUpdateMessageData::placeDisk, seat, tileIndex)
HOST_CODABLE(ReversiStateUpdateMessageData::pass, seat)
HOST_CODABLE_VARIANT(ReversiStateUpdateMessageData, value, placeDisk, pass)

} // namespace reversi
