#include "games/hearts/session/HeartsNetworkReceiver.hpp"

#include "platform/foundation/Logging.hpp"

namespace hearts {

void HeartsNetworkReceiver::receiveStateUpdate(const HeartsStateUpdateMessageData& update) {
    if (auto refusal = game->refusalOf(update)) {
        platform::logGameMessage("[HEARTS] - refused an executed update: " + *refusal, platform::SessionType::hearts);
        return;
    }
    std::visit(
        [this](const auto& change) {
            using Case = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<Case, HeartsStateUpdateMessageData::move>) {
                game->performNetworkedMove(change.cards, change.toPile);
            } else if constexpr (std::is_same_v<Case, HeartsStateUpdateMessageData::drop>) {
                game->performNetworkedDrop(change.cards, change.onPile);
            } else if constexpr (std::is_same_v<Case, HeartsStateUpdateMessageData::pickup>) {
                game->performNetworkedPickup(change.cards);
            } else {
                game->performNetworkedCancelPickup(change.cards);
            }
        },
        update.value);
}

std::optional<std::string> HeartsNetworkReceiver::refusalOfRestart(const HeartsCreateSessionMessageData& data) const {
    const auto* running = std::get_if<HeartsCreateSessionMessageData::runningGame>(&data.value);
    std::string refusal;
    if (running && !HeartsTableReferee::fromState(running->state, &refusal)) {
        return refusal;
    }
    return std::nullopt;
}

void HeartsNetworkReceiver::restart(const HeartsCreateSessionMessageData& data,
                                    const platform::GamePlayerSlots<Hearts>& slots) {
    game->playerSlotsChanged(slots);
    game->start(data);
}

} // namespace hearts
