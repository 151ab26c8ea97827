#pragma once

#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/session/BackgammonNetworkSender.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"
#include "games/backgammon/session/substates/BackgammonVisualState.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/InstanceDependencies.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "platform/ingame/GameButtonController.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace backgammon {

// The controller of one backgammon match on one device. Every device runs one; all of them
// apply the same executed updates in the same order and draw the same dice from the match's
// seed, so they agree. An action started here (a press, a drag, a bot's answer) only leaves as a
// request: nothing changes until the arbitrator's execution comes back through the receiver,
// which has checked it with `refusalOf`. Seat 0 plays light, seat 1 dark. Main loop only.
class BackgammonGameInstance final : public platform::Tickable,
                                     public BackgammonTableListener,
                                     public std::enable_shared_from_this<BackgammonGameInstance> {
public:
    using Game = Backgammon;

    // The parts every instance gets, then its own.
    struct Dependencies : platform::InstanceDependencies<Backgammon, BackgammonNetworkSender<Backgammon>,
                                                         BackgammonTable, BackgammonPages> {
        // The bar's undo and bear-off buttons; none in bare instances.
        std::shared_ptr<platform::GameButtonController<Backgammon>> buttonController;
        // Told of the achievements a finished round earns this device's player.
        std::shared_ptr<platform::AchievementManager> achievementManager;
        // Carries the drags of the player on turn between the devices; none on one device.
        std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer;
        // Told how a finished match ended for this device's player; empty without analytics.
        std::function<void(platform::Analytics::Result)> trackMatchEnd;
    };

    // What applying a move list to a state gives: the state before and after it, one flight a
    // move in the list's order, and for each piece the list moved or hit the flight of its last
    // change (a hit's mover as a plain move, the hit piece as a capture).
    struct MoveSequenceResult {
        BackgammonGameState oldState;
        BackgammonGameState newState;
        std::vector<VisualMoveExecutionCommand> visualCommands;
        std::map<BackgammonPieceId, VisualMoveExecutionCommand> onlyLastVisualCommand;
    };
    // Applies the moves of the list in order, which must each be legal in turn (the callers
    // checked them): a move without a piece at its start, to a bar, or hitting where nobody
    // stands is a broken invariant.
    static MoveSequenceResult executeMoveSequence(const BackgammonGameState& state,
                                                  const std::vector<BackgammonMoveAction>& moves);

    // Builds the instance, hands it to the save service and starts the match of the creation
    // data; data that describes no playable match starts a new one under its identifier.
    static std::shared_ptr<BackgammonGameInstance>
    create(Dependencies dependencies, const BackgammonCreateSessionMessageData& creationData);

    // Lets go of what the table still had to show (a queued end screen holds the visual state).
    ~BackgammonGameInstance() override;

    // The contract.
    void tick(double deltaTime) override;
    // Due while something plays, when a lost request's patience runs out, and when the table
    // or the pages are.
    host::FrameDue secondsUntilDue() const override;
    void handleInGameUIEvent(BackgammonInGameEvent event);
    void tearDown();
    // True until the match is over (a finished round is followed at once by the next).
    bool isPlaying() const { return state_.endingReason == BackgammonEndingReason::none; }

    // Starts the match of the creation data: new, restarted, resumed or a debug position. Data
    // that does not describe a playable match (`refusalOfStart`) is logged and the match as it
    // stands goes on.
    void start(const BackgammonCreateSessionMessageData& creationData, bool atCreation = false);
    std::optional<std::string> refusalOfStart(const BackgammonCreateSessionMessageData& creationData) const;

    // Why an executed or requested update may not be applied now, or nothing.
    std::optional<std::string> refusalOf(const BackgammonStateUpdateMessageData& update) const;
    // The seat the update acts for, derived from the match where the message names none.
    std::optional<std::int64_t> requestingSeat(const BackgammonStateUpdateMessageData& update) const;
    // Applies an executed update; anything `refusalOf` refuses is logged and ignored.
    void perform(const BackgammonStateUpdateMessageData& update);
    // The bear-off button: when the board is a race and this device's colour is on turn with
    // its roll, sends the rest of the turn as the fixed race strategy plays it (nothing when
    // the strategy finds no legal sequence).
    void playAutoBearOff();
    // A request for a bot seat was refused: the seat's bot is asked again so the match goes on.
    void botRequestRefused();

    void playerSlotsChanged(const platform::GamePlayerSlots<Backgammon>& slots);
    // The running match as every device can rebuild it: always `runningGame`.
    BackgammonCreateSessionMessageData currentCreationData() const;
    // Hands the current match to every bot seat (only the arbitrator's table runs them).
    void restartBotTurns();
    void showStatistics();

    const BackgammonGameState& gameState() const { return state_; }
    const BackgammonGameConfiguration& configuration() const { return deps_.configuration; }
    // Whether nothing is being shown.
    bool isIdle() const { return visual_->animator().isIdle(); }
    // The presentation of the match on this device's table.
    const BackgammonVisualState& visualState() const { return *visual_; }
    const BackgammonTurnHighlights& highlights() const { return highlights_; }
    // The places (points and trays) a piece may reach this turn: none unless it lies on top of
    // its stack and the rules let it move.
    std::vector<BackgammonPosition> destinationsOf(BackgammonPieceId piece) const;
    // Those of them one move away.
    std::vector<BackgammonPosition> singleMoveDestinationsOf(BackgammonPieceId piece) const;

    // The table's listener.
    bool acceptsPiece(BackgammonPieceId piece) const override;
    void piecePressed(BackgammonPieceId piece) override;
    bool acceptsPlace(const BackgammonPosition& place) const override;
    void placePressed(const BackgammonPosition& place) override;
    bool pieceDropped(BackgammonPieceId piece, const std::optional<BackgammonPosition>& place) override;
    void selectionCleared() override;
    bool acceptsDice() const override;
    void dicePressed() override;
    bool acceptsCube() const override;
    void cubePressed() override;
    bool isLocalSeat(BackgammonColor color) const override { return isLocal(color); }
    void donePressed(BackgammonColor color) override;
    void backToDoublingPressed() override;
    std::vector<BackgammonDiceId> diceForDrop(BackgammonPieceId piece,
                                              const BackgammonPosition& place) const override;
    // Every move of this device's turn is played (or none can be): the done button ends it.
    bool waitsForConfirmation() const;

private:
    explicit BackgammonGameInstance(Dependencies dependencies);

    BackgammonGameState freshMatch(const host::UUID& matchID, std::int64_t seed) const;
    // Takes the state of a start: nothing selected, nothing awaited, nothing still being shown.
    void adopt(BackgammonGameState state);
    // The table shows the state at rest, whatever it showed before.
    void presentAtRest();
    // The pieces laid out and the opening roll shown, as a new match starts.
    void presentOpening();
    void logRefusal(const BackgammonStateUpdateMessageData& update, const std::string& refusal);
    // An executed move list: applied whole when it is one of the legal sequences of the state,
    // otherwise move by move as long as each is legal (a refused move ends the list there).
    void performNetworkedMove(const std::vector<BackgammonMoveAction>& moveList, bool isDrag);
    // The moves of the result shown: every flight in turn (`wholeSequence`), or each piece's
    // last one together (a drag).
    void presentMoveSequence(const MoveSequenceResult& result, bool wholeSequence);
    void performUndo();
    void endTurn(bool isPass);
    void performDiceRoll();
    void performRequestDouble(BackgammonColor requester);
    void performAcceptDouble(BackgammonColor requester);
    void performRejectDouble(BackgammonColor requester);
    // After a round ended: the next round, or the end of the match.
    void roundEnded(const BackgammonGameState& finished);
    void newRound(const BackgammonGameState& finished);
    // Sends the roll of a local seat that may not double.
    void automaticRoll();

    // Without a seat table (a bare instance in tests) no seat is this device's.
    bool isLocal(BackgammonColor color) const {
        return deps_.playerSlots.playerSlots && deps_.playerSlots.isLocalPlayerSlot(seatIndex(color));
    }
    // Tells the table which colour's side it is seen from.
    void showViewer();
    // The colour on turn is this device's, nothing is being shown and no request is on its way.
    bool localTakesInput() const;
    // As `localTakesInput`, whether or not the animator still plays.
    bool localOnTurnInWaitingPhase() const;
    // As `localOnTurnInWaitingPhase`, while the move phase's listener is started: the pieces
    // take input and show what may move.
    bool takesMoves() const;
    BackgammonTurnHighlights currentHighlights() const;
    void refreshHighlightsIfChanged();
    std::optional<BackgammonPosition> positionOfMovablePiece(BackgammonPieceId piece) const;
    std::optional<std::vector<BackgammonMoveAction>> sequenceTo(BackgammonPieceId piece,
                                                                const BackgammonPosition& place) const;
    void sendRequest(const BackgammonStateUpdateMessageData& update);
    void refreshHighlights();
    BackgammonHint currentHint() const;
    // A double offered to a seat of this device waits for its answer: the cube accepts it, the
    // page the check mark beside it brings back accepts or gives the round up.
    bool answersDouble() const;
    // This device's answer to the double `requester` offered, sent once while it is awaited.
    void answerDouble(BackgammonColor requester, bool accept);
    void save();
    // Switches the bar's undo and bear-off buttons to what the match allows now.
    void refreshButtons();
    void setButton(BackgammonCustomButton button, bool enabled);
    void reportAchievements(const BackgammonGameState& finishedRound);

    Dependencies deps_;
    BackgammonGameState state_;
    std::shared_ptr<BackgammonVisualState> visual_;
    double time_ = 0.0;
    std::optional<BackgammonPieceId> selected_;
    // A request of this device is on its way: the table stays dark until an execution arrives.
    bool awaitingExecution_ = false;
    double awaitingSince_ = 0.0;
    BackgammonTurnHighlights highlights_;
};

} // namespace backgammon
