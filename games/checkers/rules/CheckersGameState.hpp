#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"
#include "games/checkers/rules/CheckersGameStateData.hpp"
#include "games/checkers/rules/CheckersMoveCalculator.hpp"
#include "games/checkers/rules/CheckersPositionKey.hpp"

#include "platform/contract/QFString.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace checkers {

// One move as the statistics and the presentation see it.
struct CheckersMoveRecord {
    CheckersColor color = CheckersColor::white;
    // 0 for a step or the first jump of a sequence, 1 for the second jump, ...
    int jumpIndex = 0;
    bool crowns = false;
    bool isCapture = false;
    friend bool operator==(const CheckersMoveRecord&, const CheckersMoveRecord&) = default;
};

// One row of the per-match statistics: a label and the figures of white and black.
struct CheckersStatistic {
    platform::QFString label;
    std::int64_t white = 0;
    std::int64_t black = 0;
    friend bool operator==(const CheckersStatistic&, const CheckersStatistic&) = default;
};

// The complete state of one match as an immutable value: the board, every move since the
// start, the rules and the positions seen. The side to move, the legal moves and the ending
// are computed when the state is built, so a state can be read from any thread without locks.
class CheckersGameState {
public:
    // The state after `moves` from the starting board. The moves are trusted: only our own
    // code, with moves taken from `possibleMoves`, builds states this way.
    static CheckersGameState fromMoves(const CheckersGameConfiguration& configuration,
                                       const std::vector<CheckersMove>& moves);
    // Replays a received or saved match, checking that every move is legal when it is played
    // and that none follows the end of the match. Refused data gives nothing and the reason.
    static std::optional<CheckersGameState> fromStateData(const CheckersGameConfiguration& configuration,
                                                          const CheckersGameStateData& data,
                                                          std::string* refusal = nullptr);

    // Building from parts; the controller records a forfeit on the current position this way.
    CheckersGameState(CheckersBoardState board, std::vector<CheckersMove> moves,
                      const CheckersGameConfiguration& configuration,
                      CheckersForcedEndingReason forcedEndingReason,
                      std::shared_ptr<const CheckersRepetitionHistory> history);

    // The next state; the move must come from `possibleMoves` or `legalMove`.
    CheckersGameState applying(const CheckersMove& move) const;
    // The same position with an ending from outside the rules (a forfeit, an agreed draw).
    CheckersGameState withForcedEnding(CheckersForcedEndingReason reason) const;
    // The legal move from (fromX, fromY) to (toX, toY), if there is one; none after the end.
    std::optional<CheckersMove> legalMove(std::int64_t fromX, std::int64_t fromY, std::int64_t toX,
                                          std::int64_t toY) const;

    const CheckersBoardState& board() const { return board_; }
    const std::vector<CheckersMove>& moves() const { return moves_; }
    const CheckersMoveCalculator& moveCalculator() const { return moveCalculator_; }
    CheckersForcedEndingReason forcedEndingReason() const { return forcedEndingReason_; }
    const std::shared_ptr<const CheckersRepetitionHistory>& history() const { return history_; }

    CheckersColor currentTurn() const { return currentTurn_; }
    // The legal moves; a finished match may still list some, so test the ending first.
    const std::vector<CheckersMove>& possibleMoves() const { return possibleMoves_; }
    // The legal moves in the same order, each with the piece that makes it.
    std::vector<CheckersPieceMove> possiblePieceMoves() const;
    CheckersEndingReason endingReason() const { return endingReason_; }
    bool isOver() const { return endingReason_ != CheckersEndingReason::none; }
    // How often the current position (pieces and side to move) has occurred; 0 before any move.
    int repetitionCount() const { return history_ ? history_->count() : 0; }

    std::vector<CheckersPiecePosition> piecePositions() const;
    CheckersPiecePosition piecePosition(CheckersPieceId id) const;
    std::optional<CheckersColor> lastMoveColor() const;
    std::vector<CheckersMoveData> movesAsData() const;
    // The state as running-game data: its moves and its forced ending.
    CheckersGameStateData stateData() const { return {movesAsData(), forcedEndingReason_}; }
    std::vector<CheckersMoveRecord> moveRecords() const;
    CheckersMatchTotals matchTotals() const;
    // Moves, captures, crowns, doubles, triples and quadruples, in that order.
    std::vector<CheckersStatistic> statistics() const;

    friend bool operator==(const CheckersGameState& a, const CheckersGameState& b) {
        return a.board_ == b.board_ && a.moves_ == b.moves_;
    }

private:
    void computeDerivedValues();
    CheckersEndingReason computeEndingReason() const;

    CheckersBoardState board_;
    std::vector<CheckersMove> moves_;
    CheckersMoveCalculator moveCalculator_;
    CheckersForcedEndingReason forcedEndingReason_ = CheckersForcedEndingReason::none;
    std::shared_ptr<const CheckersRepetitionHistory> history_;

    CheckersColor currentTurn_ = CheckersColor::black;
    std::vector<CheckersMove> possibleMoves_;
    CheckersEndingReason endingReason_ = CheckersEndingReason::none;
};

} // namespace checkers
