#include "games/checkers/session/CheckersGame.hpp"

#include "games/checkers/session/CheckersHints.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace checkers {

namespace {

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::checkers);
}

bool onBoard(std::int64_t x, std::int64_t y) {
    return CheckersPosition{x, y}.isOnBoard();
}

} // namespace

CheckersGame::CheckersGame(Dependencies dependencies)
    : deps_(std::move(dependencies)), gameState_(CheckersGameState::fromMoves(deps_.configuration, {})) {}

std::shared_ptr<CheckersGame> CheckersGame::create(Dependencies dependencies,
                                                   const CheckersCreateSessionMessageData& creationData) {
    std::shared_ptr<CheckersGame> game(new CheckersGame(std::move(dependencies)));
    game->currentMatchID_ = creationData.matchId();
    game->deps_.table->setSquareListener(game);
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
    adopt(CheckersGameState::fromMoves(deps_.configuration, {}), matchId);
    requestBotTurns();
}

bool CheckersGame::startFromRunningGame(const CheckersGameStateData& data, const host::UUID& matchId) {
    log("start from running state");
    std::string refusal;
    auto replayed = CheckersGameState::fromStateData(deps_.configuration, data, &refusal);
    if (!replayed) {
        log("refused a running game that does not replay: " + refusal);
        return false;
    }
    adopt(std::move(*replayed), matchId);
    if (gameState_.isOver()) {
        // A match that had ended is shown, neither reported nor stored again.
        showEnd(true);
        return true;
    }
    requestBotTurns();
    return true;
}

void CheckersGame::restart(const host::UUID& matchId) {
    log("restart");
    startFromBlankState(matchId);
}

void CheckersGame::adopt(CheckersGameState state, const host::UUID& matchId) {
    animator_.cancelAll();
    time_ = 0.0;
    gameState_ = std::move(state);
    currentMatchID_ = matchId;
    selected_.reset();
    awaitingExecution_ = false;
    deps_.pages->close();
    deps_.table->followRemoteDrags({});
    std::weak_ptr<CheckersGame> weak = weak_from_this();
    if (!gameState_.moves().empty() || gameState_.isOver()) {
        for (int seat = 0; seat < 2; ++seat)
            deps_.playerSlots.endTurn(seat);
        deps_.table->showState(gameState_);
        presentTurn();
        return;
    }
    // A new match opens with its pieces dropping onto the board; the turn begins after it. The
    // group's first step takes the turn from both seats and clears the hint boxes.
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        auto self = weak.lock();
        if (!self)
            return;
        for (int seat = 0; seat < 2; ++seat)
            self->deps_.playerSlots.endTurn(seat);
        for (int seat = 0; seat < 2; ++seat)
            self->deps_.table->setHint(seat, {});
    })});
    deps_.table->playStart(gameState_, animator_);
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        // A move that came meanwhile presents the turn after its own animation.
        if (auto self = weak.lock(); self && self->gameState_.moves().empty() && !self->gameState_.isOver())
            self->presentTurn();
    })});
}

// MARK: - Executed updates

std::optional<std::string> CheckersGame::refusalOf(const CheckersStateUpdateMessageData& update) const {
    if (gameState_.isOver())
        return "the match has ended";
    if (const auto* move = std::get_if<CheckersStateUpdateMessageData::move>(&update.value)) {
        if (!onBoard(move->fromX, move->fromY) || !onBoard(move->toX, move->toY))
            return "a square off the board";
        if (!gameState_.legalMove(move->fromX, move->fromY, move->toX, move->toY)) {
            return "move from: " + toString(CheckersPosition{move->fromX, move->fromY}) + " to " +
                   toString(CheckersPosition{move->toX, move->toY}) + " is not a valid move";
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> CheckersGame::requestingSeat(const CheckersStateUpdateMessageData& update) const {
    if (const auto* forfeit = std::get_if<CheckersStateUpdateMessageData::forfeit>(&update.value))
        return seat(forfeit->colorWhoForfeited);
    return seat(gameState_.currentTurn());
}

void CheckersGame::performNetworkedMove(std::int64_t fromX, std::int64_t fromY, std::int64_t toX,
                                        std::int64_t toY) {
    const CheckersStateUpdateMessageData update{CheckersStateUpdateMessageData::move{fromX, fromY, toX, toY}};
    if (auto refusal = refusalOf(update)) {
        log("refused an executed move: " + *refusal);
        return;
    }
    const CheckersMove move = *gameState_.legalMove(fromX, fromY, toX, toY);
    // Queued after what is still playing (the opening, the previous move): the table builds
    // each step from where the pieces are when it starts.
    const CheckersGameState before = gameState_;
    gameState_ = before.applying(move);
    deps_.table->followRemoteDrags({});
    selected_.reset();
    awaitingExecution_ = false;
    deps_.table->showHighlights({});
    std::weak_ptr<CheckersGame> weak = weak_from_this();
    // As the move starts: the hint boxes are cleared unless the mover goes on capturing.
    const bool turnChanges = gameState_.currentTurn() != before.currentTurn();
    if (gameState_.lastMoveColor() != gameState_.currentTurn()) {
        animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                for (int seat = 0; seat < 2; ++seat)
                    self->deps_.table->setHint(seat, {});
            }
        })});
    }
    // The mover travels (and crowns), the victim flies to its boneyard slot; then the
    // achievements are reported, the seat that moved loses the turn and what follows is shown.
    deps_.table->playMove(before, move, gameState_, animator_);
    const auto achievements = captureAchievements(move);
    const std::int64_t moverSeat = seat(before.currentTurn());
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak, achievements] {
        if (auto self = weak.lock())
            self->reportAchievements(achievements);
    })});
    if (turnChanges) {
        animator_.enqueue(platform::MetaRigList{platform::metaCall([weak, moverSeat] {
            if (auto self = weak.lock())
                self->deps_.playerSlots.endTurn(moverSeat);
        })});
    }
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        if (auto self = weak.lock())
            self->finishMove();
    })});
    if (!gameState_.isOver())
        requestBotTurns();
    // The move that ends the match is saved like any other: the stored row carries its winner.
    save();
}

