/*
 * Passes the controller's actions on to the network instance, locking the weak pointer afresh for
 * each call. The sending actions share one helper that logs and drops the action when the instance
 * is gone; reading the creation data has no value to fall back on, so there it is fatal.
 */
#include "games/chess/session/ChessNetworkActions.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

namespace chess {

namespace {

constexpr const char* networkGone = "ChessNetwork has already been deallocated.";

template <typename Send>
void sendThrough(const std::weak_ptr<ChessNetworkActions::Network>& weak, Send send) {
    auto network = weak.lock();
    if (!network) {
        platform::logMessage(networkGone, platform::LogCategory::spam);
        return;
    }
    // The locked pointer lives until `send` returns, so the instance cannot be destroyed in the
    // middle of the call.
    send(*network);
}

} // namespace

void ChessNetworkActions::tryPawnPromotionNetwork(const PawnPromotion& pawnPromotion) const {
    sendThrough(chessNetwork, [&](Network& network) { network.sendPawnPromotion(pawnPromotion.pieceType); });
}

void ChessNetworkActions::snapPieceNetwork(std::int64_t pieceId) const {
    sendThrough(chessNetwork, [&](Network& network) { network.sendSnapPieceBack(pieceId); });
}

void ChessNetworkActions::tryMakeMoveHumanNetwork(const HumanMove& humanMove) const {
    sendThrough(chessNetwork, [&](Network& network) { network.sendHumanMove(humanMove); });
}

ChessCreateSessionMessageData ChessNetworkActions::currentCreationData() const {
    auto network = chessNetwork.lock();
    if (!network)
        platform::fatalError(networkGone);
    return network->currentCreationData();
}

} // namespace chess
