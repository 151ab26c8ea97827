/*
 * Runs one match: it holds the current state, applies executed updates to it, shows each change
 * and hands the match to the save service and the bots. Presses do not change the state
 * themselves; they leave as requests, and perform judges and applies what comes back. A whole new
 * match enters through adopt, after which start chooses how it is shown. tick drives the
 * animations, the table and the pages, and gives up on a request that stays unanswered.
 */
#include "games/backgammon/session/BackgammonGameInstance.hpp"

#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonMatchReferee.hpp"
#include "games/backgammon/session/BackgammonAchievement.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>

namespace backgammon {

namespace {

using Update = BackgammonStateUpdateMessageData;
using Referee = BackgammonMatchReferee;

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::backgammon);
}

// How long a request of this device may stay unanswered before its player may act again.
constexpr double requestPatienceSeconds = 4.0;

// False for an empty log, so callers may ask without checking for one first.
bool lastIs(const BackgammonGameState& state, BackgammonAction::Kind kind) {
    return !state.moves.empty() && state.moves.back().kind == kind;
}

} // namespace

// Construction takes two steps because the callbacks need a weak pointer, which exists only once a
// shared pointer owns the instance. The visual state has to be in place before the match starts,
// as both branches at the end send it a transition.
std::shared_ptr<BackgammonGameInstance>
BackgammonGameInstance::create(Dependencies dependencies,
                               const BackgammonCreateSessionMessageData& creationData) {
    std::shared_ptr<BackgammonGameInstance> instance(new BackgammonGameInstance(std::move(dependencies)));
    // The instance owns the visual state, which is given these callbacks. Holding the instance
    // strongly in them would make a cycle and it would never be destroyed. Once the instance is
    // gone, isLocal answers false and the other callbacks do nothing.
    std::weak_ptr<BackgammonGameInstance> weak = instance;
    BackgammonVisualParts parts;
    parts.table = instance->deps_.table;
    parts.pages = instance->deps_.pages;
    parts.buttons = instance->deps_.buttonController;
    parts.pickupSynchronizer = instance->deps_.pickupSynchronizer;
    parts.trackMatchEnd = instance->deps_.trackMatchEnd;
    parts.isLocal = [weak](BackgammonColor color) {
        auto self = weak.lock();
        return self && self->isLocal(color);
    };
    parts.matchEnded = [weak] {
        auto self = weak.lock();
        if (self && self->deps_.gameSaveService) {
            self->deps_.gameSaveService->finish();
        }
    };
    parts.setTurn = [weak](BackgammonColor color, platform::TurnState turn) {
        auto self = weak.lock();
        if (self && self->deps_.playerSlots.playerSlots) {
            self->deps_.playerSlots.playerSlots->setTurn(seatIndex(color), turn);
        }
    };
    parts.refreshHighlights = [weak] {
        if (auto self = weak.lock()) {
            self->refreshHighlightsIfChanged();
        }
    };
    parts.answerDouble = [weak](BackgammonColor requester, bool accept) {
        if (auto self = weak.lock()) {
            self->answerDouble(requester, accept);
        }
    };
    instance->visual_ = BackgammonVisualState::make(std::move(parts), instance->state_);
    if (instance->deps_.table) {
        instance->deps_.table->setListener(instance);
    }
    instance->showViewer();
    if (instance->deps_.gameSaveService) {
        instance->deps_.gameSaveService->setInstance(instance);
    }
    // Checked here as well as in start, because start only logs a refusal and returns, which would
    // leave the constructor's state with no round started. A refused creation therefore still gets
    // a started match, under the given identifier and with seed 0.
    if (auto refusal = instance->refusalOfStart(creationData)) {
        log("refused the creation data, a new match starts: " + *refusal);
        instance->adopt(instance->freshMatch(creationData.matchID(), 0));
        instance->presentAtRest();
    } else {
        instance->start(creationData, true);
    }
    return instance;
}

// The state built here is a placeholder with a default identifier, no moves and no started round.
// create replaces it through adopt in both of its branches.
BackgammonGameInstance::BackgammonGameInstance(Dependencies dependencies)
    : deps_(std::move(dependencies)),
      state_(host::UUID{}, deps_.configuration, deps_.configuration.matchScore, {}, 0) {}

