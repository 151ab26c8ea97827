#pragma once

#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace seabattle {

// What applying an executed update did.
struct SeaBattleUpdateOutcome {
    bool applied = false;
    // Why nothing was applied (also logged).
    std::optional<std::string> refusal;
    // A request this device sends in answer: an executed placement that does not fit the board
    // is taken off again.
    std::optional<SeaBattleStateUpdateMessageData> followUpRequest;
    // The match is to be saved now; the change is already recorded, so the save holds it.
    bool shouldSave = false;
};

// The rules of a match over its snapshot. Two checks:
// - a request, on the arbitrator, against the whole current state (the running state, the
//   ceasefire and whose turn it is);
// - an executed update, on every device, against the replicated boards alone. Those are equal
//   everywhere, whereas the running state follows each device's own animations, so this check
//   gives every device the same answer and no device leaves the others behind.
// The phase and the turn are read from the boards: placing while a board is unlocked, fighting
// once every board is locked with a full fleet until one fleet is destroyed; seat k mod n fires
// the k-th missile, at the next seat (the turn passes to the attacked seat, hit or miss).
class SeaBattleMatchReferee {
public:
    using Update = SeaBattleStateUpdateMessageData;

    static std::optional<std::string> refusalOfRequest(const SeaBattleGameSerialized& match,
                                                       const Update& update);
    static std::optional<std::string> refusalOfExecution(const SeaBattleGameDataNetworked& data,
                                                         const Update& update);

    // Applies an executed update to the boards (and the fighting turn), after checking it; a
    // refused one changes nothing and is logged. A placement that does not fit is answered
    // with a removal. An attack is recorded, the ceasefire starts and the turn passes to the
    // attacked seat; only then is the match to be saved, so the save holds the attack.
    static SeaBattleUpdateOutcome applyExecuted(SeaBattleGameSerialized& match, const Update& update);

    // Every board is locked with a full fleet: placing is over.
    static bool isPlacementComplete(const SeaBattleGameDataNetworked& data);
    // The seat whose fleet has been destroyed first in board order, if any.
    static std::optional<std::int64_t> defeatedSeat(const SeaBattleGameDataNetworked& data);
    // The seat that destroyed a fleet (the one firing at the defeated seat), if any.
    static std::optional<std::int64_t> winningSeat(const SeaBattleGameDataNetworked& data);
    // The seat whose turn it is in the fight, from the number of missiles fired so far.
    static std::int64_t seatToAttack(const SeaBattleGameDataNetworked& data);
    static std::int64_t targetOf(const SeaBattleGameDataNetworked& data, std::int64_t attackingSeat);

    // The steps the states take on their own once their animations end, without a scene:
    // placing ends when every board is locked; the fight begins with seat 0's turn; a landed
    // missile ends the ceasefire or, when a fleet is gone, the match. Each answers whether it
    // changed the state.
    static bool finishPlacing(SeaBattleGameSerialized& match);
    static bool beginFight(SeaBattleGameSerialized& match);
    // The fight's first turn, from the attacks so far (none in a new fight), without ceasefire.
    static SeaBattleFightingDataNetworked firstTurn(const SeaBattleGameDataNetworked& data);
    static bool landMissile(SeaBattleGameSerialized& match);
};

} // namespace seabattle
