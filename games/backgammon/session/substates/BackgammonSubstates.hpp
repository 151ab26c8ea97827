#pragma once

#include "games/backgammon/session/substates/BackgammonPieceInputListener.hpp"
#include "games/backgammon/session/substates/BackgammonVisualSubstate.hpp"

#include <memory>
#include <vector>

namespace backgammon {

// What every phase keeps: its kind, the state it presents and the shared parts (the table, the
// pages, the bar's buttons, the animator, the seats) that its fields refer into.
class BackgammonSubstateBase : public BackgammonVisualSubstate {
public:
    const BackgammonGameState& gameState() const override { return gameState_; }
    const BackgammonVisualSubstateType& type() const override { return type_; }

protected:
    BackgammonSubstateBase(BackgammonVisualSubstateType type, BackgammonGameState state,
                           std::shared_ptr<BackgammonVisualParts> parts)
        : type_(std::move(type)), gameState_(std::move(state)), parts_(std::move(parts)) {}
    // Asks the transitioner, while it lives, for the next phase. This phase is replaced by then:
    // nothing of it may be used after.
    static void handOver(const std::weak_ptr<BackgammonSubstateTransitioner>& transitioner,
                         BackgammonVisualSubstateType next, BackgammonGameState state);
    // The turn indicator lights only while this device's player moves pieces (`localMove`) with
    // none of them on the bar; while pieces wait on the bar it is left as it is, and in every
    // other phase (a roll, a confirmation, another player's or a bot's move) it is out. The bar
    // indicator shows when this device (`local`) must bring pieces in from the bar. Queued
    // behind the animations before it.
    // `animatedBar`: the bar indicator is left to a step of the caller's.
    void enqueueTurnLook(bool local, bool localMove = false, bool animatedBar = false) const;
    // The whole board (`pieces`: the table) slides to where the state has it (reset and undo).
    void enqueueRepositioning(const std::shared_ptr<BackgammonTable>& pieces) const;
    std::weak_ptr<BackgammonVisualParts> weakParts() const { return parts_; }

    BackgammonVisualSubstateType type_;
    BackgammonGameState gameState_;
    std::shared_ptr<BackgammonVisualParts> parts_;
};

using BackgammonSubstateLink = std::weak_ptr<BackgammonSubstateTransitioner>;
using BackgammonSharedParts = std::shared_ptr<BackgammonVisualParts>;
// The table holds every entity of the board (the board with its indicators, the pieces, the
// points with their pips and trays, the dice, the cube), the positions it lays them out by and
// the loaded models and sounds: a phase's field for any of these refers to the table, named for
// what of it the phase uses.
using BackgammonTablePart = std::shared_ptr<BackgammonTable>;
// Whether a colour's seat is this device's player's: the seat table as the phases ask it.
using BackgammonSeatQuery = std::function<bool(BackgammonColor)>;
using BackgammonButtonController = std::shared_ptr<platform::GameButtonController<Backgammon>>;

// MARK: - Phases that queue their animation and hand over at once

// Every piece, die and the cube to the opening layout, then the kind it was given.
class BackgammonAnimateToStartPositionsVisualSubstate final : public BackgammonSubstateBase {
public:
    // The visual state's time is taken and not kept.
    BackgammonAnimateToStartPositionsVisualSubstate(
        BackgammonSharedParts parts, platform::MetaAnimator& animator, BackgammonTablePart visualPositions,
        BackgammonSubstateLink transitioner, BackgammonSeatQuery playerSlots,
        BackgammonButtonController buttonController, BackgammonTablePart assets, BackgammonGameState state,
        BackgammonTablePart pieces, BackgammonTablePart points, BackgammonTablePart pips,
        BackgammonTablePart dice, BackgammonTablePart doublingCube, BackgammonTablePart board,
        BackgammonVisualSubstateType nextVisualState, double time);
    void enter() override;

private:
    platform::MetaAnimator& animator_;
    BackgammonTablePart visualPositions_;
    BackgammonSubstateLink transitioner_;
    BackgammonSeatQuery playerSlots_;
    BackgammonButtonController buttonController_;
    BackgammonTablePart assets_;
    BackgammonGameState state_;
    BackgammonTablePart pieces_;
    BackgammonTablePart points_;
    BackgammonTablePart pips_;
    BackgammonTablePart dice_;
    BackgammonTablePart doublingCube_;
    BackgammonTablePart board_;
    BackgammonVisualSubstateType nextVisualState_;
};

// The opening roll of a match or round, then the first move.
class BackgammonFirstRollVisualSubstate final : public BackgammonSubstateBase {
public:
    static constexpr double pauseBeforeTossSeconds = 0.2;

