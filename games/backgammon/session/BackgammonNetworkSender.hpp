#pragma once

#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"

#include "platform/contract/RequestSender.hpp"

#include <memory>

namespace backgammon {

// Sends backgammon's state updates as requests to every participant. Nothing changes on any
// device until the arbitrator's execution comes back.
template <typename Game>
struct BackgammonNetworkSender : platform::RequestSender<Game, BackgammonStateUpdateMessageData> {
    void tryMove(std::vector<BackgammonMoveAction> moveList, bool isDrag) const {
        this->send({BackgammonStateUpdateMessageData::move{std::move(moveList), isDrag}});
    }
    void tryConfirm(BackgammonColor turn) const {
        this->send({BackgammonStateUpdateMessageData::confirm{turn}});
    }
    void tryPass(BackgammonColor turn) const { this->send({BackgammonStateUpdateMessageData::pass{turn}}); }
    void tryUndo() const { this->send({BackgammonStateUpdateMessageData::undo{}}); }
    void tryRollDice() const { this->send({BackgammonStateUpdateMessageData::rollDice{}}); }
    // Pieces let go where no move ends: every device puts them back.
    void tryDrop(std::vector<BackgammonPieceId> pieceIds) const {
        this->send({BackgammonStateUpdateMessageData::drop{std::move(pieceIds)}});
    }
    void tryRequestDouble(BackgammonColor requester) const {
        this->send({BackgammonStateUpdateMessageData::requestDouble{requester}});
    }
    void tryAcceptDouble(BackgammonColor requester) const {
        this->send({BackgammonStateUpdateMessageData::doubleAccept{requester}});
    }
    void tryRejectDouble(BackgammonColor requester) const {
        this->send({BackgammonStateUpdateMessageData::doubleReject{requester}});
    }
};

} // namespace backgammon
