/*
 * Runs one match: it holds the rules' state, the match identifier and the visual state that shows
 * both on the table. A player's forfeit and a random move are only sent through the network
 * sender; the state itself changes in performNetworkedMove and performNetworkedForfeit, which also
 * drive the visuals and save. Every start ends in adopt, which replaces state and identifier
 * together, and bots are asked only afterwards because their request carries both.
 */
#include "games/checkers/session/CheckersGame.hpp"

#include "platform/foundation/Logging.hpp"

namespace checkers {

namespace {

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::checkers);
}

bool onBoard(std::int64_t x, std::int64_t y) {
    return CheckersPosition{x, y}.isOnBoard();
}

} // namespace

// The later initialisers read deps_ and gameState_, not the moved-from parameter, so the class
// must declare deps_ first, then gameState_, then visualState_.
CheckersGame::CheckersGame(Dependencies dependencies)
    : deps_(std::move(dependencies)), gameState_(CheckersGameState::fromMoves(deps_.configuration, {})),
      visualState_(std::make_unique<CheckersVisualState>(deps_, gameState_)) {}

std::shared_ptr<CheckersGame> CheckersGame::create(Dependencies dependencies,
                                                   const CheckersCreateSessionMessageData& creationData) {
    std::shared_ptr<CheckersGame> game(new CheckersGame(std::move(dependencies)));
    game->currentMatchID_ = creationData.matchId();
    // Null for a new match or a restart, which go straight to start(). A running record is
    // replayed first, and only a refusal leads to start() with a new match.
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&creationData.value);
    // A running record that does not replay leaves a blank match under its identifier.
    if (!running || !game->startFromRunningGame(running->state, running->matchId))
        game->start(running ? CheckersCreateSessionMessageData{CheckersCreateSessionMessageData::newGame{
                                  running->matchId}}
                            : creationData);
    return game;
}

// MARK: - Starting

void CheckersGame::start(const CheckersCreateSessionMessageData& creationData) {
    // The result is not used here: a record that is refused leaves the current state, identifier
    // and pages as they were.
    if (const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&creationData.value))
        startFromRunningGame(running->state, running->matchId);
    else if (const auto* restarted =
                 std::get_if<CheckersCreateSessionMessageData::restart>(&creationData.value))
        restart(restarted->matchId);
    else
        startFromBlankState(creationData.matchId());
}

void CheckersGame::startFromBlankState(const host::UUID& matchId) {
    log("start from blankState");
    // Must come before the bots are asked, since currentCreationData() reads the state and
    // identifier set here.
    adopt(CheckersGameState::fromMoves(deps_.configuration, {}), matchId);
    requestBotTurns();
}

bool CheckersGame::startFromRunningGame(const CheckersGameStateData& data, const host::UUID& matchId) {
    log("start from running state");
    std::string refusal;
    // The replay goes into a separate value, so a refused record has changed nothing by the time
    // false is returned.
    auto replayed = CheckersGameState::fromStateData(deps_.configuration, data, &refusal);
    if (!replayed) {
        log("refused a running game that does not replay: " + refusal);
        return false;
    }
    adopt(std::move(*replayed), matchId);
    requestBotTurns();
    return true;
}

void CheckersGame::restart(const host::UUID& matchId) {
    log("restart");
    startFromBlankState(matchId);
}

void CheckersGame::adopt(CheckersGameState state, const host::UUID& matchId) {
    gameState_ = std::move(state);
    currentMatchID_ = matchId;
    // Pages of the previous match are closed before the new position is shown.
    deps_.pages->close();
    // A match with moves (resumed or joined) slides into place; a new one opens with its pieces
    // dropping onto the board.
    if (gameState_.moves().empty())
        visualState_->updateGameState(gameState_);
    else
        visualState_->resetToGameState(gameState_);
}

// MARK: - Executed updates

std::optional<std::string> CheckersGame::refusalOf(const CheckersStateUpdateMessageData& update) const {
    // Tested before the kind of update, so after the end even a forfeit is refused. No value as
    // the result means the update may be carried out.
    if (gameState_.isOver())
        return "the match has ended";
    if (const auto* move = std::get_if<CheckersStateUpdateMessageData::move>(&update.value)) {
        // The squares are checked first, so legalMove is asked only about squares on the board.
        if (!onBoard(move->fromX, move->fromY) || !onBoard(move->toX, move->toY))
            return "a square off the board";
        if (!gameState_.legalMove(move->fromX, move->fromY, move->toX, move->toY)) {
            return "move from: " + toString(CheckersPosition{move->fromX, move->fromY}) + " to " +
                   toString(CheckersPosition{move->toX, move->toY}) + " is not a valid move";
        }
    }
    return std::nullopt;
}

// A player may give up during the opponent's turn, so a forfeit belongs to the seat of its colour:
// black forfeiting while white is to move gives black's seat. Any other update belongs to the seat
// whose turn it is.
std::optional<std::int64_t> CheckersGame::requestingSeat(const CheckersStateUpdateMessageData& update) const {
    if (const auto* forfeit = std::get_if<CheckersStateUpdateMessageData::forfeit>(&update.value))
        return seat(forfeit->colorWhoForfeited);
    return seat(gameState_.currentTurn());
}