BackgammonGameInstance::~BackgammonGameInstance() {
    if (visual_) {
        visual_->animator().cancelAll();
    }
}

// The rules and the match score come from this instance's configuration; the caller supplies only
// the identifier and the dice seed.
BackgammonGameState BackgammonGameInstance::freshMatch(const host::UUID& matchID, std::int64_t seed) const {
    return BackgammonGameState(matchID, deps_.configuration, deps_.configuration.matchScore, {}, seed)
        .startRound(true);
}

// MARK: - Starting

std::optional<std::string>
BackgammonGameInstance::refusalOfStart(const BackgammonCreateSessionMessageData& data) const {
    // Replays the whole record as a trial and drops the result. start replays it again and
    // dereferences that second result without a test, so both calls must be given the same
    // arguments. The debug position below is tried in the same way.
    if (const auto* running = std::get_if<BackgammonCreateSessionMessageData::runningGame>(&data.value)) {
        std::string error;
        const auto& record = running->state;
        if (!BackgammonGameState::replay(record.matchID, deps_.configuration, record.moves, record.matchScore,
                                         record.seed, &error)) {
            return "a running game that does not replay: " + error;
        }
    }
    if (const auto* debug = std::get_if<BackgammonCreateSessionMessageData::debugGame>(&data.value)) {
        std::string error;
        if (!BackgammonShippedBotCalculator(deps_.configuration)
                 .debugGame(debug->matchID, debug->state, debug->seed, &error)) {
            return "a debug position that does not read: " + error;
        }
    }
    // A new game and a restart carry only an identifier and a seed, so there is nothing in them to
    // refuse.
    return std::nullopt;
}

// Serves creation as well as a start on a table already in play. The refusal comes before anything
// is touched, so a refused start leaves the running match, its pages and its animations as they
// are.
void BackgammonGameInstance::start(const BackgammonCreateSessionMessageData& data, bool atCreation) {
    if (auto refusal = refusalOfStart(data)) {
        log("refused a start: " + *refusal);
        return;
    }
    if (deps_.pages) {
        deps_.pages->close();
    }
    // A new match follows whatever the table still shows; a resumed or debug match drops it.
    if (const auto* fresh = std::get_if<BackgammonCreateSessionMessageData::newGame>(&data.value)) {
        log("start a new game");
        adopt(freshMatch(fresh->matchID, fresh->seed));
        presentOpening();
    } else if (const auto* restart = std::get_if<BackgammonCreateSessionMessageData::restart>(&data.value)) {
        log(atCreation ? "restart" : "start a new game");
        adopt(freshMatch(restart->matchID, restart->seed));
        presentOpening();
    } else if (const auto* running =
                   std::get_if<BackgammonCreateSessionMessageData::runningGame>(&data.value)) {
        log(atCreation ? "start from running game" : "start from resume");
        const auto& record = running->state;
        auto replayed = BackgammonGameState::replay(record.matchID, deps_.configuration, record.moves,
                                                    record.matchScore, record.seed);
        // An empty log has no round to rebuild, so the match is started from the recorded
        // identifier and seed instead of taking the replayed state.
        adopt(record.moves.empty() ? freshMatch(record.matchID, record.seed) : *replayed);
        // Cancelled before the next transition, so nothing still queued for the former match plays
        // ahead of the resumed one.
        visual_->animator().cancelAll();
        // A match opened with no more than its opening roll logged plays its opening again; a
        // match resumed on a running table does so only for an empty log. A later one slides its
        // pieces to where they stand (a finished match shows its win screen again; it is never
        // recorded again).
        if (record.moves.size() <= (atCreation ? 1U : 0U)) {
            // With one logged action, a match opened at creation compares 1 with 1 and comes here;
            // the same record resumed on a running table compares 1 with 0 and is shown at rest.
            presentOpening();
        } else {
            presentAtRest();
        }
    } else {
        const auto& debug = std::get<BackgammonCreateSessionMessageData::debugGame>(data.value);
        log("start a debug game");
        adopt(BackgammonShippedBotCalculator(deps_.configuration)
                  .debugGame(debug.matchID, debug.state, debug.seed)
                  ->startRound(false));
        visual_->animator().cancelAll();
        // A debug position replays the opening only for an empty log.
        if (state_.moves.empty()) {
            presentOpening();
        } else {
            visual_->transition(BackgammonVisualSubstateType::resetBoard(), state_);
        }
    }
    // The bots are handed a record built from state_, so they are asked only after the new match
    // has been adopted.
    restartBotTurns();
}

