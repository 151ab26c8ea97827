#pragma once

#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include "platform/contract/RequestSender.hpp"

#include <cstdint>
#include <memory>

namespace seabattle {

struct SeaBattle;

// How the game instance and its states ask for a change: each operation sends one update,
// stamped now, as a request. Nothing is applied here; the change takes effect when the
// arbitrator's execute comes back.
template <typename Game = SeaBattle>
struct SeaBattleNetworkSender : platform::RequestSender<Game, SeaBattleStateUpdateMessageData> {
    using Update = SeaBattleStateUpdateMessageData;

    void placeShip(std::int64_t seat, SeaBattleShipType shipType, const SeaBattlePose& pose) const {
        this->send(Update{Update::placeShip{currentStartTime(), seat, shipType, pose}});
    }
    void removeShip(std::int64_t seat, SeaBattleShipType shipType) const {
        this->send(Update{Update::removeShip{currentStartTime(), seat, shipType}});
    }
    void setBoardShipsLockState(std::int64_t seat, bool locked) const {
        this->send(Update{Update::setBoardShipsLockState{currentStartTime(), seat, locked}});
    }
    void attackPosition(std::int64_t attackerSeat, std::int64_t targetSeat,
                        const GridPosition& position) const {
        this->send(Update{Update::attackPosition{currentStartTime(), attackerSeat, targetSeat, position}});
    }
};

} // namespace seabattle
