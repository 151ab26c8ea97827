/*
 * Sits between the session and the table's receiver and keeps the pending record in step with what
 * arrives. Requests are judged against the state expected after the pending updates, executes
 * against the real one.
 */
#include "games/yacht/session/YachtNetworkReciever.hpp"

#include "games/yacht/rules/YachtUpdateCheck.hpp"

namespace yacht {

void YachtNetworkReciever::receiveStateUpdate(const YachtStateUpdateMessageData& update) {
    // Noted before the receiver's check, so an update it then refuses has still been recorded as
    // landed.
    pending_.landed(update);
    receiver_.receiveStateUpdate(update);
}

void YachtNetworkReciever::playerSlotsChanged(const platform::GamePlayerSlots<Yacht>& slots) {
    // The slots go in first, because the receiver asks the table which seats are local or bots.
    instance->playerSlotsChanged(slots);
    receiver_.playerSlotsChanged();
}

void YachtNetworkReciever::restart(const YachtCreateSessionMessageData& data,
                                   const platform::GamePlayerSlots<Yacht>& slots) {
    instance->playerSlotsChanged(slots);
    // Updates pending from the old match must not count towards the expected state of the new one.
    pending_.clear();
    receiver_.restart(data);
}

std::optional<std::string>
YachtNetworkReciever::refusalOfRequest(const YachtStateUpdateMessageData& update) const {
    auto& game = *instance->game();
    const YachtGameState expected = pending_.expected(game.engine().realState);
    // The dice phase is the table's present one, but the bot question concerns the expected
    // player: if a pending mark passes the turn from seat 0 to seat 1, seat 1 is looked up.
    const YachtTableContext context{game.currentDicePhase() == DicePhase::idle,
                                    game.isAiSlot(expected.currentPlayer)};
    auto refusal = YachtUpdateCheck::refusal(expected, update, context);
    // Though const, a call that finds no refusal changes pending_, so ask once per request.
    if (!refusal)
        pending_.carriedOut(update);
    return refusal;
}

} // namespace yacht
