/*
 * Applies state updates and restarts from the network to the controller, asking first whether an
 * update is to be refused.
 */
#include "games/hearts/session/HeartsNetworkReceiver.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

namespace hearts {

void HeartsNetworkReceiver::receiveStateUpdate(const HeartsStateUpdateMessageData& update) {
    if (auto refusal = game->refusalOf(update)) {
        platform::logGameMessage(refusedUpdatePrefix + game->refusalLine(update, *refusal),
                                 platform::SessionType::hearts);
        return;
    }
    using Update = HeartsStateUpdateMessageData;
    // Reached only by updates that were not refused, as the branches apply their change without
    // another test here. An alternative with no branch would not compile.
    std::visit(
        platform::overloaded{
            [this](const Update::move& change) { game->performNetworkedMove(change.cards, change.toPile); },
            [this](const Update::drop& change) { game->performNetworkedDrop(change.cards, change.onPile); },
            [this](const Update::pickup& change) { game->performNetworkedPickup(change.cards); },
            [this](const Update::cancelPickup& change) {
                game->performNetworkedCancelPickup(change.cards);
            }},
        update.value);
}

std::optional<std::string>
HeartsNetworkReceiver::refusalOfRestart(const HeartsCreateSessionMessageData& data) const {
    const auto* running = std::get_if<HeartsCreateSessionMessageData::runningGame>(&data.value);
    std::string refusal;
    // Only a running game carries a state to test; a new game gets nullopt. The rebuilt referee is
    // thrown away, as just the refusal text matters.
    if (running && !HeartsMatchReferee::fromState(running->state, &refusal)) {
        return refusal;
    }
    return std::nullopt;
}

void HeartsNetworkReceiver::restart(const HeartsCreateSessionMessageData& data,
                                    const platform::GamePlayerSlots<Hearts>& slots) {
    // The controller gets the seats first, so the start finds the new ones.
    game->playerSlotsChanged(slots);
    game->start(data);
}

} // namespace hearts