void CheckersGame::finishMove() {
    // Only the last of several queued moves presents what follows.
    if (!animator_.pendingAnimations().empty())
        return;
    if (gameState_.isOver())
        showEnd(false);
    else
        presentTurn();
}

void CheckersGame::performNetworkedForfeit(CheckersColor colorWhoForfeited) {
    if (gameState_.isOver()) {
        log("ignored a forfeit of " + std::string(caseName(colorWhoForfeited)) +
            " after the end of the match");
        return;
    }
    animator_.cancelAll();
    gameState_ = gameState_.withForcedEnding(colorWhoForfeited == CheckersColor::white
                                                 ? CheckersForcedEndingReason::whiteForfeited
                                                 : CheckersForcedEndingReason::blackForfeited);
    deps_.table->showState(gameState_);
    save();
    showEnd(false);
}

void CheckersGame::showEnd(bool resumed) {
    selected_.reset();
    deps_.table->followRemoteDrags({});
    for (int seat = 0; seat < 2; ++seat)
        deps_.playerSlots.endTurn(seat);
    deps_.table->showHighlights({});
    for (int seat = 0; seat < 2; ++seat)
        deps_.table->setHint(seat, {});
    if (!resumed)
        trackMatchResult();
    deps_.pages->showWin(matchEnd());
}

CheckersMatchEnd CheckersGame::matchEnd() const {
    CheckersMatchEnd end;
    end.reason = gameState_.endingReason();
    end.players = {deps_.playerSlots.occupant(0), deps_.playerSlots.occupant(1)};
    // A draw names both seats as winners, black's first, so that the end page lights both.
    const auto winner = winnerText(end.reason);
    if (winner == "White")
        end.winners = {end.players[0]};
    else if (winner == "Black")
        end.winners = {end.players[1]};
    else if (winner == "Draw")
        end.winners = {end.players[1], end.players[0]};
    end.statistics = gameState_.statistics();
    return end;
}

// MARK: - Seats and bots

void CheckersGame::requestBotTurns() {
    if (gameState_.isOver())
        return;
    for (int seat = 0; seat < 2; ++seat) {
        if (deps_.playerSlots.isAiSlot(seat))
            deps_.playerSlots.executeBotTurn(seat, currentCreationData());
    }
}

void CheckersGame::playRandomMove(int seat) {
    const int toMove = checkers::seat(gameState_.currentTurn());
    if (seat != toMove) {
        log("asked to play random move for " + std::to_string(seat) + " but current turn is " +
            std::to_string(toMove) + " so we will ignore that");
        return;
    }
    const auto& moves = gameState_.possibleMoves();
    if (moves.empty() || gameState_.isOver()) {
        log("there is no random move to make for slot " + std::to_string(seat) + " so skip");
        return;
    }
    const CheckersMove& move = moves[static_cast<std::size_t>(random_() % moves.size())];
    log("playing random move " + toString(move));
    deps_.networkSender.move(move.from.x, move.from.y, move.to.x, move.to.y);
}

void CheckersGame::playerSlotsChanged(const platform::GamePlayerSlots<Checkers>& slots) {
    log("player slots changed to");
    deps_.playerSlots = slots;
    if (animator_.isIdle() && !gameState_.isOver())
        presentTurn();
    requestBotTurns();
}