// Replaces the whole match. The selection and the outstanding request belong to the former one: a
// wait carried over would block the auto bear-off until its patience ran out. Nothing is shown
// here; the caller chooses the transition.
void BackgammonGameInstance::adopt(BackgammonGameState state) {
    state_ = std::move(state);
    selected_.reset();
    awaitingExecution_ = false;
    refreshHighlights();
}

// Leaves the animation queue alone, so the opening follows what is still being shown. A caller
// that wants the former match gone cancels the queue first.
void BackgammonGameInstance::presentOpening() {
    visual_->transition(BackgammonVisualSubstateType::animateStartingPositions(
                            BackgammonVisualSubstateType::executeFirstRoll(state_)),
                        state_);
}

// Drops whatever is still playing and shows the match as it stands. A match with an empty log gets
// the substate that fits its state, others a reset of the board. A change of seats comes through
// here too and so cuts short a running animation.
void BackgammonGameInstance::presentAtRest() {
    visual_->animator().cancelAll();
    visual_->transition(state_.moves.empty() ? BackgammonVisualState::substateType(state_)
                                             : BackgammonVisualSubstateType::resetBoard(),
                        state_);
}

// MARK: - Executed updates

std::optional<std::string>
BackgammonGameInstance::refusalOf(const BackgammonStateUpdateMessageData& update) const {
    return Referee::refusalOf(state_, update);
}

std::optional<std::int64_t>
BackgammonGameInstance::requestingSeat(const BackgammonStateUpdateMessageData& update) const {
    // No colour means that no seat can be named for this update, and the result stays empty.
    const auto color = Referee::actingColor(state_, update);
    return color ? std::optional<std::int64_t>(seatIndex(*color)) : std::nullopt;
}

// A refused double is told as pressed first.
void BackgammonGameInstance::logRefusal(const BackgammonStateUpdateMessageData& update,
                                        const std::string& refusal) {
    if (std::holds_alternative<Update::requestDouble>(update.value) && refusal == "not allowed to double") {
        log("doublingCubePressed");
    }
    log(refusal);
}

// Applies one executed update. A disallowed pass, an empty action and a move list are taken out
// before the general check because each needs its own treatment; what reaches the visit at the end
// has passed the referee. An update refused by that check leaves awaitingExecution_ as it was, so
// a request of this device keeps waiting until its own execution arrives or tick gives up on it.
void BackgammonGameInstance::perform(const BackgammonStateUpdateMessageData& update) {
    // A pass the rules do not allow is dropped with no line of the instance's: the rules' check
    // says why.
    if (const auto* pass = std::get_if<Update::pass>(&update.value);
        pass && state_.endingReason == BackgammonEndingReason::none && !state_.canPass(pass->turn)) {
        restartBotTurns();
        return;
    }
    // An empty action changes nothing and is not told.
    if (std::holds_alternative<Update::emptyAction>(update.value)) {
        return;
    }
    // A move list is judged as it is applied, move by move where it is not one legal sequence.
    if (const auto* move = std::get_if<Update::move>(&update.value)) {
        // Cleared before the moves are judged, so a list refused at once or partway still ends the
        // wait.
        awaitingExecution_ = false;
        performNetworkedMove(move->_0, move->isDrag);
        refreshHighlights();
        return;
    }
    if (auto refusal = refusalOf(update)) {
        logRefusal(update, *refusal);
        // A refused answer of a bot must not leave the match waiting for it.
        restartBotTurns();
        return;
    }
    if (const auto* drop = std::get_if<Update::drop>(&update.value)) {
        // Only the pieces move back, behind what is being shown: the match does not change,
        // and a request of this device is still on its way.
        if (auto& parts = visual_->parts(); parts.table) {
            parts.table->returnPieces(drop->pieceIds, parts.animator);
        }
        return;
    }
    awaitingExecution_ = false;
    std::visit(platform::overloaded{
                   [&](const Update::rollDice&) { performDiceRoll(); },
                   [&](const Update::undo&) { performUndo(); },
                   [&](const Update::pass&) {
                       log("perform pass");
                       endTurn(true);
                   },
                   [&](const Update::confirm&) {
                       log("perform confirm");
                       endTurn(false);
                   },
                   [&](const Update::requestDouble& action) { performRequestDouble(action.requester); },
                   [&](const Update::doubleAccept& action) { performAcceptDouble(action.requester); },
                   [&](const Update::doubleReject& action) { performRejectDouble(action.requester); },
                   // An empty action and a drop change nothing here.
                   [](const auto&) {
                   }},
               update.value);
    refreshHighlights();
}