    BackgammonFirstRollVisualSubstate(BackgammonSharedParts parts, BackgammonGameState to,
                                      BackgammonTablePart assets, BackgammonTablePart visualPositions,
                                      BackgammonSeatQuery playerSlots, BackgammonTablePart dice,
                                      platform::MetaAnimator& animator, BackgammonTablePart board,
                                      BackgammonSubstateLink transitioner);
    void enter() override;

private:
    BackgammonTablePart assets_;
    BackgammonTablePart visualPositions_;
    BackgammonSeatQuery playerSlots_;
    BackgammonTablePart dice_;
    platform::MetaAnimator& animator_;
    BackgammonTablePart board_;
    BackgammonSubstateLink transitioner_;
};

// The dice just rolled; then moving, or confirming a roll that allows no move.
class BackgammonExecuteDiceRollVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonExecuteDiceRollVisualSubstate(BackgammonSharedParts parts, BackgammonGameState to,
                                            BackgammonTablePart gameRoot, BackgammonTablePart assets,
                                            BackgammonSeatQuery playerSlots, platform::MetaAnimator& animator,
                                            BackgammonTablePart visualPositions, BackgammonTablePart dice,
                                            BackgammonSubstateLink transitioner);
    void enter() override;

private:
    // Kept, not used by the phase's operations.
    BackgammonTablePart gameRoot_;
    BackgammonTablePart assets_;
    BackgammonSeatQuery playerSlots_;
    platform::MetaAnimator& animator_;
    BackgammonTablePart visualPositions_;
    BackgammonTablePart dice_;
    BackgammonSubstateLink transitioner_;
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
    BackgammonSubstateLink transitioner_;
};

// The cube goes to its new owner showing its new stake; then the phase the state rests in. The
// table turns the stake towards this device's player (see BackgammonTable::setViewer).
class BackgammonExecuteAcceptedDoublingVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonExecuteAcceptedDoublingVisualSubstate(
        BackgammonSharedParts parts, BackgammonColor requester, BackgammonGameState state,
        platform::MetaAnimator& animator, BackgammonVisualSubstateType nextVisualState,
        BackgammonSubstateLink transitioner, BackgammonTablePart visualDoublingCube,
        BackgammonTablePart visualPositions, BackgammonTablePart assets, BackgammonSeatQuery playerSlots);
    void enter() override;

private:
    platform::MetaAnimator& animator_;
    BackgammonVisualSubstateType nextVisualState_;
    BackgammonSubstateLink transitioner_;
    BackgammonTablePart visualDoublingCube_;
    BackgammonTablePart visualPositions_;
    BackgammonTablePart assets_;
    BackgammonSeatQuery playerSlots_;
};

// A confirmed turn is handed over: the bar's buttons go off, the indicators go out and the bar
// indicator collapses; then the phase the new state rests in.
class BackgammonPassVisualSubstate final : public BackgammonSubstateBase {
public:
    // The bar indicator collapses only while it stands out further than this.
    static constexpr float barCollapsesAbove = 0.1f;

    BackgammonPassVisualSubstate(BackgammonSharedParts parts, BackgammonGameState oldState,
                                 BackgammonGameState newState, platform::MetaAnimator& animator,
                                 BackgammonButtonController buttonController, BackgammonSeatQuery playerSlots,
                                 BackgammonTablePart board, BackgammonSubstateLink transitioner,
                                 BackgammonVisualSubstateType nextVisualState);
    void enter() override;

private:
    // Kept: its colour has just played.
    BackgammonGameState oldState_;
    platform::MetaAnimator& animator_;
    BackgammonButtonController buttonController_;
    BackgammonSeatQuery playerSlots_;
    BackgammonTablePart board_;
    BackgammonSubstateLink transitioner_;
    BackgammonVisualSubstateType nextVisualState_;
};

