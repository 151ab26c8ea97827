#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonAvailableActions.hpp"
#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "games/backgammon/rules/BackgammonDiceSource.hpp"
#include "games/backgammon/rules/BackgammonDiceState.hpp"
#include "games/backgammon/rules/BackgammonDoublingCube.hpp"
#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonRounds.hpp"
#include "host/json/UUID.hpp"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace backgammon {

// A whole match as one value. Every operation returns a new state. The action log `moves`
// is the match's record: replaying it with the seed rebuilds everything else, dice included.
class BackgammonGameState {
public:
    host::UUID matchID;
    BackgammonBoardState board;
    BackgammonDiceState dice;
    std::vector<BackgammonAction> moves;
    BackgammonMoveCalculator moveCalculator;
    BackgammonColor currentTurn = BackgammonColor::light;
    BackgammonAvailableActions possibleMoves;
    BackgammonEndingReason endingReason = BackgammonEndingReason::none;
    BackgammonDoublingCube doublingCube;
    BackgammonRounds rounds;
    BackgammonMatchScore matchScore = BackgammonMatchScore::one;
    std::int64_t seed = 0;
    // Shared by every copy of this state: only the controller's own state draws from it.
    BackgammonDiceSource random;

    // A new match before its first round.
    BackgammonGameState(const host::UUID& matchID, const BackgammonGameConfiguration& configuration,
                        BackgammonMatchScore matchScore, BackgammonAvailableActions possibleMoves,
                        std::int64_t seed);

    // A new round, with the opening roll made and logged.
    BackgammonGameState startRound(bool freshBoard) const;
    // The state an action log describes. A log that does not fit the seed or the rules (from a
    // peer or a saved game) gives none and the reason in `error`; nothing is applied half-way.
    static std::optional<BackgammonGameState> replay(const host::UUID& matchID,
                                                     const BackgammonGameConfiguration& configuration,
                                                     const std::vector<BackgammonAction>& log,
                                                     BackgammonMatchScore matchScore, std::int64_t seed,
                                                     std::string* error = nullptr);
    // The state of a longer log, from the replay of its beginning: `replayed` is what replay (or
    // this) gave for that beginning, which is not empty, `added` the entries that follow it, none of them an
    // undo. Gives exactly what replaying the whole log gives, errors included, without replaying the
    // beginning again. `replayed` is left as it is, its dice included.
    static std::optional<BackgammonGameState> continuingReplay(const BackgammonGameState& replayed,
                                                               std::span<const BackgammonAction> added,
                                                               std::string* error = nullptr);

    // Actions. Callers ask the matching query first.
    BackgammonGameState rollDice() const;
    BackgammonGameState applyingRoll(int dice1, int dice2) const;
    BackgammonGameState applyMove(const BackgammonPosition& from, const BackgammonPosition& to,
                                  BackgammonDiceId die) const;
    BackgammonGameState applyCapturingMove(const BackgammonPosition& from, BackgammonBoardPosition to,
                                           BackgammonDiceId die) const;
    // Applies a move action of either kind.
    BackgammonGameState applying(const BackgammonMoveAction& action) const;
    BackgammonGameState undo() const;
    BackgammonGameState finishTurn() const;
    BackgammonGameState requestDouble(BackgammonColor requester) const;
    BackgammonGameState acceptDouble(BackgammonColor requester) const;
    BackgammonGameState rejectDouble(BackgammonColor requester) const;

    // Queries.
    bool canMove(const std::vector<BackgammonMoveAction>& sequence) const;
    bool isPossibleMoveSequence(const std::vector<BackgammonMoveAction>& sequence) const;
    bool canUndo() const;
    bool canConfirm(BackgammonColor turn) const;
    bool canPass(BackgammonColor turn) const;
    // Only the colour on turn may offer, between the end of the previous turn and its roll.
    bool canRequestDouble(BackgammonColor color) const;
    // True only while the requester's offer is open.
    bool canRespondToDouble(BackgammonColor requester) const;
    // The start of a later turn: after a pass of a running round, or after an accepted double.
    bool canRollDice() const;
    bool isMatchOver(BackgammonEndingReason reason) const;
    BackgammonDiceRoll currentRoll() const;
    std::optional<BackgammonPiecePosition> positionOfPiece(BackgammonPieceId id) const;
    std::vector<BackgammonAction> currentTurnActions() const;
    std::set<BackgammonDiceId> diceUsedThisTurn() const;
    std::set<BackgammonDiceId> spentDice() const;
    static std::vector<BackgammonAction> effectiveActions(const std::vector<BackgammonAction>& log);

    friend bool operator==(const BackgammonGameState& a, const BackgammonGameState& b) {
        return a.board == b.board && a.dice == b.dice && a.moves == b.moves &&
               a.currentTurn == b.currentTurn && a.possibleMoves == b.possibleMoves;
    }

private:
    // Recomputes the ending reason, which always follows from the board and the log.
    BackgammonGameState& settled();
    BackgammonAvailableActions movesFor(int dice1, int dice2) const;
    // Whether one logged move may be applied now (replay of outside logs).
    bool isApplicable(const BackgammonMoveAction& action, std::string& error) const;
    // The state after one more entry of a log being replayed, its undos already resolved; none
    // and the reason in `why` when the entry does not fit.
    std::optional<BackgammonGameState> replayingEntry(const BackgammonAction& action, std::string& why) const;
};

} // namespace backgammon