// Tries the list as one legal sequence first and falls back to single moves. The joined list of an
// auto bear-off may need the fallback, since it can hold several sequences. If the third of three
// single moves is refused, the first two remain applied, shown and saved.
void BackgammonGameInstance::performNetworkedMove(const std::vector<BackgammonMoveAction>& moveList,
                                                  bool isDrag) {
    const auto pendingRefusal = [this]() -> std::optional<std::string> {
        if (!Referee::isDoublePending(state_)) {
            return std::nullopt;
        }
        // The requester is read from the last logged action, which is touched only once a double
        // is known to be pending.
        return "networked move was not allowed because pending doubling request from " +
               std::string(caseName(state_.moves.back().requester));
    };
    if (auto refusal = pendingRefusal()) {
        log(*refusal);
        return;
    }
    selected_.reset();
    // A dragged piece already stands at its place on the dragging device: a drag shows each
    // piece's last step from where it stands, a press every step.
    if (state_.isPossibleMoveSequence(moveList)) {
        // The run works on a copy and returns both ends, so state_ can be replaced before the
        // presentation, which still has the old board to start from.
        const MoveSequenceResult result = executeMoveSequence(state_, moveList);
        state_ = result.newState;
        presentMoveSequence(result, !isDrag);
        save();
    } else {
        for (const BackgammonMoveAction& move : moveList) {
            // Asked again for each move because state_ is replaced on every pass.
            if (auto refusal = pendingRefusal()) {
                log(*refusal);
                return;
            }
            if (!state_.isPossibleMoveSequence({move})) {
                // The moves before it stay applied; the bots are not asked again.
                log("networked move was not allowed");
                return;
            }
            const MoveSequenceResult result = executeMoveSequence(state_, {move});
            state_ = result.newState;
            presentMoveSequence(result, !isDrag);
            save();
        }
    }
    restartBotTurns();
}

// The transition gets the board before the moves as its starting state, while the board after them
// travels inside the substate. Passing the new state in both places would lose the position from
// which the pieces set out.
void BackgammonGameInstance::presentMoveSequence(const MoveSequenceResult& result, bool wholeSequence) {
    std::vector<VisualMoveExecutionCommand> commands = result.visualCommands;
    if (!wholeSequence) {
        commands.clear();
        for (const auto& [piece, command] : result.onlyLastVisualCommand) {
            commands.push_back(command);
        }
    }
    visual_->transition(
        BackgammonVisualSubstateType::executeMarkerMove(std::move(commands), wholeSequence, result.newState),
        result.oldState);
}

