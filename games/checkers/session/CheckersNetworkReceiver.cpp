#include "games/checkers/session/CheckersNetworkReceiver.hpp"

#include "platform/foundation/Logging.hpp"

namespace checkers {

void CheckersNetworkReceiver::receiveStateUpdate(const CheckersStateUpdateMessageData& update) {
    if (auto refusal = game->refusalOf(update)) {
        platform::logGameMessage("refused an executed update: " + *refusal, platform::SessionType::checkers);
        return;
    }
    if (const auto* move = std::get_if<CheckersStateUpdateMessageData::move>(&update.value))
        game->performNetworkedMove(move->fromX, move->fromY, move->toX, move->toY);
    else
        game->performNetworkedForfeit(std::get<CheckersStateUpdateMessageData::forfeit>(update.value).colorWhoForfeited);
}

} // namespace checkers
