/*
 * Runs one match: it applies placements and passes to the referee, keeps the record of moves, and
 * drives the table, the pages, the seats' turns and the saves. Local input only sends a request;
 * the match changes when didRecievePlaceDisk or didPass is called. A placement updates the rules
 * at once but hands over the turn in finishMove, which the animator calls from tick. From there
 * the match either ends or continueTurn asks a bot, offers a pass or waits.
 */
#include "games/reversi/session/ReversiGameInstance.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/AchievementManager.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace reversi {

namespace {

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::reversi);
}

void logReceivedPlacement(int seat, int tileIndex) {
    log("[REVERSI] - RECIEVE PLACE DISK: For Seat: " + std::to_string(seat) +
        " - tile index: " + std::to_string(tileIndex));
}

// Tiles are numbered from 0 to 63 in lines of eight, so 7 ends the first line and 56 = 7 * 8
// begins the last.
bool isCorner(int tileIndex) {
    return tileIndex == 0 || tileIndex == 7 || tileIndex == 56 || tileIndex == 63;
}

} // namespace

// Judged by discs alone: 31:33 is a win if white is local and a loss otherwise. With both seats
// local, any match that is not drawn counts as a win.
platform::Analytics::Result matchResultForLocalPlayer(const ReversiGameStatistics& statistics,
                                                      bool blackIsLocal, bool whiteIsLocal) {
    if (statistics.scoreBlack == statistics.scoreWhite)
        return platform::Analytics::Result::draw;
    const bool winnerIsLocal = statistics.scoreBlack > statistics.scoreWhite ? blackIsLocal : whiteIsLocal;
    return winnerIsLocal ? platform::Analytics::Result::win : platform::Analytics::Result::lose;
}

ReversiGameInstance::ReversiGameInstance(Dependencies dependencies) : deps_(std::move(dependencies)) {}

std::shared_ptr<ReversiGameInstance> ReversiGameInstance::create(Dependencies dependencies,
                                                                 const ReversiGameCreationData& state) {
    // Setup waits until a shared_ptr owns the instance, because the listener and the
    // weak_from_this callbacks need one; inside the constructor weak_from_this would be empty.
    std::shared_ptr<ReversiGameInstance> instance(new ReversiGameInstance(std::move(dependencies)));
    instance->currentMatchID_ = state.matchId();
    instance->deps_.table->setTileListener(instance);
    instance->deps_.table->setOccupants(instance->deps_.playerSlots.occupant(0),
                                        instance->deps_.playerSlots.occupant(1));
    if (instance->deps_.gameSaveService)
        instance->deps_.gameSaveService->setInstance(instance);
    // Comes last, since starting a match already draws on the table and saves.
    instance->startMatch(state);
    return instance;
}

// MARK: - Starting and resetting

void ReversiGameInstance::startMatch(const ReversiGameCreationData& state) {
    if (const auto* running = std::get_if<ReversiGameCreationData::runningGame>(&state.value)) {
        std::string refusal;
        // The record is replayed on a separate referee before anything is touched. If it is
        // refused, a match already held stays as it is; an empty instance gets a new game under
        // the same identifier.
        auto replayed = ReversiMatchReferee::replayed(running->data.moves, &refusal);
        if (!replayed) {
            log("[REVERSI] - refused a running game that does not replay: " + refusal);
            if (!hasMatch_)
                newGame(running->matchId);
            return;
        }
        startFromRunningGame(running->matchId, running->data, std::move(*replayed));
    } else if (const auto* restarted = std::get_if<ReversiGameCreationData::restartGame>(&state.value)) {
        restart(restarted->matchId);
    } else {
        newGame(std::get<ReversiGameCreationData::newGame>(state.value).matchId);
    }
}

void ReversiGameInstance::newGame(const host::UUID& matchId) {
    log("[REVERSI] - New Game");
    currentMatchID_ = matchId;
    // A new game on an instance that already holds a match must not stack a second board on it.
    resetBoard();
    setUpTiles();
    placeStartingDisks();
    requestBotMove();
}