// Works out the state after the moves along with the commands that show them, without touching the
// instance's state. The moves must be legal already: a missing piece or an impossible target ends
// in fatalError, not in a refusal, which is why callers ask isPossibleMoveSequence first.
BackgammonGameInstance::MoveSequenceResult
BackgammonGameInstance::executeMoveSequence(const BackgammonGameState& state,
                                            const std::vector<BackgammonMoveAction>& moves) {
    using Command = VisualMoveExecutionCommand;
    MoveSequenceResult result{state, state, {}, {}};
    // A reference into the result, so each applied move advances newState and the next move finds
    // its piece on the updated board.
    BackgammonGameState& s = result.newState;
    for (const BackgammonMoveAction& move : moves) {
        if (move.kind == BackgammonMoveAction::Kind::move) {
            // Looked up before the move is applied, because afterwards the piece no longer stands
            // at its starting place.
            const auto piece = s.board.pieceAt(move.from);
            if (!piece) {
                fatalError("no piece at from position");
            }
            if (move.to.kind() == BackgammonPosition::Kind::bar) {
                fatalError("not possible to move to bar");
            }
            s = s.applying(move);
            const Command command =
                move.to.kind() == BackgammonPosition::Kind::nest
                    ? Command{Command::nest{*piece, move.from, {move.to.color()}, move.to.index()}}
                    : Command{Command::move{*piece, move.from, move.to.point(), move.to.index()}};
            result.visualCommands.push_back(command);
            // Keyed by piece, so a later step replaces an earlier one. A piece going from point 8
            // to 5 and on to 3 leaves two entries in visualCommands but only the step from 5 to 3
            // here, which is what a drag shows.
            result.onlyLastVisualCommand.insert_or_assign(piece->id, command);
            continue;
        }
        if (move.to.kind() == BackgammonPosition::Kind::bar) {
            fatalError("cannot capture in bar");
        }
        if (move.to.kind() == BackgammonPosition::Kind::nest) {
            fatalError("cannot capture in nest");
        }
        const auto captured = s.board.pieceAt(move.to);
        if (!captured) {
            fatalError("no piece to capture");
        }
        const BackgammonBarPosition bar{captured->color};
        // Counted before the capture is applied, so it is the number of pieces already waiting
        // there: 0 for the first captured piece, 1 for the second.
        const auto barCount = static_cast<std::int64_t>(s.board.bar(captured->color).size());
        const auto piece = s.board.pieceAt(move.from);
        if (!piece) {
            fatalError("no piece at updated position");
        }
        s = s.applying(move);
        result.visualCommands.push_back({Command::moveAndCapture{
            *captured, *piece, move.from, move.to.point(), move.to.index(), bar, barCount}});
        // The full list tells a capture as one joint command. Here it is split in two, since the
        // map holds one last step per piece and both pieces have moved.
        result.onlyLastVisualCommand.insert_or_assign(
            piece->id, Command{Command::move{*piece, move.from, move.to.point(), move.to.index()}});
        result.onlyLastVisualCommand.insert_or_assign(
            captured->id, Command{Command::capture{*captured, move.from, bar, barCount}});
    }
    return result;
}

// Whether the undo is allowed was settled in perform. The state before it is kept because the
// transition starts from the board still on show.
void BackgammonGameInstance::performUndo() {
    log("perform undo");
    const BackgammonGameState before = state_;
    state_ = state_.undo();
    selected_.reset();
    visual_->transition(BackgammonVisualSubstateType::undo(state_), before);
    restartBotTurns();
    save();
}

// Finishes the turn on a copy first, because that may end the round; state_ is then left for
// roundEnded to replace. In a round that goes on, a confirmed turn is shown from the old state,
// while a pass moves straight to waiting for the next roll. The automatic roll comes last, when
// the new turn is already in place and saved.
void BackgammonGameInstance::endTurn(bool isPass) {
    const BackgammonGameState next = state_.finishTurn();
    if (next.endingReason != BackgammonEndingReason::none) {
        roundEnded(next);
        return;
    }
    const BackgammonGameState before = state_;
    state_ = next;
    if (isPass) {
        visual_->transition(BackgammonVisualSubstateType::waitForRollDice(), state_);
    } else {
        visual_->transition(BackgammonVisualSubstateType::executePass(state_), before);
    }
    restartBotTurns();
    save();
    automaticRoll();
}

void BackgammonGameInstance::performDiceRoll() {
    log("perform dice roll");
    const BackgammonGameState before = state_;
    // The update carries no dice. The roll comes out of the state itself, which holds the seed and
    // the rolls made so far.
    state_ = state_.rollDice();
    visual_->transition(BackgammonVisualSubstateType::executeDiceRoll(state_), before);
    restartBotTurns();
    save();
}