void CheckersGame::showStatistics() {
    deps_.pages->showStatistics();
}

void CheckersGame::forfeit() {
    if (gameState_.isOver())
        return;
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
    time_ += deltaTime;
    animator_.update(time_);
    deps_.table->tick(deltaTime);
}

host::FrameDue CheckersGame::secondsUntilDue() const {
    return host::earliestDue(host::dueWhile(!animator_.isIdle()), deps_.table->secondsUntilDue());
}

void CheckersGame::tearDown() {
    animator_.cancelAll();
    deps_.table->tearDown();
}

CheckersCreateSessionMessageData CheckersGame::currentCreationData() const {
    return {CheckersCreateSessionMessageData::runningGame{gameState_.stateData(), currentMatchID_}};
}

// MARK: - The local player's turn

bool CheckersGame::localPlayerToMove() const {
    return !gameState_.isOver() && !awaitingExecution_ &&
           deps_.playerSlots.isLocalPlayerSlot(seat(gameState_.currentTurn()));
}

bool CheckersGame::takesInput() const {
    return localPlayerToMove() && animator_.isIdle();
}

bool CheckersGame::hasMoveFrom(const CheckersPosition& square) const {
    const auto& moves = gameState_.possibleMoves();
    return std::any_of(moves.begin(), moves.end(), [&](const CheckersMove& m) { return m.from == square; });
}

std::optional<CheckersMove> CheckersGame::moveOfSelection(const CheckersPosition& to) const {
    if (!selected_)
        return std::nullopt;
    return gameState_.legalMove(selected_->x, selected_->y, to.x, to.y);
}

void CheckersGame::presentTurn() {
    CheckersTurnHighlights highlights;
    if (localPlayerToMove()) {
        for (const CheckersMove& move : gameState_.possibleMoves()) {
            if (std::find(highlights.pickable.begin(), highlights.pickable.end(), move.from) ==
                highlights.pickable.end())
                highlights.pickable.push_back(move.from);
        }
        // A capture that goes on has one piece to move: it stays picked.
        if (!selected_ && continuesCapture(gameState_) && highlights.pickable.size() == 1)
            selected_ = highlights.pickable.front();
        if (selected_) {
            highlights.selected = selected_;
            for (const CheckersMove& move : gameState_.possibleMoves()) {
                if (move.from == *selected_)
                    highlights.destinations.push_back(move.to);
            }
        }
    }
    deps_.table->showHighlights(highlights);
    // The hints first, then the seat to move is marked on its player's badge.
    CheckersSeatHolder holders[2];
    for (int seat = 0; seat < 2; ++seat)
        holders[seat] = deps_.playerSlots.isLocalPlayerSlot(seat) ? CheckersSeatHolder::localPlayer
                                                                  : CheckersSeatHolder::other;
    for (int seat = 0; seat < 2; ++seat)
        deps_.table->setHint(seat, checkersHintFor(gameState_, seat, holders, selected_));
    const int toMove = seat(gameState_.currentTurn());
    deps_.playerSlots.endTurn(1 - toMove);
    if (!gameState_.isOver())
        deps_.playerSlots.startTurn(toMove);
    // Then, while the other side is to move, the glows fade and the pieces it may move follow
    // what it carries from the start of that fade.
    std::vector<CheckersPosition> remotelyMovable;
    if (!gameState_.isOver() && !deps_.playerSlots.isLocalPlayerSlot(toMove)) {
        for (const CheckersPieceMove& move : gameState_.possiblePieceMoves()) {
            if (std::find(remotelyMovable.begin(), remotelyMovable.end(), move.from) == remotelyMovable.end())
                remotelyMovable.push_back(move.from);
        }
    }
    deps_.table->followRemoteDrags(remotelyMovable);
}

bool CheckersGame::acceptsSquare(const CheckersPosition& square) const {
    if (!takesInput())
        return false;
    return hasMoveFrom(square) || moveOfSelection(square).has_value();
}

void CheckersGame::squarePressed(const CheckersPosition& square) {
    if (!takesInput())
        return;
    if (moveOfSelection(square)) {
        sendMove(*selected_, square);
        return;
    }
    if (hasMoveFrom(square)) {
        // A second press on the picked piece puts it down again.
        if (selected_ == square && !continuesCapture(gameState_)) {
            log("dropped selection");
            selected_.reset();
        } else {
            log("selected");
            selected_ = square;
        }
        presentTurn();
        return;
    }
    deps_.table->warnAt(square);
}

