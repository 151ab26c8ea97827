#pragma once

#include "games/chess/rules/ChessMessages.hpp"

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <cstdint>
#include <memory>

namespace chess {

struct Chess;

// How this device's actions leave for the network: as requests, which take effect only when
// the arbitrator's execution comes back. Nothing is applied here.
template <typename Game = Chess> struct ChessNetworkActions {
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;

    void sendHumanMove(const HumanMove& move) const {
        send(ChessStateUpdateType{ChessStateUpdateType::humanMove{move, std::nullopt}});
    }
    void sendPawnPromotion(ChessPieceType type) const {
        send(ChessStateUpdateType{ChessStateUpdateType::pawnPromotion{PawnPromotion{type}, std::nullopt}});
    }
    void sendSnapPieceBack(std::int64_t pieceId) const {
        send(ChessStateUpdateType{ChessStateUpdateType::snapPieceBack{SnapPieceBack{pieceId}, std::nullopt}});
    }
    void sendForfeit(ChessPieceColor color) const { send(ChessStateUpdateType{ChessStateUpdateType::forfeit{color}}); }

private:
    void send(ChessStateUpdateType update) const {
        if (networkSender)
            networkSender->send(ChessStateUpdateMessageData{std::move(update)});
    }
};

} // namespace chess
