#include "fuzz/game_messages/Receivers.hpp"

#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"

namespace fuzz::messages {

using namespace seabattle;

namespace {

// What a device does on its own between updates: placing ends once every board is locked, the
// fight begins, a landed missile ends the ceasefire or the match.
void settle(SeaBattleGameSerialized& match) {
    (void)SeaBattleMatchReferee::finishPlacing(match);
    (void)SeaBattleMatchReferee::beginFight(match);
    (void)SeaBattleMatchReferee::landMissile(match);
    (void)SeaBattleMatchReferee::defeatedSeat(match.gameDataNetworked);
    (void)SeaBattleMatchReferee::winningSeat(match.gameDataNetworked);
}

} // namespace

void seaBattleCreation(std::string_view json) {
    decodeThen<SeaBattleCreateSessionMessageData>(json, [](const SeaBattleCreateSessionMessageData& message) {
        if (message.currentState.inconsistency())
            return;
        auto match = message.currentState;
        (void)SeaBattleMatchReferee::isPlacementComplete(match.gameDataNetworked);
        (void)SeaBattleMatchReferee::seatToAttack(match.gameDataNetworked);
        settle(match);
    });
}

// Updates arrive at a new two-seat match while ships are placed: the arbitrator judges each as a
// request, every device applies it as an execution (checked again against its boards, whatever
// the arbitrator said), with the removal it answers a placement that does not fit.
void seaBattleUpdates(std::string_view input) {
    SeaBattleGameSerialized match;
    match.gameDataNetworked = SeaBattleGameDataNetworked::make(2, 10, 10, host::UUID{});
    match.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
    forEachUpdate<SeaBattleStateUpdateMessageData>(input, [&](const SeaBattleStateUpdateMessageData& update) {
        (void)SeaBattleMatchReferee::refusalOfRequest(match, update);
        const auto outcome = SeaBattleMatchReferee::applyExecuted(match, update);
        if (outcome.followUpRequest)
            (void)SeaBattleMatchReferee::applyExecuted(match, *outcome.followUpRequest);
        settle(match);
    });
}

} // namespace fuzz::messages
