/*
 * Turns one snapshot of a match into at most one update for a seat. The snapshot must first pass
 * its own consistency check; then its state picks the branch, where SeaBattleBotLogic supplies a
 * ship's pose or a cell to attack. Nothing is applied here, so an update's effect is seen only
 * when a later snapshot contains it.
 */
#include "games/seabattle/rules/SeaBattleBotCalculator.hpp"

#include "games/seabattle/rules/SeaBattleBotLogic.hpp"
#include "games/seabattle/rules/SeaBattleLog.hpp"

namespace seabattle {

namespace {

using Update = SeaBattleStateUpdateMessageData;

std::string label(std::int64_t seat, const platform::EmberwickAIConfiguration& level) {
    return std::to_string(seat) + " (" + level.identifier() + ")";
}

} // namespace

SeaBattleBotCalculator::Move
SeaBattleBotCalculator::decide(std::int64_t seat, const SeaBattleCreateSessionMessageData& creationData,
                               const platform::EmberwickAIConfiguration& aiConfiguration,
                               SeaBattleBotRandom& random) {
    const SeaBattleGameSerialized& match = creationData.currentState;
    const std::string bot = label(seat, aiConfiguration);
    if (auto problem = match.inconsistency()) {
        logGameError("Sea Battle bot " + bot + " passes on a snapshot that is no match: " + *problem);
        return Move::pass();
    }
    const auto& data = match.gameDataNetworked;
    switch (match.stateSerialized.state()) {
    case SeaBattleGameState::placingShips: {
        const auto* board = data.boardForSeat(seat);
        if (!board) {
            logGameError("Sea Battle bot " + bot + " has no board");
            return Move::pass();
        }
        // One ship per call: a board that lacks three ships needs three placements, each seen in a
        // new snapshot, before the lock below is reached.
        if (!board->hasAllShips()) {
            const auto ship = SeaBattleBotLogic::tryGetNextShipPlacement(seat, *board, random);
            if (!ship)
                return Move::pass();
            logGameMessage("bot " + bot + " places ship " + std::string(caseName(ship->shipType)) + " at " +
                           ship->pose.debugDescription());
            return Move::execute({Update::placeShip{currentStartTime(), seat, ship->shipType, ship->pose}});
        }
        // Reached only with a complete fleet. A board already locked falls through to a pass, so
        // the lock is not requested again.
        if (!board->shipsLocked)
            return Move::execute({Update::setBoardShipsLockState{currentStartTime(), seat, true}});
        return Move::pass();
    }
    case SeaBattleGameState::fighting: {
        const auto* turn = match.stateSerialized.fightingData();
        if (turn->isCeasefire || turn->attackingSeat != seat)
            return Move::pass();
        // The attack is worked out on the target seat's board, not on the bot's own.
        const auto* target = data.boardForSeat(turn->targetSeat);
        if (!target)
            return Move::pass();
        const auto cell = SeaBattleBotLogic::computeAttack(seat, aiConfiguration, *target, random);
        if (!cell)
            return Move::pass();
        return Move::execute({Update::attackPosition{currentStartTime(), seat, turn->targetSeat, *cell}});
    }
    default:
        return Move::pass();
    }
}

SeaBattleBotCalculator::Move
SeaBattleBotCalculator::decide(std::int64_t seat, const SeaBattleCreateSessionMessageData& creationData,
                               const platform::EmberwickAIConfiguration& aiConfiguration) const {
    // A fresh generator for each call keeps this overload free of state shared between decisions.
    SeaBattleBotRandom random = SeaBattleBotRandom::system();
    return decide(seat, creationData, aiConfiguration, random);
}

} // namespace seabattle
