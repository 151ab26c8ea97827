#pragma once

#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include "platform/foundation/Overloaded.hpp"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace seabattle {

struct SeaBattle;

// What the receiver needs of the game instance: its live snapshot, a restore, a seating
// change, and one handler per update kind (each brings the boards and the scene in line).
template <typename I, typename Slots>
concept SeaBattleUpdateHandler = requires(I& instance, const I& constInstance,
                                          const SeaBattleGameSerialized& snapshot, const Slots& slots,
                                          std::int64_t seat, SeaBattleShipType type,
                                          SeaBattleOrientation orientation, GridPosition position,
                                          bool locked) {
    { constInstance.serializedState() } -> std::convertible_to<SeaBattleGameSerialized>;
    instance.applySerializedState(snapshot);
    instance.playerSlotsChanged(slots);
    instance.didReceivePlaceShip(seat, type, orientation, position);
    instance.didReceiveRemoveShip(seat, type);
    instance.didReceiveShipsLockState(seat, locked);
    instance.didReceiveAttackPosition(seat, seat, position);
};

// Hands each executed update to the game instance. Executes come from the arbitrator, which
// checked them; each device still checks them against its own boards, which equal everyone's,
// so a faulty or hostile arbitrator cannot make the game apply what no rule allows: such an
// update is logged and dropped on every device alike. A restore from a snapshot that does not
// fit a match is refused the same way.
template <typename Instance, typename Slots, typename GameType = SeaBattle> class SeaBattleNetworkReceiver {
public:
    using Game = GameType;
    using Update = SeaBattleStateUpdateMessageData;

    explicit SeaBattleNetworkReceiver(std::shared_ptr<Instance> game) : game(std::move(game)) {}

    void receiveStateUpdate(const Update& update) {
        const SeaBattleGameSerialized snapshot = game->serializedState();
        if (auto refusal = SeaBattleMatchReferee::refusalOfExecution(snapshot.gameDataNetworked, update)) {
            logGameError("Refused executed update " + update.description() + ": " + *refusal);
            return;
        }
        std::visit(platform::overloaded{[&](const Update::placeShip& change) {
                                            game->didReceivePlaceShip(change.seat, change.shipType,
                                                                      change.pose.orientation,
                                                                      change.pose.position);
                                        },
                                        [&](const Update::removeShip& change) {
                                            game->didReceiveRemoveShip(change.seat, change.shipType);
                                        },
                                        [&](const Update::setBoardShipsLockState& change) {
                                            game->didReceiveShipsLockState(change.seat, change.locked);
                                        },
                                        [&](const Update::attackPosition& change) {
                                            game->didReceiveAttackPosition(
                                                change.attackerSeat, change.targetSeat, change.position);
                                        },
                                        // Carried pieces move nothing on the boards.
                                        [](const auto&) {
                                        }},
                   update.value);
    }

    // Why the arbitrator may not carry out the request in the match as it stands (the running
    // state, the ceasefire, whose turn it is, and every board rule), or nothing.
    std::optional<std::string> refusalOfRequest(const Update& update) const {
        return SeaBattleMatchReferee::refusalOfRequest(game->serializedState(), update);
    }

    // The running match as one message, holding its own copy of the snapshot.
    SeaBattleCreateSessionMessageData currentCreationData() const { return {game->serializedState()}; }

    void playerSlotsChanged(const Slots& slots) { game->playerSlotsChanged(slots); }

    // Replaces the whole match with the message's, unless its snapshot is no match of ours.
    void restart(const SeaBattleCreateSessionMessageData& creationData, const Slots&) {
        if (auto problem = creationData.currentState.inconsistency()) {
            logGameError("Refused restart from a snapshot that is no match: " + *problem);
            return;
        }
        game->applySerializedState(creationData.currentState);
    }

    const std::shared_ptr<Instance> game;
};

} // namespace seabattle
