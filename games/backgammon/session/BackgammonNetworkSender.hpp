#pragma once

#include "games/backgammon/rules/BackgammonLog.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"

#include "platform/contract/RequestSender.hpp"

#include <memory>
#include <string>

namespace backgammon {

// The game log's line for a move request: "try move piece  from: point7 to: point3, from: ...".
inline std::string tryMoveLogLine(const std::vector<BackgammonMoveAction>& moveList) {
    std::string line = "try move piece  ";
    for (std::size_t i = 0; i < moveList.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += "from: " + moveList[i].from.debugDescription() + " to: " + moveList[i].to.debugDescription();
    }
    return line;
}

// Sends backgammon's state updates as requests to every participant. Nothing changes on any
// device until the arbitrator's execution comes back. The move, confirm, undo and doubling
// requests write a line to the game log first.
template <typename Game>
struct BackgammonNetworkSender : platform::RequestSender<Game, BackgammonStateUpdateMessageData> {
    void tryMove(std::vector<BackgammonMoveAction> moveList, bool isDrag) const {
        logGameMessage(tryMoveLogLine(moveList));
        this->send({BackgammonStateUpdateMessageData::move{std::move(moveList), isDrag}});
    }
    void tryConfirm(BackgammonColor turn) const {
        logGameMessage("try confirm");
        this->send({BackgammonStateUpdateMessageData::confirm{turn}});
    }
    void tryPass(BackgammonColor turn) const { this->send({BackgammonStateUpdateMessageData::pass{turn}}); }
    void tryUndo() const {
        logGameMessage("try undo");
        this->send({BackgammonStateUpdateMessageData::undo{}});
    }
    void tryRollDice() const { this->send({BackgammonStateUpdateMessageData::rollDice{}}); }
    // Pieces let go where no move ends: every device puts them back.
    void tryDrop(std::vector<BackgammonPieceId> pieceIds) const {
        this->send({BackgammonStateUpdateMessageData::drop{std::move(pieceIds)}});
    }
    void tryRequestDoubling(BackgammonColor requester) const {
        logGameMessage("try request double");
        this->send({BackgammonStateUpdateMessageData::requestDouble{requester}});
    }
    void tryAcceptDouble(BackgammonColor requester) const {
        logGameMessage("try double");
        this->send({BackgammonStateUpdateMessageData::doubleAccept{requester}});
    }
    void tryRejectDouble(BackgammonColor requester) const {
        logGameMessage("try double");
        this->send({BackgammonStateUpdateMessageData::doubleReject{requester}});
    }
};

} // namespace backgammon