// Every piece, die and the cube where the state has them; then the phase the state rests in.
class BackgammonResetBoardVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonResetBoardVisualSubstate(
        BackgammonSharedParts parts, platform::MetaAnimator& animator, BackgammonTablePart visualPositions,
        BackgammonSubstateLink transitioner, BackgammonGameState state, BackgammonTablePart pieces,
        BackgammonTablePart points, BackgammonTablePart pips, double startTime, BackgammonTablePart nests,
        BackgammonTablePart board, BackgammonTablePart dice, BackgammonTablePart doublingCube,
        BackgammonSeatQuery playerSlots, BackgammonTablePart gameRoot,
        BackgammonButtonController buttonController, BackgammonVisualSubstateType nextVisualSubState);
    void enter() override;

private:
    BackgammonTablePart gameRoot_;
    platform::MetaAnimator& animator_;
    BackgammonTablePart visualPositions_;
    BackgammonSubstateLink transitioner_;
    BackgammonGameState state_;
    BackgammonTablePart pieces_;
    BackgammonTablePart points_;
    BackgammonTablePart pips_;
    BackgammonTablePart nests_;
    BackgammonTablePart board_;
    BackgammonTablePart dice_;
    BackgammonTablePart doublingCube_;
    BackgammonSeatQuery playerSlots_;
    BackgammonButtonController buttonController_;
    // Kept, not read.
    double startTime_;
    BackgammonVisualSubstateType nextVisualSubState_;
};

// Pieces back where the state after an undo has them; then moving again.
class BackgammonUndoVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonUndoVisualSubstate(BackgammonSharedParts parts, platform::MetaAnimator& animator,
                                 BackgammonTablePart visualPositions, BackgammonSubstateLink transitioner,
                                 BackgammonGameState oldState, BackgammonGameState newState,
                                 BackgammonTablePart pieces, BackgammonTablePart points,
                                 BackgammonTablePart pips, BackgammonTablePart nests,
                                 BackgammonTablePart board, BackgammonTablePart dice,
                                 BackgammonTablePart doublingCube, BackgammonSeatQuery playerSlots,
                                 BackgammonButtonController buttonController, BackgammonTablePart gameRoot,
                                 BackgammonVisualSubstateType nextVisualSubState);
    void enter() override;

private:
    BackgammonTablePart gameRoot_;
    platform::MetaAnimator& animator_;
    BackgammonTablePart visualPositions_;
    BackgammonSubstateLink transitioner_;
    // Kept, not read.
    BackgammonGameState oldState_;
    BackgammonTablePart pieces_;
    BackgammonTablePart points_;
    BackgammonTablePart pips_;
    BackgammonTablePart nests_;
    BackgammonTablePart board_;
    BackgammonTablePart dice_;
    BackgammonTablePart doublingCube_;
    BackgammonSeatQuery playerSlots_;
    BackgammonButtonController buttonController_;
    BackgammonVisualSubstateType nextVisualSubState_;
};

// The result of a finished round of a match that goes on; then the next round's opening.
class BackgammonShowRoundEndScreenVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonShowRoundEndScreenVisualSubstate(BackgammonGameState finished, BackgammonGameState to,
                                               BackgammonSharedParts parts, BackgammonSubstateLink link);
    void enter() override;

private:
    BackgammonGameState finished_;
    BackgammonSubstateLink transitioner_;
};

// MARK: - Phases that wait until someone asks for another

class BackgammonDoNothingVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonDoNothingVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::nothing(), std::move(state),
                                 std::move(parts)) {}
    void enter() override {}
};

// The match has just ended: once everything queued before has played, the match's end is told to
// analytics (a win when the winner's seat is this device's) and the end screen follows. Its queued
// call holds the visual state strongly until then; a cleared queue drops both.
class BackgammonEndGameVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonEndGameVisualSubstate(BackgammonSharedParts parts, BackgammonGameState state,
                                    platform::MetaAnimator& animator,
                                    std::shared_ptr<BackgammonSubstateTransitioner> transitioner,
                                    std::function<void(platform::Analytics::Result)> analytics,
                                    BackgammonSeatQuery playerSlots);
    void enter() override;

private:
    platform::MetaAnimator& animator_;
    std::shared_ptr<BackgammonSubstateTransitioner> transitioner_;
    std::function<void(platform::Analytics::Result)> analytics_;
    BackgammonSeatQuery playerSlots_;
};

