#pragma once

#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/session/SeaBattleGameDataLocal.hpp"

#include <cstdint>
#include <optional>

namespace seabattle {

// The one place the game instance and every state runner reach a match's data through: the
// replicated match (the boards and the running state's replicated data, exactly what a snapshot
// holds) and this device's local data. A restore replaces the match; the local data stays.
// Main loop only.
class SeaBattleGameDataHolder {
public:
    SeaBattleGameDataHolder(SeaBattleGameSerialized match, SeaBattleGameDataLocal local)
        : match(std::move(match)), local(std::move(local)) {}

    SeaBattleGameSerialized match;
    SeaBattleGameDataLocal local;

    const SeaBattleGameDataNetworked& gameDataNetworked() const { return match.gameDataNetworked; }
    SeaBattleGameState state() const { return match.stateSerialized.state(); }
    const platform::GamePlayerSlots<SeaBattle>& playerSlots() const { return local.playerSlots; }

    // The seat this device plays, if any; its board; whether it only watches.
    std::optional<std::int64_t> localSeat() const;
    const SeaBattleGameBoardNetworked* localBoard() const;
    bool isSpectating() const { return !localSeat(); }
    // Where the boards have a seat's ship (nothing: in its dock).
    std::optional<SeaBattlePose> shipPose(std::int64_t seat, SeaBattleShipType type) const;
    // The avatar of a seat, if it has one.
    SeaBattleBotVisuals* botVisuals(std::int64_t seat);
    SeaBattleGameStatistics statistics() const;
};

} // namespace seabattle
