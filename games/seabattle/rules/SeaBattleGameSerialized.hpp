#pragma once

#include "games/seabattle/rules/SeaBattleGameDataNetworked.hpp"
#include "games/seabattle/rules/SeaBattleGameState.hpp"

#include "host/json/Codable.hpp"

#include <optional>
#include <string>

namespace seabattle {

// The one picture of a running match: the replicated boards and the running state with its
// replicated data. Creation messages and saved games carry it whole.
struct SeaBattleGameSerialized {
    SeaBattleGameDataNetworked gameDataNetworked;
    SeaBattleGameStateSerialized stateSerialized;

    // Why a snapshot from a peer or a save cannot be a match of ours, or nothing when it fits:
    // the seat count, board i of seat i and 10 x 10, at most one ship per type, each ship of
    // its board's seat and wholly inside without overlap, every seat number in range, and in
    // the fight the turn that the attacks so far give.
    // Poses are checked for lying on the board before any of their cells is computed.
    std::optional<std::string> inconsistency() const;

    friend bool operator==(const SeaBattleGameSerialized&, const SeaBattleGameSerialized&) = default;
};

HOST_CODABLE(SeaBattleGameSerialized, gameDataNetworked, stateSerialized)

} // namespace seabattle