// Needs at least one move in the data, because the last entry decides the marker and the turn.
void ReversiGameInstance::startFromRunningGame(const host::UUID& matchId, const ReversiNetworkedData& data,
                                               ReversiMatchReferee replayed) {
    log("[REVERSI] - startFromRunningGame");
    currentMatchID_ = matchId;
    resetBoard();
    setUpTiles();
    deps_.pages->close();
    // Must follow resetBoard, which puts a fresh referee in place and would discard the replayed
    // position.
    referee_ = std::move(replayed);
    deps_.table->showPosition(referee_.board());
    replayRecord(data.moves);
    deps_.table->markLastPlaced(data.moves.back().tileIndex);
    deps_.table->showHint();
    checkForEndOfMatch(true);
}

// The argument must not be networkedData_.moves itself, as that list is cleared before the loop
// reads. No achievements are reported from here, so resuming a match does not count its flips and
// corners again.
void ReversiGameInstance::replayRecord(const std::vector<PlayerMoveData>& moves) {
    // The referee holds the whole position already; the record grows entry by entry and is
    // saved after each, as live placements are.
    networkedData_.moves.clear();
    for (const PlayerMoveData& move : moves) {
        logReceivedPlacement(move.playerID, move.tileIndex);
        networkedData_.moves.push_back(move);
        save();
    }
    refreshStatistics();
    handTurn(moves.back().playerID, referee_.seatToMove());
    updateHintMessage(false);
    enablePossibleMoves();
}

void ReversiGameInstance::restart(const host::UUID& matchId) {
    currentMatchID_ = matchId;
    log("[REVERSI] - Restart Game");
    resetBoard();
    setUpTiles();
    deps_.pages->close();
    placeStartingDisks();
    requestBotMove();
}

// Has to run after resetBoard, which clears hasMatch_; in the other order every update would be
// refused.
void ReversiGameInstance::setUpTiles() {
    isPlaying_ = true;
    hasMatch_ = true;
    deps_.table->setUpTiles();
}

void ReversiGameInstance::placeStartingDisks() {
    referee_ = ReversiMatchReferee();
    deps_.table->showPosition(referee_.board());
    deps_.table->restMarker();
    // The opening discs enter the record as ordinary moves, so the record alone is enough to
    // rebuild the scores and the position.
    replayRecord({openingMoves.begin(), openingMoves.end()});
    deps_.table->showHint();
}

void ReversiGameInstance::resetBoard() {
    referee_ = ReversiMatchReferee();
    networkedData_.moves.clear();
    deps_.table->setScores(statistics_.scoreBlack, statistics_.scoreWhite);
    deps_.table->resetBoard();
    // Also drops a queued finishMove, which would otherwise hand over the turn and save in the
    // next match. The clock returns to zero together with the animator.
    animator_.cancelAll();
    elapsedTimeAnimation_ = 0.0;
    hasMatch_ = false;
}

void ReversiGameInstance::tearDown() {
    deps_.table->tearDown();
    resetBoard();
}

// MARK: - Moves

std::optional<std::string> ReversiGameInstance::refusalOf(const ReversiStateUpdateMessageData& update) const {
    if (!hasMatch_)
        return "no match is running";
    return referee_.refusalOf(update);
}

// Checks nothing itself: refusalOf is the place where an update is tested.
void ReversiGameInstance::didRecievePlaceDisk(int seat, int tileIndex) {
    logReceivedPlacement(seat, tileIndex);
    networkedData_.moves.push_back({seat, tileIndex});
    // The previous move may still be playing: its end is dropped and every disc snapped to
    // rest, so nothing is left halfway.
    animator_.cancelAll();
    elapsedTimeAnimation_ = 0.0;
    // Must come before place: the board still lacks the new disc, which is then dropped, and the
    // flipped discs still show their old side.
    deps_.table->snapDisksToRest(referee_.board());
    const std::vector<int> flips = referee_.place(seat, tileIndex);
    deps_.table->dropDisk(seat, tileIndex, animator_);
    deps_.table->restMarker();
    deps_.table->flipDisks(seat, flips, animator_);
    refreshStatistics();
    tryRegisterAchievementNumberOfFlips(seat, static_cast<int>(flips.size()));
    // Tiles stay disabled until finishMove enables the next seat's moves.
    deps_.table->disableAllTiles();
    // A strong pointer would form a cycle, because the instance owns the animator and the animator
    // holds this callback.
    std::weak_ptr<ReversiGameInstance> weak = weak_from_this();
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak, seat, tileIndex] {
        if (auto self = weak.lock())
            self->finishMove(seat, tileIndex);
    })});
    tryRegisterAchievementCaptureCorner(seat, tileIndex);
}

