#pragma once

#include "games/chess/rules/ChessMessages.hpp"

#include "platform/contract/RequestSender.hpp"

#include <cstdint>
#include <memory>

namespace chess {

struct Chess;

// How this device's actions leave for the network: as requests, which take effect only when
// the arbitrator's execution comes back. Nothing is applied here.
template <typename Game = Chess>
struct ChessNetworkSender : platform::RequestSender<Game, ChessStateUpdateMessageData> {
    void sendHumanMove(const HumanMove& move) const {
        this->send({ChessStateUpdateType{ChessStateUpdateType::humanMove{move, std::nullopt}}});
    }
    void sendPawnPromotion(ChessPieceType type) const {
        this->send(
            {ChessStateUpdateType{ChessStateUpdateType::pawnPromotion{PawnPromotion{type}, std::nullopt}}});
    }
    void sendSnapPieceBack(std::int64_t pieceId) const {
        this->send({ChessStateUpdateType{
            ChessStateUpdateType::snapPieceBack{SnapPieceBack{pieceId}, std::nullopt}}});
    }
    void sendForfeit(ChessPieceColor color) const {
        this->send({ChessStateUpdateType{ChessStateUpdateType::forfeit{color}}});
    }
};

} // namespace chess
