#pragma once

#include "games/backgammon/session/substates/BackgammonVisualSubstate.hpp"

#include <memory>
#include <vector>

namespace backgammon {

// What every phase keeps: its kind, the state it presents, the shared parts and the visual state
// that built it (held weakly: a phase whose visual state is gone asks for nothing more).
class BackgammonSubstateBase : public BackgammonVisualSubstate {
public:
    const BackgammonGameState& gameState() const override { return state_; }
    const BackgammonVisualSubstateType& type() const override { return type_; }

protected:
    BackgammonSubstateBase(BackgammonVisualSubstateType type, BackgammonGameState state,
                           std::shared_ptr<BackgammonVisualParts> parts,
                           std::weak_ptr<BackgammonSubstateTransitioner> transitioner)
        : type_(std::move(type)), state_(std::move(state)), parts_(std::move(parts)),
          transitioner_(std::move(transitioner)) {}
    // Asks for the next phase. This phase is replaced by then: nothing of it may be used after.
    void handOver(BackgammonVisualSubstateType next, BackgammonGameState state) const;
    // The turn indicator lights only while this device's player moves pieces (`localMove`) with
    // none of them on the bar; while pieces wait on the bar it is left as it is, and in every
    // other phase (a roll, a confirmation, another player's or a bot's move) it is out. The bar
    // indicator shows when this device (`local`) must bring pieces in from the bar. Queued
    // behind the animations before it.
    // `animatedBar`: the bar indicator is left to a step of the caller's.
    void enqueueTurnLook(bool local, bool localMove = false, bool animatedBar = false) const;

    BackgammonVisualSubstateType type_;
    BackgammonGameState state_;
    std::shared_ptr<BackgammonVisualParts> parts_;
    std::weak_ptr<BackgammonSubstateTransitioner> transitioner_;
};

using BackgammonSubstateLink = std::weak_ptr<BackgammonSubstateTransitioner>;
using BackgammonSharedParts = std::shared_ptr<BackgammonVisualParts>;

// MARK: - Phases that queue their animation and hand over at once

// Every piece, die and the cube to the opening layout, then the kind it was given.
class BackgammonAnimateToStartPositionsVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonAnimateToStartPositionsVisualSubstate(BackgammonVisualSubstateType next,
                                                    BackgammonGameState state, BackgammonSharedParts parts,
                                                    BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonVisualSubstateType next_;
};

// The opening roll of a match or round, then the first move.
class BackgammonFirstRollVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonFirstRollVisualSubstate(BackgammonGameState to, BackgammonSharedParts parts,
                                      BackgammonSubstateLink link);
    void enter() override;
};

// The dice just rolled; then moving, or confirming a roll that allows no move.
class BackgammonExecuteDiceRollVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonExecuteDiceRollVisualSubstate(BackgammonGameState to, BackgammonSharedParts parts,
                                            BackgammonSubstateLink link);
    void enter() override;
};

// Pieces fly to their places (a hit piece to its bar); the dice show which are used and which
// can no longer be; then moving on, or confirming once no move is left.
class BackgammonExecuteMoveVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonExecuteMoveVisualSubstate(const BackgammonVisualSubstateType& kind, BackgammonGameState before,
                                        BackgammonSharedParts parts, BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonGameState before_;
};

// The cube goes to its new owner showing its new stake; then the phase the state rests in.
class BackgammonExecuteAcceptedDoublingVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonExecuteAcceptedDoublingVisualSubstate(BackgammonColor requester,
                                                    BackgammonVisualSubstateType next,
                                                    BackgammonGameState state, BackgammonSharedParts parts,
                                                    BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonVisualSubstateType next_;
};

// A confirmed turn is handed over: the bar's buttons go off, the indicators go out, the dice of
// the next colour appear; then the phase the new state rests in.
class BackgammonPassVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonPassVisualSubstate(BackgammonGameState old, BackgammonGameState to,
                                 BackgammonVisualSubstateType next, BackgammonSharedParts parts,
                                 BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonGameState old_;
    BackgammonVisualSubstateType next_;
};

// Everything where the state has it; then the phase the state rests in.
class BackgammonResetBoardVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonResetBoardVisualSubstate(BackgammonGameState state, BackgammonVisualSubstateType next,
                                       BackgammonSharedParts parts, BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonVisualSubstateType next_;
};

// Pieces back where the state after an undo has them; then moving again.
class BackgammonUndoVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonUndoVisualSubstate(BackgammonGameState old, BackgammonGameState to, BackgammonSharedParts parts,
                                 BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonGameState old_;
};

// The result of a finished round of a match that goes on; then the next round's opening.
class BackgammonShowRoundEndScreenVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonShowRoundEndScreenVisualSubstate(BackgammonGameState finished, BackgammonGameState to,
                                               BackgammonSharedParts parts, BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonGameState finished_;
};

// MARK: - Phases that wait until someone asks for another

class BackgammonDoNothingVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonDoNothingVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::nothing(), std::move(state), std::move(parts),
                                 {}) {}
    void enter() override {}
};

// The match has just ended: once everything queued before has played, the end screen. Its
// queued call holds the visual state strongly until then.
class BackgammonEndGameVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonEndGameVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts,
                                    std::shared_ptr<BackgammonSubstateTransitioner> owner);
    void enter() override;

private:
    std::shared_ptr<BackgammonSubstateTransitioner> owner_;
};

// The win screen, at once; it closes when another phase follows.
class BackgammonShowEndScreenVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonShowEndScreenVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::showEndscreen(), std::move(state),
                                 std::move(parts), {}) {}
    void enter() override;
    void exit() override;
};

// A double offered to this device: the page with accept and forfeit, behind the animations
// before it; hidden (queued too) when the answer has been executed.
class BackgammonWaitForDoublingVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonWaitForDoublingVisualSubstate(BackgammonColor requester, BackgammonGameState state,
                                            BackgammonSharedParts parts);
    void enter() override;
    void exit() override;
};

// A double offered to a bot or a remote player: this device's player, when it offered, is told
// that the answer is awaited. Once answered, the table holds still for a second before it shows
// the answer.
class BackgammonWaitForRemoteDoublingVisualSubstate final : public BackgammonSubstateBase {
public:
    static constexpr double waitAfterAnswerSeconds = 1.0;

    BackgammonWaitForRemoteDoublingVisualSubstate(BackgammonColor requester, BackgammonGameState state,
                                                  BackgammonSharedParts parts);
    void enter() override;
    void exit() override;
};

// This device's player moves pieces: the turn indicator, and the bar indicator while pieces
// wait on the bar. What may be picked is lit by the game instance.
class BackgammonWaitForMoveVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonWaitForMoveVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForMove(), std::move(state),
                                 std::move(parts), {}) {}
    void enter() override;
    void exit() override;
};

// Told by the pick-up synchroniser while another device's move is awaited: when the player
// who held pieces left, the pieces go back to their places.
class BackgammonPickupSynchronizationListener final : public platform::PickupSynchronizerListener {
public:
    explicit BackgammonPickupSynchronizationListener(std::weak_ptr<BackgammonVisualParts> parts)
        : parts_(std::move(parts)) {}
    void startedSynchronization(const std::vector<std::int64_t>&) override {}
    void stoppedSynchronization(const std::vector<std::int64_t>& objects) override;
    void cancelledSynchronization(const std::vector<std::int64_t>& objects) override;
    void updatedSynchronization(const std::vector<std::int64_t>&) override {}

private:
    std::weak_ptr<BackgammonVisualParts> parts_;
};

// A bot or a remote player moves: only the turn indicator, and the pieces follow the drags the
// player on turn makes on their device (from when everything before has been shown until the
// phase is left).
class BackgammonWaitForRemoteMoveVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonWaitForRemoteMoveVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts);
    void enter() override;
    void exit() override;

private:
    // Held only here: the synchroniser keeps its listener weakly, so it is gone with the phase.
    std::shared_ptr<BackgammonPickupSynchronizationListener> listener_;
    // Until the phase is left.
    std::shared_ptr<bool> current_ = std::make_shared<bool>(true);
};

// The player on turn rolls (or offers a double): the roller's dice pop up, showing its last
// roll, and wait.
class BackgammonWaitForRollDiceVisualSubstate final : public BackgammonSubstateBase {
public:
    // The local player's phase makes its dice and cube listeners (not started) with a copy of the
    // state; another seat's has none.
    BackgammonWaitForRollDiceVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts,
                                            bool local)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForRollDice(), std::move(state),
                                 std::move(parts), {}),
          local_(local) {
        if (local_ && parts_->table) {
            diceListener_ = parts_->table->makeDiceInputListener(state_);
            doublingCubeListener_ = parts_->table->makeDoublingCubeInputListener(state_);
        }
    }
    void enter() override;
    void exit() override;
    bool diceListenWhileAnimating() const override { return *diceListening_; }

    const std::shared_ptr<BackgammonPhaseInputListener>& diceListener() const { return diceListener_; }

private:
    bool local_;
    std::shared_ptr<BackgammonPhaseInputListener> diceListener_;
    std::shared_ptr<BackgammonPhaseInputListener> doublingCubeListener_;
    // Set when the presentation of the dice starts (everything queued before has played), cleared
    // when the phase is left.
    std::shared_ptr<bool> diceListening_ = std::make_shared<bool>(false);
};
using BackgammonWaitForRemoteRollDiceVisualSubstate = BackgammonWaitForRollDiceVisualSubstate;

// The turn waits for its confirmation: the dice show which were used and which are blocked.
class BackgammonWaitForSubmitVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonWaitForSubmitVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForSubmit(), std::move(state),
                                 std::move(parts), {}) {}
    void enter() override;
};

} // namespace backgammon