void ReversiGameInstance::finishMove(int seat, int tileIndex) {
    handTurn(seat, referee_.seatToMove());
    updateHintMessage(false);
    enablePossibleMoves();
    deps_.table->markLastPlaced(tileIndex);
    checkForEndOfMatch(false);
    save();
}

// A pass adds nothing to the record, which holds placements. It places no disc either, so the turn
// goes on without a test for the end of the match.
void ReversiGameInstance::didPass(int seat) {
    log("[REVERSI] - There are no possible moves for seat " + std::to_string(seat) + ", PASSING");
    referee_.pass(seat);
    // The seats' turn states follow a pass as they follow a placement.
    handTurn(seat, referee_.seatToMove());
    updateHintMessage(true);
    enablePossibleMoves();
    continueTurn();
}

void ReversiGameInstance::checkForEndOfMatch(bool resumed) {
    if (!referee_.isMatchOver()) {
        continueTurn();
        return;
    }
    deps_.table->hideHint();
    deps_.table->disableAllTiles();
    // Stops bot requests and tile presses while hasMatch_ stays true, so the finished board
    // remains the current match.
    isPlaying_ = false;
    if (deps_.gameSaveService)
        deps_.gameSaveService->finish();
    // A resumed finished match was reported when it ended.
    if (!resumed)
        trackMatchResult();
    deps_.pages->showWin({deps_.playerSlots.occupant(0), deps_.playerSlots.occupant(1)}, statistics_);
}

// A bot is asked even when it has no move. A local player without one gets the pass page; in the
// remaining cases the match waits for a tile press or a remote move.
void ReversiGameInstance::continueTurn() {
    const int seat = referee_.seatToMove();
    if (deps_.playerSlots.isAiSlot(seat)) {
        requestBotMove();
    } else if (deps_.playerSlots.isLocalPlayerSlot(seat) && !referee_.ruleKeeper().hasPossibleMove(seat)) {
        showPassPage();
    }
}

// Callers need not check the seat first: this does nothing for a seat without a bot or after the
// end.
void ReversiGameInstance::requestBotMove() {
    const int seat = referee_.seatToMove();
    if (!isPlaying_ || !deps_.playerSlots.isAiSlot(seat))
        return;
    deps_.playerSlots.executeBotTurn(seat, currentCreationData());
}

void ReversiGameInstance::showPassPage() {
    std::weak_ptr<ReversiGameInstance> weak = weak_from_this();
    deps_.pages->showPass([weak] {
        if (auto self = weak.lock())
            self->passUIClicked();
    });
}

void ReversiGameInstance::passUIClicked() {
    log("Pass button clicked");
    // The seat is read at the click, not when the page was shown, so a late click after the turn
    // has moved to a remote player or a bot sends nothing.
    const int seat = referee_.seatToMove();
    if (!deps_.playerSlots.isLocalPlayerSlot(seat))
        return;
    deps_.networkSender.pass(seat);
}

// MARK: - Presentation of the turn

void ReversiGameInstance::enablePossibleMoves() {
    // The possible moves are passed for remote and bot seats too; the flag tells the table whether
    // the seat is local.
    const int seat = referee_.seatToMove();
    deps_.table->enableTiles(referee_.ruleKeeper().possibleMoves(seat),
                             deps_.playerSlots.isLocalPlayerSlot(seat));
}

// The flag matters only if the seat now to move is local; otherwise the hint says that it is the
// other's turn.
void ReversiGameInstance::updateHintMessage(bool opponentPassed) {
    namespace Keys = loc::QFString;
    if (!deps_.playerSlots.isLocalPlayerSlot(referee_.seatToMove()))
        deps_.table->setHintMessage(Keys::Turn::TheirTurn());
    else
        deps_.table->setHintMessage(opponentPassed ? Keys::Reversi::PassTurn::OpponentPassed()
                                                   : Keys::Turn::YourTurn());
}

void ReversiGameInstance::handTurn(int from, int to) {
    deps_.playerSlots.endTurn(from);
    deps_.playerSlots.startTurn(to);
}

// Counts the whole record anew instead of adding the last move, so live and resumed matches reach
// the same numbers. The new move must already be in the record.
void ReversiGameInstance::refreshStatistics() {
    statistics_ = ReversiGameStatistics();
    statistics_.replay(networkedData_.moves);
    deps_.table->setScores(statistics_.scoreBlack, statistics_.scoreWhite);
}