void BackgammonGameInstance::performRequestDouble(BackgammonColor requester) {
    log("doublingCubePressed");
    state_ = state_.requestDouble(requester);
    visual_->transition(BackgammonVisualSubstateType::doublingRequested(requester), state_);
    // Saved as it happens, as its answer is: a match resumed later asks for the answer again.
    save();
    restartBotTurns();
}

void BackgammonGameInstance::performAcceptDouble(BackgammonColor requester) {
    log("perform Accept double");
    state_ = state_.acceptDouble(requester);
    // Saved once state_ holds the accepted double, so a match resumed from here does not ask for
    // the answer again.
    save();
    visual_->transition(BackgammonVisualSubstateType::doublingAccepted(requester), state_);
    // The doubler rolls by hand: the automatic roll follows only a turn's end.
    restartBotTurns();
}

void BackgammonGameInstance::performRejectDouble(BackgammonColor requester) {
    log("perform Reject Double");
    // A rejected double ends the round on the same path as a finished turn, so achievements, the
    // end of the match and the next round are handled in one place.
    roundEnded(state_.rejectDouble(requester));
}

// Achievements are reported for each finished round, not just for the last of the match, and from
// the finished state, because newRound puts the next round in its place. When the match is over,
// the finished state stays as the current one and no further round begins.
void BackgammonGameInstance::roundEnded(const BackgammonGameState& finished) {
    reportAchievements(finished);
    if (finished.isMatchOver(finished.endingReason)) {
        state_ = finished;
        selected_.reset();
        visual_->transition(BackgammonVisualSubstateType::endGame(), state_);
        save();
        return;
    }
    newRound(finished);
}

void BackgammonGameInstance::newRound(const BackgammonGameState& finished) {
    log("start a new round");
    state_ = finished.startRound(true);
    selected_.reset();
    // The last move of the round lands first, then its result shows, then the next opening.
    visual_->transition(BackgammonVisualSubstateType::showRoundEndscreen(state_), finished);
    // The round's points are saved at once: a match resumed later goes on with them.
    save();
    restartBotTurns();
}

// Spares the player a press when rolling is the only choice. A player who may double has to
// choose, so nothing is sent then. Only a device that plays the colour on turn asks, and it sends
// a request like a press does, so the roll is made when the execution comes back.
void BackgammonGameInstance::automaticRoll() {
    if (!isPlaying() || !state_.canRollDice() || !isLocal(state_.currentTurn)) {
        return;
    }
    const bool mayDouble = state_.canRequestDouble(state_.currentTurn);
    if (!mayDouble) {
        sendRequest({Update::rollDice{}});
    }
}

void BackgammonGameInstance::botRequestRefused() {
    restartBotTurns();
}

// MARK: - Seats, bots, saving

void BackgammonGameInstance::playerSlotsChanged(const platform::GamePlayerSlots<Backgammon>& slots) {
    log("player slots changed to");
    // The new slots go in first, because the bots at the end are looked up and asked through them.
    deps_.playerSlots = slots;
    showViewer();
    presentAtRest();
    refreshHighlights();
    restartBotTurns();
}

void BackgammonGameInstance::showViewer() {
    if (!deps_.table) {
        return;
    }
    // Light first: a device that plays both colours sees the table from light's side.
    std::optional<BackgammonColor> viewer;
    for (BackgammonColor color : allColors) {
        if (!viewer && isLocal(color)) {
            viewer = color;
        }
    }
    // Stays empty when neither colour is played on this device, and the table is told so.
    deps_.table->setViewer(viewer);
}

// Describes the match by its log, not by its board: start rebuilds it from the identifier, moves,
// score and seed. The counts of rolls and rounds are extra facts that start does not read.
BackgammonCreateSessionMessageData BackgammonGameInstance::currentCreationData() const {
    BackgammonGameStateData record;
    record.moves = state_.moves;
    record.seed = state_.seed;
    record.rolls = static_cast<std::int64_t>(state_.dice.totalRollLedger.size());
    record.matchScore = state_.matchScore;
    record.matchID = state_.matchID;
    record.round = static_cast<std::int64_t>(state_.rounds.rounds.size());
    return {BackgammonCreateSessionMessageData::runningGame{std::move(record)}};
}