void CheckersGame::performNetworkedMove(std::int64_t fromX, std::int64_t fromY, std::int64_t toX,
                                        std::int64_t toY) {
    const CheckersStateUpdateMessageData update{CheckersStateUpdateMessageData::move{fromX, fromY, toX, toY}};
    if (auto refusal = refusalOf(update)) {
        // An illegal move is told as "move from: (x, y) to (x, y) is not a valid move".
        log(*refusal);
        return;
    }
    // Dereferencing is sound because refusalOf has just found this same move legal in the same
    // state.
    const CheckersMove move = *gameState_.legalMove(fromX, fromY, toX, toY);
    // Played after what is still playing (the opening, the previous move).
    const CheckersGameState before = gameState_;
    // The visual step needs both sides of the move: the resulting state inside the substate, and
    // the state before it.
    gameState_ = before.applying(move);
    visualState_->advanceSubstate(CheckersVisualSubstateType::executing(move, gameState_), before);
    if (!gameState_.isOver())
        requestBotTurns();
    // The move that ends the match is saved like any other: the stored row carries its winner.
    save();
}

void CheckersGame::performNetworkedForfeit(CheckersColor colorWhoForfeited) {
    // Without this check a late forfeit would put a forced ending on a match that is already
    // decided.
    if (gameState_.isOver()) {
        log("ignored a forfeit of " + std::string(caseName(colorWhoForfeited)) +
            " after the end of the match");
        return;
    }
    gameState_ = gameState_.withForcedEnding(colorWhoForfeited == CheckersColor::white
                                                 ? CheckersForcedEndingReason::whiteForfeited
                                                 : CheckersForcedEndingReason::blackForfeited);
    save();
    // This device's player gave up: the end is reported, then shown; the other side's forfeit
    // goes straight to the win screen.
    if (deps_.playerSlots.isLocalPlayerSlot(seat(colorWhoForfeited)))
        visualState_->advanceSubstate({CheckersVisualSubstateType::endGame{}}, gameState_);
    else
        visualState_->updateGameState(gameState_);
}

// MARK: - Seats and bots

void CheckersGame::requestBotTurns() {
    if (gameState_.isOver())
        return;
    // Each bot seat is asked, whoever is to move; the turn can be told from the match data sent
    // along.
    for (int seat = 0; seat < 2; ++seat) {
        if (deps_.playerSlots.isAiSlot(seat))
            deps_.playerSlots.executeBotTurn(seat, currentCreationData());
    }
}

void CheckersGame::playRandomMove(int seat) {
    // The parameter hides the function of the same name, hence the qualified call.
    const int toMove = checkers::seat(gameState_.currentTurn());
    if (seat != toMove) {
        log("asked to play random move for " + std::to_string(seat) + " but current turn is " +
            std::to_string(toMove) + " so we will ignore that");
        return;
    }
    const auto& moves = gameState_.possibleMoves();
    // An empty list must stop here, as the remainder below would divide by zero.
    if (moves.empty() || gameState_.isOver()) {
        log("there is no random move to make for slot " + std::to_string(seat) + " so skip");
        return;
    }
    // The remainder keeps the index in range: with 7 moves, a random 23 gives 23 % 7 = 2, the
    // third move.
    const CheckersMove& move = moves[static_cast<std::size_t>(random_() % moves.size())];
    log("playing random move " + toString(move));
    deps_.networkSender.move(move.from.x, move.from.y, move.to.x, move.to.y);
}

void CheckersGame::playerSlotsChanged(const platform::GamePlayerSlots<Checkers>& slots) {
    log("player slots changed to");
    // The game and the visual state are each given the new seats. Bots are asked again at the end
    // because a seat may have just become a bot's.
    deps_.playerSlots = slots;
    visualState_->setPlayerSlots(slots);
    if (!gameState_.isOver())
        visualState_->updateGameState(gameState_);
    requestBotTurns();
}

void CheckersGame::showStatistics() {
    deps_.pages->showStatistics();
}

void CheckersGame::forfeit() {
    if (gameState_.isOver())
        return;
    // Holds the last local seat found, and is used only if it is the only one. With a local player
    // on seat 0 and a bot on seat 1 the count is 1, and seat 0's colour is sent.
    std::optional<int> localSeat;
    int localSeats = 0;
    for (int seat = 0; seat < 2; ++seat) {
        if (deps_.playerSlots.isLocalPlayerSlot(seat)) {
            localSeat = seat;
            ++localSeats;
        }
    }
    // A spectator cannot forfeit, nor a device that holds both seats.
    if (localSeats != 1)
        return;
    deps_.networkSender.forfeit(colorForSeat(*localSeat));
}

// MARK: - Frames

void CheckersGame::tick(double deltaTime) {
    visualState_->tick(deltaTime);
}

host::FrameDue CheckersGame::secondsUntilDue() const {
    // Frames are wanted while an animation is running; otherwise the table alone decides when the
    // next one is due.
    return host::earliestDue(host::dueWhile(!visualState_->animator().isIdle()),
                             deps_.table->secondsUntilDue());
}

void CheckersGame::tearDown() {
    // The table lets the synchroniser and the camera go and takes the shadows away; then nothing
    // queued plays any more.
    deps_.table->tearDown();
    visualState_->tearDown();
}

CheckersCreateSessionMessageData CheckersGame::currentCreationData() const {
    // Always in the running form, even before the first move, so a receiver gets the position
    // along with the identifier.
    return {CheckersCreateSessionMessageData::runningGame{gameState_.stateData(), currentMatchID_}};
}

// MARK: - Reports

void CheckersGame::save() {
    // The save service is optional; without one nothing is stored and play goes on.
    if (deps_.gameSaveService)
        deps_.gameSaveService->save();
}

} // namespace checkers
