/*
 * Decides whether an update may change a match, and changes the match when it may. A request is
 * held against the running state first and then passes through the same board rules as an executed
 * update; applying starts directly at those board rules. Nothing is kept between calls: phase,
 * turn and winner are worked out from the boards, so recorded attacks also serve as the turn
 * counter. The running state moves from placing to the intro, then to the fight, where each
 * applied attack opens a ceasefire that landing the missile closes.
 */
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"

#include "platform/foundation/IntegerArithmetic.hpp"

namespace seabattle {

namespace {

using Update = SeaBattleStateUpdateMessageData;
using Refusal = std::optional<std::string>;

std::string seatText(std::int64_t seat) {
    return "seat " + std::to_string(seat);
}

// The board of a seat in range, or a refusal.
const SeaBattleGameBoardNetworked* seatBoard(const SeaBattleGameDataNetworked& data, std::int64_t seat,
                                             Refusal& refusal) {
    // The range test comes first, so boardForSeat is asked only about seats from 0 to seatCount -
    // 1. A null board fills in the refusal, which callers return as it is; otherwise the refusal
    // stays untouched.
    const SeaBattleGameBoardNetworked* board =
        seat >= 0 && seat < data.seatCount ? data.boardForSeat(seat) : nullptr;
    if (!board)
        refusal = seatText(seat) + " is not a seat of this match";
    return board;
}

// Shared by placing and removing a ship. Whether the ship fits is not decided here: applyExecuted
// tests that and answers with a removal instead of a refusal.
Refusal placementRefusal(const SeaBattleGameDataNetworked& data, std::int64_t seat) {
    Refusal refusal;
    const auto* board = seatBoard(data, seat, refusal);
    if (!board)
        return refusal;
    if (board->shipsLocked)
        return "the ships of " + seatText(seat) + " are locked";
    return std::nullopt;
}

Refusal lockRefusal(const SeaBattleGameDataNetworked& data, const Update::setBoardShipsLockState& lock) {
    Refusal refusal;
    const auto* board = seatBoard(data, lock.seat, refusal);
    if (!board)
        return refusal;
    // Tested before the lock flag, so unlocking is refused too once both phases' boundary is
    // crossed: with two seats, seat 0 may unlock while seat 1 is still open, but not after seat 1
    // has locked.
    if (SeaBattleMatchReferee::isPlacementComplete(data))
        return std::string("placing the ships is over");
    if (lock.locked) {
        if (board->shipsLocked)
            return "the ships of " + seatText(lock.seat) + " are locked already";
        if (!board->hasAllShips())
            return seatText(lock.seat) + " has not placed all its ships";
    } else if (!board->shipsLocked) {
        return "the ships of " + seatText(lock.seat) + " are not locked";
    }
    return std::nullopt;
}

Refusal attackRefusal(const SeaBattleGameDataNetworked& data, const Update::attackPosition& attack) {
    Refusal refusal;
    if (!seatBoard(data, attack.attackerSeat, refusal))
        return refusal;
    const auto* target = seatBoard(data, attack.targetSeat, refusal);
    if (!target)
        return refusal;
    if (!SeaBattleMatchReferee::isPlacementComplete(data))
        return std::string("the fight has not begun");
    // Read from the boards, so a further attack is refused as soon as the last ship is sunk, even
    // while the running state still says fighting.
    if (SeaBattleMatchReferee::defeatedSeat(data))
        return std::string("the fight is over");
    const std::int64_t attacker = SeaBattleMatchReferee::seatToAttack(data);
    if (attack.attackerSeat != attacker)
        return "it is the turn of " + seatText(attacker);
    if (attack.targetSeat != SeaBattleMatchReferee::targetOf(data, attacker))
        return seatText(attacker) + " fires at " + seatText(SeaBattleMatchReferee::targetOf(data, attacker));
    if (!target->isInside(attack.position))
        return attack.position.description() + " is off the board";
    // Refusing a repeated cell also protects the turn order, since each recorded attack moves the
    // turn on by one.
    if (target->isAttacked(attack.position))
        return attack.position.description() + " has been attacked before";
    return std::nullopt;
}

Refusal stateRefusal(const SeaBattleGameSerialized& match, SeaBattleGameState expected) {
    const SeaBattleGameState state = match.stateSerialized.state();
    if (state != expected)
        return "the match is " + std::string(caseName(state)) + ", not " + std::string(caseName(expected));
    return std::nullopt;
}

} // namespace

std::optional<std::string> SeaBattleMatchReferee::refusalOfExecution(const SeaBattleGameDataNetworked& data,
                                                                     const Update& update) {
    if (const auto* place = std::get_if<Update::placeShip>(&update.value))
        return placementRefusal(data, place->seat);
    if (const auto* remove = std::get_if<Update::removeShip>(&update.value))
        return placementRefusal(data, remove->seat);
    if (const auto* lock = std::get_if<Update::setBoardShipsLockState>(&update.value))
        return lockRefusal(data, *lock);
    if (const auto* attack = std::get_if<Update::attackPosition>(&update.value))
        return attackRefusal(data, *attack);
    return std::nullopt; // the piece cases change nothing
}

std::optional<std::string> SeaBattleMatchReferee::refusalOfRequest(const SeaBattleGameSerialized& match,
                                                                   const Update& update) {
    if (std::holds_alternative<Update::pickupPiece>(update.value) ||
        std::holds_alternative<Update::dropPiece>(update.value))
        return std::string("pieces are not picked up in a sea battle");
    if (const auto* attack = std::get_if<Update::attackPosition>(&update.value)) {
        if (auto refusal = stateRefusal(match, SeaBattleGameState::fighting))
            return refusal;
        // Used without a null test: this relies on fightingData giving the turn whenever the state
        // is fighting, which was checked just above.
        const auto* turn = match.stateSerialized.fightingData();
        // The ceasefire lasts from applyExecuted until landMissile, so a second attack asked for
        // in between is turned down.
        if (turn->isCeasefire)
            return std::string("a ceasefire is on");
        if (attack->attackerSeat != turn->attackingSeat || attack->targetSeat != turn->targetSeat)
            return seatText(turn->attackingSeat) + " fires at " + seatText(turn->targetSeat) + " now";
    } else if (auto refusal = stateRefusal(match, SeaBattleGameState::placingShips)) {
        // The remaining cases, placing, removing and locking, can be requested only while ships
        // are being placed.
        return refusal;
    }
    // An attack must match both turns: the running one above and the one counted from the boards
    // here.
    return refusalOfExecution(match.gameDataNetworked, update);
}

SeaBattleUpdateOutcome SeaBattleMatchReferee::applyExecuted(SeaBattleGameSerialized& match,
                                                            const Update& update) {
    SeaBattleUpdateOutcome outcome;
    auto& data = match.gameDataNetworked;
    if (auto refusal = refusalOfExecution(data, update)) {
        logGameError("Refused executed update " + update.description() + ": " + *refusal);
        // Moved only after the log line has read the text.
        outcome.refusal = std::move(refusal);
        return outcome;
    }
    if (const auto* place = std::get_if<Update::placeShip>(&update.value)) {
        auto& board = data.board(place->seat);
        if (!board.canPlaceShip(place->shipType, place->pose, place->shipType, true)) {
            // A ship that does not fit leaves the board as it was. The outcome then has neither
            // applied nor a refusal set, so a caller has to look at followUpRequest to notice this
            // case.
            outcome.followUpRequest =
                Update{Update::removeShip{currentStartTime(), place->seat, place->shipType}};
            return outcome;
        }
        // Ships are keyed by type, so placing a type again moves that ship and does not add a
        // second one.
        board.ships[place->shipType] = {place->shipType, place->seat, place->pose};
    } else if (const auto* remove = std::get_if<Update::removeShip>(&update.value)) {
        data.board(remove->seat).ships.erase(remove->shipType);
    } else if (const auto* lock = std::get_if<Update::setBoardShipsLockState>(&update.value)) {
        data.board(lock->seat).shipsLocked = lock->locked;
        outcome.shouldSave =
            lock->locked && match.stateSerialized.state() == SeaBattleGameState::placingShips;
    } else if (const auto* attack = std::get_if<Update::attackPosition>(&update.value)) {
        data.board(attack->targetSeat).attackPoints.push_back(attack->position);
        // The attack is recorded on the board even when there is no running turn to update;
        // firstTurn later counts it from there.
        if (auto* turn = match.stateSerialized.fightingData()) {
            turn->isCeasefire = true;
            // Keeps the running turn in step with seatToAttack: with two seats, after seat 0 fires
            // the first missile at seat 1, both name seat 1 as attacker and seat 0 as target.
            turn->attackingSeat = attack->targetSeat;
            turn->targetSeat = targetOf(data, attack->targetSeat);
        }
        outcome.shouldSave = true;
    } else {
        return outcome; // pieces: nothing to apply
    }
    outcome.applied = true;
    return outcome;
}

bool SeaBattleMatchReferee::isPlacementComplete(const SeaBattleGameDataNetworked& data) {
    // Without this test a match with no boards would pass the loop and count as fully placed.
    if (data.boards.empty())
        return false;
    for (const auto& board : data.boards) {
        if (!board.shipsLocked || !board.hasAllShips())
            return false;
    }
    return true;
}

std::optional<std::int64_t> SeaBattleMatchReferee::defeatedSeat(const SeaBattleGameDataNetworked& data) {
    for (const auto& board : data.boards) {
        if (board.areAllShipsSunk())
            return board.seat;
    }
    return std::nullopt;
}

std::optional<std::int64_t> SeaBattleMatchReferee::winningSeat(const SeaBattleGameDataNetworked& data) {
    const auto defeated = defeatedSeat(data);
    if (!defeated || data.seatCount <= 0)
        return std::nullopt;
    // Undoes targetOf: with two seats, defeated seat 0 gives -1, which wraps to seat 1, the seat
    // that fires at it.
    return platform::positiveModulo(*defeated - 1, data.seatCount);
}

std::int64_t SeaBattleMatchReferee::seatToAttack(const SeaBattleGameDataNetworked& data) {
    if (data.seatCount <= 0)
        return 0;
    // Sums the missiles each board has received. Taking remainders before adding keeps the sum
    // small without changing the result: with two seats and 3 and 2 attacks, 1 + 0 gives seat 1,
    // the same as 5 mod 2.
    std::int64_t fired = 0;
    for (const auto& board : data.boards)
        fired +=
            static_cast<std::int64_t>(board.attackPoints.size() % static_cast<std::size_t>(data.seatCount));
    return platform::positiveModulo(fired, data.seatCount);
}

std::int64_t SeaBattleMatchReferee::targetOf(const SeaBattleGameDataNetworked& data,
                                             std::int64_t attackingSeat) {
    // The last seat wraps to the first: of three seats, seat 2 fires at seat 0. The guard avoids a
    // remainder by zero.
    return data.seatCount <= 0 ? 0 : platform::positiveModulo(attackingSeat + 1, data.seatCount);
}

bool SeaBattleMatchReferee::finishPlacing(SeaBattleGameSerialized& match) {
    // A second call answers false, because the state has already left placingShips.
    if (match.stateSerialized.state() != SeaBattleGameState::placingShips ||
        !isPlacementComplete(match.gameDataNetworked))
        return false;
    match.stateSerialized.value = SeaBattleGameStateSerialized::fightIntro{};
    return true;
}

SeaBattleFightingDataNetworked SeaBattleMatchReferee::firstTurn(const SeaBattleGameDataNetworked& data) {
    SeaBattleFightingDataNetworked turn;
    turn.attackingSeat = seatToAttack(data);
    turn.targetSeat = targetOf(data, turn.attackingSeat);
    turn.isCeasefire = false; // the first turn begins at once
    return turn;
}

bool SeaBattleMatchReferee::beginFight(SeaBattleGameSerialized& match) {
    if (match.stateSerialized.state() != SeaBattleGameState::fightIntro)
        return false;
    match.stateSerialized.value = SeaBattleGameStateSerialized::fighting{firstTurn(match.gameDataNetworked)};
    return true;
}

bool SeaBattleMatchReferee::landMissile(SeaBattleGameSerialized& match) {
    auto* turn = match.stateSerialized.fightingData();
    if (!turn || !turn->isCeasefire)
        return false;
    if (defeatedSeat(match.gameDataNetworked)) {
        // This replaces the state that turn points into, so turn must not be used after it.
        match.stateSerialized.value = SeaBattleGameStateSerialized::gameOver{};
        return true;
    }
    // Only the flag changes, as applyExecuted has already passed the turn to the attacked seat.
    turn->isCeasefire = false;
    return true;
}

} // namespace seabattle
