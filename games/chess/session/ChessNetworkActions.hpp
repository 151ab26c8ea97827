#pragma once

#include "games/chess/rules/ChessMessages.hpp"

#include <cstdint>
#include <memory>

namespace chess {

// The controller's link to the match's network instance, held weakly, so that the controller
// never keeps the instance alive. Every action leaves as a request and is applied only when the
// arbitrator's execution comes back; once the instance is gone nothing is sent.
class ChessNetworkActions {
public:
    // What the relay needs of the network instance.
    class Network {
    public:
        virtual ~Network() = default;
        virtual void sendHumanMove(const HumanMove& move) = 0;
        virtual void sendPawnPromotion(ChessPieceType type) = 0;
        virtual void sendSnapPieceBack(std::int64_t pieceId) = 0;
        virtual ChessCreateSessionMessageData currentCreationData() const = 0;
    };

    // Empty until the network instance's set-up points it at the instance.
    std::weak_ptr<Network> chessNetwork;

    void tryPawnPromotionNetwork(const PawnPromotion& pawnPromotion) const;
    void snapPieceNetwork(std::int64_t pieceId) const;
    void tryMakeMoveHumanNetwork(const HumanMove& humanMove) const;
    // The running match as creation data; the instance being gone is a broken invariant.
    ChessCreateSessionMessageData currentCreationData() const;
};

} // namespace chess