// MARK: - Input

bool ReversiGameInstance::acceptsTile(int tileIndex) const {
    const int seat = referee_.seatToMove();
    // refusalToPlace returns a reason or nothing, so an empty result means that the move is legal.
    return hasMatch_ && isPlaying_ && deps_.playerSlots.isLocalPlayerSlot(seat) &&
           !referee_.refusalToPlace(seat, tileIndex);
}

void ReversiGameInstance::tilePressed(int tileIndex) {
    if (!acceptsTile(tileIndex))
        return;
    // Nothing changes here until the execution comes back.
    deps_.networkSender.placeDisk(referee_.seatToMove(), tileIndex);
}

// MARK: - Seats, frames, reports

void ReversiGameInstance::playerSlotsChanged(const platform::GamePlayerSlots<Reversi>& slots) {
    log("[REVERSI] - Player slots changed");
    deps_.playerSlots = slots;
    deps_.table->setOccupants(slots.occupant(0), slots.occupant(1));
    // The seat to move may just have been given to a bot, which has to be asked now, as no move is
    // coming that would lead to continueTurn.
    requestBotMove();
    enablePossibleMoves();
}

ReversiGameCreationData ReversiGameInstance::currentCreationData() const {
    return {ReversiGameCreationData::runningGame{networkedData_, currentMatchID_}};
}

void ReversiGameInstance::tick(double deltaTime) {
    // The animator is given the time summed since the last reset, not the step: two ticks of 0.02
    // pass 0.02 and then 0.04.
    elapsedTimeAnimation_ += deltaTime;
    animator_.update(elapsedTimeAnimation_);
    deps_.table->tick(deltaTime);
}

host::FrameDue ReversiGameInstance::secondsUntilDue() const {
    // Frames are wanted as long as an animation runs, because finishMove depends on tick; once
    // idle, the table alone decides.
    return host::earliestDue(host::dueWhile(!animator_.isIdle()), deps_.table->secondsUntilDue());
}

void ReversiGameInstance::handleInGameUIEvent(ReversiInGameEvent event) {
    switch (event) {
    case ReversiInGameEvent::showStatistics:
        deps_.pages->showStatistics();
        break;
    }
}

void ReversiGameInstance::trackMatchResult() {
    if (!deps_.trackMatchEnd)
        return;
    // Seat 0 plays black and seat 1 white.
    deps_.trackMatchEnd(matchResultForLocalPlayer(statistics_, deps_.playerSlots.isLocalPlayerSlot(0),
                                                  deps_.playerSlots.isLocalPlayerSlot(1)));
}

void ReversiGameInstance::tryRegisterAchievementCaptureCorner(int seat, int capturedTileIndex) {
    if (!deps_.achievementManager || !deps_.playerSlots.isLocalPlayerSlot(seat) ||
        !isCorner(capturedTileIndex))
        return;
    log("[REVERSI ACHIEVEMENT] - Corner captured by player with seat: " + std::to_string(seat));
    deps_.achievementManager->report(platform::AchievementIdentifier::vantorCapture10Corners, 1);
}

void ReversiGameInstance::tryRegisterAchievementNumberOfFlips(int seat, int numberOfFlips) {
    if (!deps_.achievementManager || !deps_.playerSlots.isLocalPlayerSlot(seat))
        return;
    log("[REVERSI ACHIEVEMENT] - " + std::to_string(numberOfFlips) +
        " disks flipped by player with seat: " + std::to_string(seat));
    auto& manager = *deps_.achievementManager;
    manager.report(platform::AchievementIdentifier::vantor1000Flips, numberOfFlips);
    // The thresholds add up: 12 flips in one move add 12 to the running total and report the
    // sixfold and twelvefold achievements, but not the eighteenfold.
    if (numberOfFlips >= 6)
        manager.report(platform::AchievementIdentifier::vantorSixfold, 1);
    if (numberOfFlips >= 12)
        manager.report(platform::AchievementIdentifier::vantorTwelvefold, 1);
    if (numberOfFlips >= 18)
        manager.report(platform::AchievementIdentifier::vantorEighteenfold, 1);
}

// The save service is optional, so a match without one runs the same way and just keeps nothing.
void ReversiGameInstance::save() {
    if (deps_.gameSaveService)
        deps_.gameSaveService->save();
}

} // namespace reversi
