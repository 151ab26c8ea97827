#pragma once

#include "games/backgammon/session/substates/BackgammonVisualSubstate.hpp"

#include <memory>

namespace backgammon {

// The presentation of one match on this device's table: it always holds one current phase
// (first `nothing`) and switches phases through `transition`, which the game instance calls
// after every applied action and the phases call when their work is done. It never changes the
// match. It runs on its own clock, the sum of the frame times it was given. Main loop only.
class BackgammonVisualState final : public BackgammonSubstateTransitioner,
                                    public std::enable_shared_from_this<BackgammonVisualState> {
public:
    static std::shared_ptr<BackgammonVisualState> make(BackgammonVisualParts parts,
                                                       BackgammonGameState initial);

    // Leaves the current phase and enters the one of the kind, built from `state` (for the
    // kinds that carry a target, the state before it). Two requests are dropped: the end screen
    // while it shows, and a reset of the finished match the end screen shows.
    void transition(BackgammonVisualSubstateType to, BackgammonGameState state) override;
    // The phase in which a state rests.
    static BackgammonVisualSubstateType substateType(const BackgammonGameState& state);

    // The current phase is left (the match's presentation is taken down); it stays current.
    void exitCurrent() { subState_->exit(); }
    // Advances the clock, the animator and the current phase by one frame.
    void update(double deltaTime);
    // Due while its animator plays (the phases move nothing of their own).
    host::FrameDue secondsUntilDue() const { return host::dueWhile(!parts_->animator.isIdle()); }

    const BackgammonVisualSubstate& subState() const { return *subState_; }
    platform::MetaAnimator& animator() { return parts_->animator; }
    const platform::MetaAnimator& animator() const { return parts_->animator; }
    BackgammonVisualParts& parts() { return *parts_; }
    double time() const { return time_; }

private:
    explicit BackgammonVisualState(std::shared_ptr<BackgammonVisualParts> parts, BackgammonGameState initial);
    // The game log's line for a switch of phases.
    static void printTransitionLog(const BackgammonVisualSubstateType& from,
                                   const BackgammonVisualSubstateType& to);
    std::shared_ptr<BackgammonVisualSubstate> build(const BackgammonVisualSubstateType& to,
                                                    const BackgammonGameState& state);

    std::shared_ptr<BackgammonVisualParts> parts_;
    std::shared_ptr<BackgammonVisualSubstate> subState_;
    double time_ = 0.0;
};

} // namespace backgammon
