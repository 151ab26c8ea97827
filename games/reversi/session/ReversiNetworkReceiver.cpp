/*
 * Passes what the network delivers on to the game instance: match data starts a match, and an
 * executed update is applied as a placement or a pass only after `refusalOf` has raised nothing.
 */
#include "games/reversi/session/ReversiNetworkReceiver.hpp"

#include "platform/foundation/Logging.hpp"

namespace reversi {

void ReversiNetworkReceiver::restart(const ReversiGameCreationData& data,
                                     const platform::GamePlayerSlots<Reversi>&) {
    game->startMatch(data);
}

void ReversiNetworkReceiver::receiveStateUpdate(const ReversiStateUpdateMessageData& update) {
    if (auto refusal = game->refusalOf(update)) {
        platform::logGameMessage("[REVERSI] - refused an executed update: " + *refusal,
                                 platform::SessionType::reversi);
        return;
    }
    // The casts to int must stay after the refusal check, which sees the full 64-bit seat and
    // tile.
    if (const auto* place = std::get_if<ReversiStateUpdateMessageData::placeDisk>(&update.value)) {
        game->didRecievePlaceDisk(static_cast<int>(place->seat), static_cast<int>(place->tileIndex));
    } else {
        game->didPass(static_cast<int>(std::get<ReversiStateUpdateMessageData::pass>(update.value).seat));
    }
}

} // namespace reversi
