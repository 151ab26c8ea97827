/*
 * Applies executed updates to the running game and vets the record a restart would resume from, so
 * an illegal update or record is turned away before it touches the match.
 */
#include "games/checkers/session/CheckersNetworkReceiver.hpp"

#include "platform/foundation/Logging.hpp"

namespace checkers {

void CheckersNetworkReceiver::receiveStateUpdate(const CheckersStateUpdateMessageData& update) {
    // The check comes first because the perform calls below run with no test of their own here; a
    // refused update leaves the game untouched.
    if (auto refusal = game->refusalOf(update)) {
        platform::logGameMessage("refused an executed update: " + *refusal, platform::SessionType::checkers);
        return;
    }
    // With two kinds of update, whatever is not a move must be a forfeit; std::get would throw on
    // a third kind.
    if (const auto* move = std::get_if<CheckersStateUpdateMessageData::move>(&update.value))
        game->performNetworkedMove(move->fromX, move->fromY, move->toX, move->toY);
    else
        game->performNetworkedForfeit(
            std::get<CheckersStateUpdateMessageData::forfeit>(update.value).colorWhoForfeited);
}

std::optional<std::string>
CheckersNetworkReceiver::refusalOfRestart(const CheckersCreateSessionMessageData& data) const {
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&data.value);
    if (!running)
        return std::nullopt;
    // Only the text matters here: the rebuilt state is dropped, and even an empty text still
    // counts as a refusal, since the optional then holds a value.
    std::string refusal;
    if (!CheckersGameState::fromStateData(game->configuration(), running->state, &refusal))
        return refusal;
    return std::nullopt;
}

} // namespace checkers
