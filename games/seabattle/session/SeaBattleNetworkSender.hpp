#pragma once

#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <cstdint>
#include <memory>

namespace seabattle {

struct SeaBattle;

// How the game instance and its states ask for a change: each operation sends one update,
// stamped now, as a request. Nothing is applied here; the change takes effect when the
// arbitrator's execute comes back.
template <typename Game = SeaBattle>
struct SeaBattleNetworkSender {
    using Update = SeaBattleStateUpdateMessageData;

    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;

    void placeShip(std::int64_t seat, SeaBattleShipType shipType, const SeaBattlePose& pose) const {
        send(Update{Update::placeShip{currentStartTime(), seat, shipType, pose}});
    }
    void removeShip(std::int64_t seat, SeaBattleShipType shipType) const {
        send(Update{Update::removeShip{currentStartTime(), seat, shipType}});
    }
    void setBoardShipsLockState(std::int64_t seat, bool locked) const {
        send(Update{Update::setBoardShipsLockState{currentStartTime(), seat, locked}});
    }
    void attackPosition(std::int64_t attackerSeat, std::int64_t targetSeat, const GridPosition& position) const {
        send(Update{Update::attackPosition{currentStartTime(), attackerSeat, targetSeat, position}});
    }
    // An update made elsewhere (a follow-up the rules asked for).
    void send(Update update) const { networkSender->send(std::move(update)); }
};

} // namespace seabattle
