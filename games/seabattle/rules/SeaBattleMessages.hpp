#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"
#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/json/Codable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace seabattle {

// One change of a match, asked of the arbitrator and executed on every device. `startTime` is
// the sender's clock (seconds since 2001-01-01 UTC); nobody reads it.
struct SeaBattleStateUpdateMessageData {
    // The case structs are aggregates without defaults, always built in full.
    // Part of the format; never sent, and ignored when received.
    struct pickupPiece {
        double startTime;
        friend bool operator==(const pickupPiece&, const pickupPiece&) = default;
    };
    struct dropPiece {
        double startTime;
        friend bool operator==(const dropPiece&, const dropPiece&) = default;
    };
    struct placeShip {
        double startTime;
        std::int64_t seat;
        SeaBattleShipType shipType;
        SeaBattlePose pose;
        friend bool operator==(const placeShip&, const placeShip&) = default;
    };
    struct removeShip {
        double startTime;
        std::int64_t seat;
        SeaBattleShipType shipType;
        friend bool operator==(const removeShip&, const removeShip&) = default;
    };
    struct setBoardShipsLockState {
        double startTime;
        std::int64_t seat;
        bool locked;
        friend bool operator==(const setBoardShipsLockState&, const setBoardShipsLockState&) = default;
    };
    struct attackPosition {
        double startTime;
        std::int64_t attackerSeat;
        std::int64_t targetSeat;
        GridPosition position;
        friend bool operator==(const attackPosition&, const attackPosition&) = default;
    };
    std::variant<pickupPiece, dropPiece, placeShip, removeShip, setBoardShipsLockState, attackPosition> value;

    // The seat the update acts for (the arbitrator checks that its sender holds it); nothing
    // for the two piece cases.
    std::optional<std::int64_t> actingSeat() const;

    // A short text for log lines: the case and its seats, ship and cell.
    std::string description() const;

    friend bool operator==(const SeaBattleStateUpdateMessageData&,
                           const SeaBattleStateUpdateMessageData&) = default;
};

// The current time as messages stamp it.
double currentStartTime();

HOST_CODABLE(SeaBattleStateUpdateMessageData::pickupPiece, startTime)
HOST_CODABLE(SeaBattleStateUpdateMessageData::dropPiece, startTime)
HOST_CODABLE(SeaBattleStateUpdateMessageData::placeShip, startTime, seat, shipType, pose)
HOST_CODABLE(SeaBattleStateUpdateMessageData::removeShip, startTime, seat, shipType)
HOST_CODABLE(SeaBattleStateUpdateMessageData::setBoardShipsLockState, startTime, seat, locked)
HOST_CODABLE(SeaBattleStateUpdateMessageData::attackPosition, startTime, attackerSeat, targetSeat, position)
HOST_CODABLE_VARIANT(SeaBattleStateUpdateMessageData, value, pickupPiece, dropPiece, placeShip, removeShip,
                     setBoardShipsLockState, attackPosition)

// A whole match as one message: new, restarted, joined or resumed. A value: it holds its own
// copy of the snapshot, so whoever reads it (the bot on a worker thread) never shares the
// running match's objects.
struct SeaBattleCreateSessionMessageData {
    SeaBattleGameSerialized currentState;

    friend bool operator==(const SeaBattleCreateSessionMessageData&,
                           const SeaBattleCreateSessionMessageData&) = default;
};

HOST_CODABLE(SeaBattleCreateSessionMessageData, currentState)

} // namespace seabattle