// The win screen, at once; it closes when another phase follows.
class BackgammonShowEndScreenVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonShowEndScreenVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::showEndscreen(), std::move(state),
                                 std::move(parts)) {}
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

// This device's player moves pieces. The phase's listener, made with a copy of its state, is
// started by the queued preparation (the bar's buttons, the turn indicator, the seats' turns)
// and stopped by the queued stop when the phase is left; every frame in between it lights what
// may move and where. The bar indicator grows while this player's pieces wait on the bar.
class BackgammonWaitForMoveVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonWaitForMoveVisualSubstate(
        BackgammonGameState state, BackgammonSharedParts parts, BackgammonTablePart visualPositions,
        platform::MetaAnimator& animator, BackgammonTablePart inputCoordinator,
        std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer, BackgammonSeatQuery playerSlots,
        BackgammonButtonController buttonController, BackgammonTablePart networkSender,
        BackgammonTablePart pieces, BackgammonTablePart nests, BackgammonTablePart points,
        BackgammonTablePart pips, BackgammonTablePart dice, BackgammonTablePart board);
    void exit() override;
    void enter() override;
    void update(double time) override;

    const std::shared_ptr<BackgammonPieceInputListener>& listener() const { return listener_; }

private:
    std::shared_ptr<BackgammonPieceInputListener> listener_;
    BackgammonTablePart visualPositions_;
    platform::MetaAnimator& animator_;
    // The table registers its entities at the input coordinator.
    BackgammonTablePart inputCoordinator_;
    std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer_;
    BackgammonSeatQuery playerSlots_;
    BackgammonButtonController buttonController_;
    // The table's listener sends the moves through the game instance's network sender.
    BackgammonTablePart networkSender_;
    BackgammonGameState currentState_;
    BackgammonTablePart pieces_;
    BackgammonTablePart nests_;
    BackgammonTablePart points_;
    BackgammonTablePart pips_;
    BackgammonTablePart dice_;
    BackgammonTablePart board_;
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
    static constexpr double remoteGlowFadeSeconds = 0.5;

    BackgammonWaitForRemoteMoveVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts);
    void enter() override;
    void exit() override;

private:
    // Held only here: the synchroniser keeps its listener weakly, so it is gone with the phase.
    std::shared_ptr<BackgammonPickupSynchronizationListener> listener_;
    // Until the phase is left.
    std::shared_ptr<bool> current_ = std::make_shared<bool>(true);
};

// This device's player rolls (or offers a double): the roller's dice pop up, showing its last
// roll, and wait for a press; so does the cube, where this player may double.
class BackgammonWaitForRollDiceVisualSubstate final : public BackgammonSubstateBase {
public:
    // The dice and cube listeners are made here (not started) with a copy of the state.
    BackgammonWaitForRollDiceVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts);
    void enter() override;
    void exit() override;

    const std::shared_ptr<BackgammonPhaseInputListener>& diceListener() const { return diceListener_; }

private:
    std::shared_ptr<BackgammonPhaseInputListener> diceListener_;
    std::shared_ptr<BackgammonPhaseInputListener> doublingCubeListener_;
};

// A bot or a remote player rolls: the roller's dice pop up, and then follow the transforms the
// roller's device sends for them. Nothing can be done on this device.
class BackgammonWaitForRemoteRollDiceVisualSubstate final : public BackgammonSubstateBase {
public:
    // `startTime`: the visual state's time as the phase is built.
    BackgammonWaitForRemoteRollDiceVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts,
                                                  double startTime);
    void enter() override;
    void exit() override;

private:
    // Kept, not read.
    double startTime_;
    // Held only here: the synchroniser keeps its listener weakly, so it is gone with the phase.
    std::shared_ptr<BackgammonPickupSynchronizationListener> syncronizerListener_;
    // Until the phase is left.
    std::shared_ptr<bool> current_ = std::make_shared<bool>(true);
};

// The turn waits for its confirmation: the dice show which were used and which are blocked.
class BackgammonWaitForSubmitVisualSubstate final : public BackgammonSubstateBase {
public:
    BackgammonWaitForSubmitVisualSubstate(BackgammonGameState state, BackgammonSharedParts parts)
        : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForSubmit(), std::move(state),
                                 std::move(parts)) {}
    void enter() override;
    void exit() override;
};

} // namespace backgammon
