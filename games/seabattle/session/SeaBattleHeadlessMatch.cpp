/*
 * Supplies the sea battle's own steps to the shared headless runner: how progress is counted, when
 * a device is busy, how its player moves and which illegal messages it can send. Moves go through
 * the listener calls the table uses, so the instance decides on them as it would for a player's
 * hand. The specialisations must stand before the explicit instantiation of play at the end, as
 * the language demands.
 */
#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "games/seabattle/rules/SeaBattleBotLogic.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <climits>

template <> int seabattle::SeaBattleHeadlessGame::moves(const Device& device) {
    int fired = 0;
    // Sums the attack points of every board: 3 on one and 2 on the other give 5.
    for (const auto& board : device.instance->serializedState().gameDataNetworked.boards)
        fired += static_cast<int>(board.attackPoints.size());
    return fired;
}

template <> bool seabattle::SeaBattleHeadlessGame::isBusy(const Device& device) {
    // A finished match still counts as busy while a missile is in the air.
    return device.instance->isPlaying() || device.instance->isMissileFlying();
}

template <> auto seabattle::SeaBattleHeadlessGame::record(const Device& device) -> Record {
    return device.instance->serializedState();
}

template <> bool seabattle::SeaBattleHeadlessGame::canAct(const Device& device) {
    return device.instance->mayMoveShips() || device.table->attackEnabled;
}

template <> void seabattle::SeaBattleHeadlessGame::act(Device& device, std::mt19937_64& random) {
    using namespace seabattle;
    auto& instance = *device.instance;
    // This branch always returns, so the placing steps below run only while the attacked grid
    // takes no presses.
    if (device.table->attackEnabled) {
        std::vector<GridPosition> free;
        for (std::int64_t y = 0; y < 10; ++y)
            for (std::int64_t x = 0; x < 10; ++x)
                if (instance.mayAttack({x, y}))
                    free.push_back({x, y});
        if (!free.empty())
            instance.attackPressed(platform::pickAtRandom(free, random));
        return;
    }
    const auto seat = instance.localSeat();
    if (!seat)
        return;
    const auto& board = instance.serializedState().gameDataNetworked.board(*seat);
    // A complete fleet is confirmed at once; shuffling or dropping a ship is tried only while one
    // is missing.
    if (board.hasAllShips()) {
        instance.confirmPlacementPressed();
        return;
    }
    if (random() % 4 == 0) {
        instance.randomPlacementPressed();
        return;
    }
    // One ship dropped by hand onto a place it fits.
    const auto type = SeaBattleBotLogic::nextShipToPlace(board);
    // Without a type the list stays empty, so the dereference below is reached only when there is
    // one.
    const auto poses = type ? SeaBattleBotLogic::legalPoses(*type, board) : std::vector<SeaBattlePose>{};
    if (!poses.empty())
        instance.shipDropped(*type, platform::pickAtRandom(poses, random));
}

// An execute while not arbitrating, a placement for a seat the device does not hold, an attack
// off the board or out of turn, a lock of a fleet that is not complete.
template <>
auto seabattle::SeaBattleHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> own,
                                               std::mt19937_64& random) -> Forgery {
    using namespace seabattle;
    using Update = SeaBattleStateUpdateMessageData;
    const auto& match = device.instance->serializedState();
    // With no seat this is -1 and `other` becomes 0; seats 0 and 1 give 1 and 0.
    const std::int64_t ownSeat = own.value_or(-1);
    const std::int64_t other = ownSeat == 0 ? 1 : 0;
    const double now = currentStartTime();
    switch (random() % 5) {
    case 0:
        return asExecute(Update{Update::attackPosition{now, 0, 1, {0, 0}}});
    case 1:
        return asRequest(Update{Update::placeShip{
            now, other, SeaBattleShipType::destroyer, {{5, 5}, SeaBattleOrientation::westEast}}});
    case 2: {
        // Cells outside 0 to 9: one step past the edge, below zero, and at both ends of the
        // integer range.
        const GridPosition offBoard[] = {{10, 0}, {-1, 3}, {INT64_MAX, 2}, {4, INT64_MIN}};
        const std::int64_t attacker = ownSeat < 0 ? 0 : ownSeat;
        return asRequest(Update{Update::attackPosition{now, attacker, 1 - attacker, offBoard[random() % 4]}});
    }
    case 3: {
        // Out of turn: the seat that is not to fire, or any seat before the fight.
        const auto* turn = match.stateSerialized.fightingData();
        // The target seat is the one being fired at, so it may not fire: with target 1 the request
        // is an attack by 1 on 0.
        const std::int64_t waiting = turn ? turn->targetSeat : (ownSeat < 0 ? 0 : ownSeat);
        return asRequest(Update{Update::attackPosition{now, waiting, 1 - waiting, {9, 9}}});
    }
    default: {
        const std::int64_t seat = ownSeat < 0 ? 0 : ownSeat;
        const auto* board = match.gameDataNetworked.boardForSeat(seat);
        if (ownSeat >= 0 && board && board->hasAllShips() && !board->shipsLocked)
            return std::nullopt; // a lock would be legal now
        return asRequest(Update{Update::setBoardShipsLockState{now, seat, true}});
    }
    }
}

template auto seabattle::SeaBattleHeadlessGame::play(const Options& options) -> Report;
