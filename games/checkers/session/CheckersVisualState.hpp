#pragma once

#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHintboxes.hpp"
#include "games/checkers/session/CheckersNetworkSender.hpp"
#include "games/checkers/session/CheckersTable.hpp"
#include "games/checkers/session/CheckersVisualSubstate.hpp"

#include "platform/analytics/ReportingInstanceDependencies.hpp"
#include "platform/animation/MetaAnimator.hpp"

#include <memory>

namespace checkers {

// What a checkers match's instance is given: the seats, the sender, the table (the board, its
// tiles and pieces, the hint-box widgets and the touches on them), the in-game pages, the save
// hook, the achievements and the analytics of a match's end.
using CheckersInstanceParts =
    platform::ReportingInstanceDependencies<Checkers, CheckersNetworkSender<Checkers>, CheckersTable,
                                            CheckersPages>;

// Keeps the table in step with the match's state through one current substate: each substate
// queues its animations on the one animator here when it is made, and its last group asks for the
// next one, so whatever it does after (input, turn marks, hints) happens only once what was
// queued before it has played. Made once per game instance, with nothing to show. Main loop only.
class CheckersVisualState final : public CheckersSubstateTransitioner {
public:
    CheckersVisualState(CheckersInstanceParts parts, const CheckersGameState& firstState);

    // A new state without an animated move: a new match, a saved or joined one without moves,
    // changed seats, the other side's forfeit.
    void updateGameState(const CheckersGameState& state);
    // Jumps to a state that has moves already (a resumed or joined match): what is queued is
    // dropped and the board slides to the state.
    void resetToGameState(const CheckersGameState& state);
    // Leaves the current substate for one of the given kind; `state` is the state the new one
    // starts from (for a move, the state before it).
    void advanceSubstate(const CheckersVisualSubstateType& type, const CheckersGameState& state);
    void transition(const CheckersVisualSubstateType& to, const CheckersGameState& gameState) override {
        advanceSubstate(to, gameState);
    }
    // Every piece's shadow goes and nothing queued plays any more.
    void tearDown();

    // Every frame: the clock moves on, then the animator, the hint boxes, the table's shadows and
    // glows, and the current substate, in this order.
    void tick(double deltaTime);

    // The game replaces its seats when they change.
    void setPlayerSlots(const platform::GamePlayerSlots<Checkers>& slots) { parts_.playerSlots = slots; }

    const CheckersVisualSubstate& subState() const { return *subState_; }
    const platform::MetaAnimator& animator() const { return animator_; }
    const CheckersHintboxes& hintboxes() const { return hintboxes_; }
    double time() const { return time_; }

private:
    // The win screen, unless it shows already: the save service hears of the end first.
    void showEndscreen(const CheckersGameState& state);
    // The match-end report, queued after what plays, then the win screen.
    void endGame(const CheckersGameState& state);
    void reportMatchEnd(const CheckersGameState& state) const;

    CheckersInstanceParts parts_;
    CheckersHintboxes hintboxes_;
    platform::MetaAnimator animator_;
    double time_ = 0.0;
    std::unique_ptr<CheckersVisualSubstate> subState_;
};

} // namespace checkers
