#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/substates/VisualMoveExecutionCommand.hpp"

#include <memory>
#include <string>
#include <vector>

namespace backgammon {

// A phase of the table's presentation of a match: what the visual state is asked to show next.
// Nine kinds carry a payload, kept in a shared immutable box so that copies stay cheap and a
// kind may nest another (`animateStartingPositions`).
class BackgammonVisualSubstateType {
public:
    enum class Case {
        // Pieces fly to the places of `to`; with `animateEntireSequence` false only each moved
        // piece's last step is shown (a drag already stands where it went on the mover's table).
        executeMarkerMove,
        executeDiceRoll,
        // The turn is handed over after a confirmation; `to` is the state after it.
        executePass,
        // The opening roll of a match or round.
        executeFirstRoll,
        // A round ended and the match goes on; `to` is the first state of the next round.
        showRoundEndscreen,
        // Everything to the opening layout, then the nested kind.
        animateStartingPositions,
        undo,
        doublingRequested,
        doublingAccepted,
        resetBoard,
        nothing,
        waitForMove,
        waitForSubmit,
        waitForRollDice,
        showEndscreen,
        endGame,
    };

    BackgammonVisualSubstateType() = default;

    static BackgammonVisualSubstateType executeMarkerMove(std::vector<VisualMoveExecutionCommand> commands,
                                                          bool animateEntireSequence, BackgammonGameState to);
    static BackgammonVisualSubstateType executeDiceRoll(BackgammonGameState to);
    static BackgammonVisualSubstateType executePass(BackgammonGameState to);
    static BackgammonVisualSubstateType executeFirstRoll(BackgammonGameState to);
    static BackgammonVisualSubstateType showRoundEndscreen(BackgammonGameState to);
    static BackgammonVisualSubstateType
    animateStartingPositions(BackgammonVisualSubstateType nextVisualState);
    static BackgammonVisualSubstateType undo(BackgammonGameState to);
    static BackgammonVisualSubstateType doublingRequested(BackgammonColor requester);
    static BackgammonVisualSubstateType doublingAccepted(BackgammonColor requester);
    static BackgammonVisualSubstateType resetBoard() {
        return BackgammonVisualSubstateType(Case::resetBoard);
    }
    static BackgammonVisualSubstateType nothing() { return BackgammonVisualSubstateType(Case::nothing); }
    static BackgammonVisualSubstateType waitForMove() {
        return BackgammonVisualSubstateType(Case::waitForMove);
    }
    static BackgammonVisualSubstateType waitForSubmit() {
        return BackgammonVisualSubstateType(Case::waitForSubmit);
    }
    static BackgammonVisualSubstateType waitForRollDice() {
        return BackgammonVisualSubstateType(Case::waitForRollDice);
    }
    static BackgammonVisualSubstateType showEndscreen() {
        return BackgammonVisualSubstateType(Case::showEndscreen);
    }
    static BackgammonVisualSubstateType endGame() { return BackgammonVisualSubstateType(Case::endGame); }

    Case kind() const { return case_; }
    // The payload; each is meaningful only for the kinds that carry it (empty or default otherwise).
    const BackgammonGameState* to() const;
    const std::vector<VisualMoveExecutionCommand>& commands() const;
    bool animateEntireSequence() const;
    BackgammonColor requester() const;
    // The kind that follows `animateStartingPositions`; `nothing` for any other kind.
    BackgammonVisualSubstateType nextVisualState() const;

    // A dot and the case name, without the payload: ".undo".
    std::string debugDescription() const;

    friend bool operator==(const BackgammonVisualSubstateType& a, const BackgammonVisualSubstateType& b);

private:
    struct Payload;
    static BackgammonVisualSubstateType withState(Case c, BackgammonGameState to);
    explicit BackgammonVisualSubstateType(Case c, std::shared_ptr<const Payload> payload = nullptr)
        : case_(c), payload_(std::move(payload)) {}

    Case case_ = Case::nothing;
    std::shared_ptr<const Payload> payload_;
};

} // namespace backgammon
