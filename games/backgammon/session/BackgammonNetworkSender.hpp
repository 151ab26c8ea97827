#pragma once

#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <memory>

namespace backgammon {

// Sends backgammon's state updates as requests to every participant. Nothing changes on any
// device until the arbitrator's execution comes back.
template <typename Game> struct BackgammonNetworkSender {
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;

    void tryMove(std::vector<BackgammonMoveAction> moveList, bool isDrag) const
    {
        send({BackgammonStateUpdateMessageData::move{std::move(moveList), isDrag}});
    }
    void tryConfirm(BackgammonColor turn) const { send({BackgammonStateUpdateMessageData::confirm{turn}}); }
    void tryPass(BackgammonColor turn) const { send({BackgammonStateUpdateMessageData::pass{turn}}); }
    void tryUndo() const { send({BackgammonStateUpdateMessageData::undo{}}); }
    void tryRollDice() const { send({BackgammonStateUpdateMessageData::rollDice{}}); }
    // Pieces let go where no move ends: every device puts them back.
    void tryDrop(std::vector<BackgammonPieceId> pieceIds) const
    {
        send({BackgammonStateUpdateMessageData::drop{std::move(pieceIds)}});
    }
    void tryRequestDouble(BackgammonColor requester) const
    {
        send({BackgammonStateUpdateMessageData::requestDouble{requester}});
    }
    void tryAcceptDouble(BackgammonColor requester) const
    {
        send({BackgammonStateUpdateMessageData::doubleAccept{requester}});
    }
    void tryRejectDouble(BackgammonColor requester) const
    {
        send({BackgammonStateUpdateMessageData::doubleReject{requester}});
    }

private:
    void send(BackgammonStateUpdateMessageData update) const
    {
        if (networkSender) {
            networkSender->send(std::move(update));
        }
    }
};

} // namespace backgammon