// Hands each bot seat the match as it stands now, without checking whose turn it is. The record is
// built from state_ at the moment of the call, so a change has to be stored there first.
void BackgammonGameInstance::restartBotTurns() {
    if (!deps_.playerSlots.playerSlots) {
        return;
    }
    for (std::int64_t seat : {0, 1}) {
        if (deps_.playerSlots.isAiSlot(seat)) {
            deps_.playerSlots.executeBotTurn(seat, currentCreationData());
        }
    }
}

void BackgammonGameInstance::reportAchievements(const BackgammonGameState& finishedRound) {
    if (!deps_.achievementManager || !deps_.playerSlots.playerSlots) {
        return;
    }
    const auto slots = deps_.playerSlots;
    const BackgammonAchievement::Seats seats{
        [slots](std::int64_t seat) { return slots.isLocalPlayerSlot(seat); },
        [slots](std::int64_t seat) { return slots.isAiSlot(seat); },
        [slots](std::int64_t seat) {
            return slots.aiConfiguration(seat);
        }};
    // Held weakly, so the callback does not keep the manager alive and a report after its end does
    // nothing.
    std::weak_ptr<platform::AchievementManager> manager = deps_.achievementManager;
    BackgammonAchievement::make(seats, finishedRound)
        .updateAchievements([manager](auto id, std::int64_t value) {
            if (auto m = manager.lock()) {
                m->report(id, value);
            }
        });
}

// No state is passed along: the service was given the instance in create. That is why the methods
// here replace state_ before they call this.
void BackgammonGameInstance::save() {
    if (deps_.gameSaveService) {
        deps_.gameSaveService->save();
    }
}

void BackgammonGameInstance::showStatistics() {
    if (deps_.pages) {
        deps_.pages->showStatistics();
    }
}

// MARK: - Contract

void BackgammonGameInstance::tick(double deltaTime) {
    // Read before the update, so the step from busy to idle is noticed in the very tick where it
    // happens. The highlights are refreshed on that step and not on every idle tick.
    const bool wasIdle = visual_->animator().isIdle();
    time_ += deltaTime;
    visual_->update(deltaTime);
    if (deps_.table) {
        deps_.table->tick(deltaTime);
    }
    if (deps_.pages) {
        deps_.pages->tick(deltaTime);
    }
    // A request the arbitrator dropped never comes back: the player may try again.
    const bool expired = awaitingExecution_ && time_ - awaitingSince_ > requestPatienceSeconds;
    // The comparison is strict: a request sent at time 10 is still waited for at 14.0 and given up
    // in the first tick after that.
    if (expired) {
        log("no execution came back for the last request");
        awaitingExecution_ = false;
    }
    if ((!wasIdle && visual_->animator().isIdle()) || expired) {
        refreshHighlights();
    }
}

// Takes the earliest need of everything tick serves, so the next frame does not come too late for
// any of them. Whatever else tick comes to time needs its counterpart here.
host::FrameDue BackgammonGameInstance::secondsUntilDue() const {
    host::FrameDue due = visual_->secondsUntilDue();
    if (awaitingExecution_) {
        // A request sent at time 10 is due in 1 second at time 13. At 15 the difference would be
        // -1, which the lower bound turns into 0.
        due = host::earliestDue(due, std::max(requestPatienceSeconds - (time_ - awaitingSince_), 0.0));
    }
    if (deps_.table) {
        due = host::earliestDue(due, deps_.table->secondsUntilDue());
    }
    if (deps_.pages) {
        due = host::earliestDue(due, deps_.pages->secondsUntilDue());
    }
    return due;
}

