#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace backgammon {

// A running match in the form that is saved and sent: replaying `moves` with `seed` rebuilds
// it; `rolls` and `round` only travel along.
struct BackgammonGameStateData {
    std::vector<BackgammonAction> moves;
    std::int64_t seed = 0;
    std::int64_t rolls = 0;
    BackgammonMatchScore matchScore = BackgammonMatchScore::one;
    host::UUID matchID;
    std::int64_t round = 0;

    // "BackgammonGameStateData(matchID: ..., round: 0, seed: 7, moves:\n[...]" and the rest.
    std::string description() const;

    friend bool operator==(const BackgammonGameStateData&, const BackgammonGameStateData&) = default;
};
HOST_CODABLE(BackgammonGameStateData, moves, seed, rolls, matchScore, matchID, round)

} // namespace backgammon