bool CheckersGame::acceptsPickup(const CheckersPosition& square) const {
    return takesInput() && hasMoveFrom(square);
}

void CheckersGame::piecePickedUp(const CheckersPosition& square) {
    if (!acceptsPickup(square))
        return;
    selected_ = square;
    presentTurn();
}

bool CheckersGame::pieceDropped(const CheckersPosition& from, const std::optional<CheckersPosition>& to) {
    log("droped pickup");
    if (!takesInput() || !to) {
        // Let go off the board: the drag is given up, and with it the pick.
        unpick(from);
        return false;
    }
    if (*to == from) {
        // Put down where it was picked: the piece stays picked for a click on its square.
        selected_ = from;
        presentTurn();
        return false;
    }
    if (!gameState_.legalMove(from.x, from.y, to->x, to->y)) {
        deps_.table->warnAt(*to);
        presentTurn();
        return false;
    }
    sendMove(from, *to);
    return true;
}

void CheckersGame::pickupCancelled(const CheckersPosition& square) {
    log("droped pickup");
    unpick(square);
}

void CheckersGame::remoteCarryEnded() {
    // Only while the other side is to move and nothing plays: a move that came meanwhile is
    // shown by its own animation.
    if (gameState_.isOver() || deps_.playerSlots.isLocalPlayerSlot(seat(gameState_.currentTurn())) ||
        !animator_.isIdle())
        return;
    deps_.table->followRemoteDrags({});
    deps_.table->playReset(gameState_, animator_);
    std::weak_ptr<CheckersGame> weak = weak_from_this();
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        // A move queued behind the reset presents the turn after its own animation.
        if (auto self = weak.lock();
            self && !self->gameState_.isOver() && self->animator_.pendingAnimations().empty())
            self->presentTurn();
    })});
}

void CheckersGame::unpick(const CheckersPosition& square) {
    // A piece that must go on capturing stays picked: it is the only one that may move.
    if (selected_ == square && !continuesCapture(gameState_))
        selected_.reset();
    presentTurn();
}

void CheckersGame::sendMove(const CheckersPosition& from, const CheckersPosition& to) {
    awaitingExecution_ = true;
    selected_.reset();
    deps_.table->showHighlights({});
    deps_.networkSender.move(from.x, from.y, to.x, to.y);
}

// MARK: - Reports

std::vector<platform::AchievementIdentifier>
CheckersGame::captureAchievements(const CheckersMove& move) const {
    // Flagged when the move is made, reported after its animation.
    std::vector<platform::AchievementIdentifier> flagged;
    if (!move.isCapture())
        return flagged;
    const auto records = gameState_.moveRecords();
    if (records.empty())
        return flagged;
    const CheckersMoveRecord& record = records.back();
    if (!deps_.playerSlots.isLocalPlayerSlot(seat(record.color)))
        return flagged;
    flagged.push_back(platform::AchievementIdentifier::checkers100Captures);
    if (record.jumpIndex == 1)
        flagged.push_back(platform::AchievementIdentifier::checkersDoubleCapture);
    if (record.jumpIndex == 2)
        flagged.push_back(platform::AchievementIdentifier::checkersTripleCapture);
    if (record.jumpIndex == 3)
        flagged.push_back(platform::AchievementIdentifier::checkersQuadrupleCapture);
    return flagged;
}

void CheckersGame::reportAchievements(const std::vector<platform::AchievementIdentifier>& achievements) {
    if (!deps_.achievementManager)
        return;
    for (const auto identifier : achievements)
        deps_.achievementManager->report(identifier, 1);
}

void CheckersGame::trackMatchResult() {
    if (!deps_.trackMatchEnd)
        return;
    const bool whiteLocal = deps_.playerSlots.isLocalPlayerSlot(0),
               blackLocal = deps_.playerSlots.isLocalPlayerSlot(1);
    // A spectator reports nothing: it neither won nor lost.
    if (!whiteLocal && !blackLocal)
        return;
    const auto reason = gameState_.endingReason();
    // A draw is not reported, and neither is the other side's forfeit: only the device whose
    // player gave up reports it.
    const bool otherSideForfeited = (reason == CheckersEndingReason::whiteForfeited && !whiteLocal) ||
                                    (reason == CheckersEndingReason::blackForfeited && !blackLocal);
    const auto winner = winnerText(reason);
    if (winner == "Draw" || otherSideForfeited)
        return;
    deps_.trackMatchEnd((winner == "White" ? whiteLocal : blackLocal) ? platform::Analytics::Result::win
                                                                      : platform::Analytics::Result::lose);
}

void CheckersGame::save() {
    if (deps_.gameSaveService)
        deps_.gameSaveService->save();
}

} // namespace checkers