// Presses only send requests or open pages; the match itself does not change here.
void BackgammonGameInstance::handleInGameUIEvent(BackgammonInGameEvent event) {
    switch (event) {
    case BackgammonInGameEvent::showStatistics:
        showStatistics();
        break;
    case BackgammonInGameEvent::undo:
        if (!isLocal(state_.currentTurn) || !state_.canUndo() || state_.moves.empty()) {
            break;
        }
        if (Referee::isDoublePending(state_)) {
            log(std::string("undo was not allowed because pending doubling request from ") +
                std::string(caseName(state_.moves.back().requester)));
            break;
        }
        // Only a move or an earlier undo can be taken back by this press. If the last action is a
        // roll, nothing is sent.
        if (lastIs(state_, BackgammonAction::Kind::move) || lastIs(state_, BackgammonAction::Kind::undo)) {
            // Both buttons go off before the request leaves, so a second press does not follow
            // while the first is still under way.
            setButton(BackgammonCustomButton::undo, false);
            setButton(BackgammonCustomButton::autoBearOff, false);
            sendRequest({Update::undo{}}); // the sender logs "try undo"
        }
        break;
    case BackgammonInGameEvent::autoBearOff:
        log("autoBearOffPressed");
        if (!state_.board.isRace()) {
            break;
        }
        if (Referee::isDoublePending(state_)) {
            log(std::string("auto bear-off was not allowed because pending doubling request from ") +
                std::string(caseName(state_.moves.back().requester)));
            break;
        }
        setButton(BackgammonCustomButton::autoBearOff, false);
        playAutoBearOff();
        break;
    }
}

void BackgammonGameInstance::playAutoBearOff() {
    if (!isLocal(state_.currentTurn) || !isPlaying() || awaitingExecution_) {
        return;
    }
    // Worked out on a copy: nothing changes here until the executions come back.
    BackgammonGameState copy = state_;
    std::vector<std::vector<BackgammonMoveAction>> collected;
    // With no possible move nothing is collected, and the empty list at the end sends no request.
    if (copy.possibleMoves.count() >= 1) {
        auto sequence = BackgammonAutoBearOff::nextMoveSequence(copy, copy.currentTurn);
        if (!copy.canMove(sequence)) {
            return;
        }
        for (;;) {
            for (const auto& move : sequence) {
                copy = copy.applying(move);
            }
            collected.push_back(sequence);
            if (copy.possibleMoves.count() == 0) {
                break;
            }
            sequence = BackgammonAutoBearOff::nextMoveSequence(copy, copy.currentTurn);
            // An empty sequence would leave the copy unchanged and the loop would never end.
            // Leaving here also drops the sequences collected so far, so a plan that breaks off is
            // not sent in part.
            if (sequence.empty() || !copy.isPossibleMoveSequence(sequence)) {
                return;
            }
        }
    }
    // One request for the whole rest of the turn: the arbitrator applies it move by move, and
    // no other press of this player can come between its parts.
    std::vector<BackgammonMoveAction> all;
    for (const auto& sequence : collected) {
        all.insert(all.end(), sequence.begin(), sequence.end());
    }
    if (!all.empty()) {
        // Marked as not dragged, so that performNetworkedMove shows every step of every piece.
        sendRequest({Update::move{std::move(all), false}});
    }
}

// The match stays as it stands (every change was saved as it happened): only its presentation
// goes. Cancelling also lets go of a queued end screen, which holds the visual state.
void BackgammonGameInstance::tearDown() {
    if (deps_.table) {
        deps_.table->tearDown();
    }
    // Left before the queue is cancelled, so anything queued on the way out is dropped as well.
    visual_->exitCurrent();
    visual_->animator().cancelAll();
}

void BackgammonGameInstance::setButton(BackgammonCustomButton button, bool enabled) {
    // True just when the button differs from what is wanted: disabled and to be enabled compares
    // true with true and calls the controller, disabled and to stay so compares true with false
    // and does not. The controller thus hears only of changes.
    if (deps_.buttonController && deps_.buttonController->isDisabled(button) == enabled) {
        deps_.buttonController->setEnabled(button, enabled);
    }
}

void BackgammonGameInstance::refreshButtons() {
    const bool moving = localTakesInput() && !state_.canRollDice();
    // Follows the conditions under which handleInGameUIEvent sends an undo. If the two drift
    // apart, an enabled button could do nothing when pressed.
    setButton(BackgammonCustomButton::undo, moving && state_.canUndo() &&
                                                (lastIs(state_, BackgammonAction::Kind::move) ||
                                                 lastIs(state_, BackgammonAction::Kind::undo)));
    setButton(BackgammonCustomButton::autoBearOff,
              moving && state_.possibleMoves.count() > 0 && state_.board.isRace());
}

} // namespace backgammon
