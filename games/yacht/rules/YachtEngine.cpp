/*
 * Runs a match on two copies of its state. The real one is changed by the setters that take
 * executed updates, while the displayed one moves forward step by step through the throw, score
 * and turn-end calls. validateDisplayedGameState compares the two and copies the real state over
 * when they differ. Marking changes neither copy: it sends the new sheet and the next turn, and
 * further marks are turned away until applyTurn is called. The delegate hears about turns, throws
 * left, notable rolls and the end of the match.
 */
#include "games/yacht/rules/YachtEngine.hpp"

#include "games/yacht/rules/YachtUpdateCheck.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace yacht {

namespace {

constexpr std::int64_t matchRounds = YachtGameStateData::roundsPerMatch;
constexpr std::int64_t matchThrows = YachtGameStateData::throwsPerTurn;

std::vector<std::int64_t> results(const YachtGameState& state) {
    std::vector<std::int64_t> faces;
    for (const auto& [id, die] : state.currentDice) {
        faces.push_back(die.result);
    }
    return faces;
}

void logDeinit(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::deinit);
}

} // namespace

// The members are initialised in declaration order, so displayedState can copy realState. The body
// already calls the delegate, which must therefore be non-null and ready for turn calls before the
// engine exists. A negative slot count is treated as 0.
YachtEngine::YachtEngine(YachtNetworkSender sender, std::shared_ptr<YachtEngineDelegate> delegate,
                         std::int64_t numberOfPlayerSlots)
    : networkSender(std::move(sender)),
      realState(matchRounds, std::max<std::int64_t>(numberOfPlayerSlots, 0), matchThrows),
      displayedState(realState), delegate_(std::move(delegate)) {
    beginDisplayedTurn();
}

bool YachtEngine::sameShownState() const {
    return displayedState == realState;
}

// Requires both states to match, so that a player cannot act while the table still shows older
// dice, scores or turns.
bool YachtEngine::canLocalPlayerAct() const {
    return delegate_->isLocalPlayerSeat(realState.currentPlayer) && sameShownState();
}

bool YachtEngine::isDieLocked(std::int64_t id) const {
    auto found = realState.currentDice.find(id);
    if (found == realState.currentDice.end()) {
        platform::fatalError("Attempted to get lock state of unknown die " + std::to_string(id));
    }
    return found->second.isLocked;
}

std::int64_t YachtEngine::dieResult(std::int64_t id) const {
    auto found = realState.currentDice.find(id);
    if (found == realState.currentDice.end()) {
        platform::fatalError("Attempted to get result of unknown die " + std::to_string(id));
    }
    return found->second.result;
}

std::vector<std::int64_t> YachtEngine::realDiceResults() const {
    return results(realState);
}

std::vector<std::int64_t> YachtEngine::displayedDiceResults() const {
    return results(displayedState);
}

MarkScoreResult YachtEngine::markScore(const std::vector<std::int64_t>& dice, YachtCategory category) {
    return mark(category, dice);
}

MarkScoreResult YachtEngine::markZeroScore(YachtCategory category) {
    return mark(category, std::nullopt);
}

// Shared by both public marks. An absent dice list means a deliberate zero, whereas a list that is
// present is scored by its faces. The tests run in order, so a finished match reports gameOver
// even while a turn update is awaited.
MarkScoreResult YachtEngine::mark(YachtCategory category, std::optional<std::vector<std::int64_t>> dice) {
    if (realState.isGameOver()) {
        return MarkScoreResult::gameOver;
    }
    if (awaitingTurnUpdate) {
        return MarkScoreResult::awaitingTurn;
    }
    const std::int64_t seat = realState.currentPlayer;
    const YachtScoreSheet& sheet = realState.scores(seat);
    if (sheet.contains(category)) {
        return MarkScoreResult::categoryUsed;
    }
    const TurnData next = turnAfterMarking(yacht::turnData(realState));

    // Set before sending: if the sender brought the execution back at once, applyTurn would clear
    // the flag, and setting it afterwards would block all later marks.
    awaitingTurnUpdate = true;
    // Works on a copy, which leaves the real sheet open in this category until the executed
    // message arrives. The whole sheet is sent because the receiving side replaces the sheet
    // instead of adding one entry.
    YachtScoreSheet marked = sheet;
    marked[category] = dice ? score(category, *dice) : 0;
    networkSender.sendMarkScore(next,
                                PlayerScoreData{seat, category, YachtGameStateData::namedScores(marked)});
    return MarkScoreResult::marked;
}

namespace {

bool setScores(YachtGameState& state, std::int64_t seat, std::optional<YachtCategory> latestCategory,
               const std::map<std::string, std::int64_t>& scores) {
    auto sheet = YachtGameStateData::categoryScores(scores);
    // Both tests come before any write, so refused scores change nothing. Without a latest
    // category the sheet is still replaced and the previous latestScore stays.
    if (!sheet || !state.hasSheet(seat)) {
        platform::logMessage("Refused scores for seat " + std::to_string(seat),
                             platform::LogCategory::network);
        return false;
    }
    state.setScores(seat, std::move(*sheet));
    if (latestCategory) {
        state.latestScore = YachtLatestScore{seat, *latestCategory};
    }
    return true;
}

} // namespace

bool YachtEngine::setRealScores(std::int64_t seat, std::optional<YachtCategory> latestCategory,
                                const std::map<std::string, std::int64_t>& scores) {
    return setScores(realState, seat, latestCategory, scores);
}

bool YachtEngine::setDisplayedScores(std::int64_t seat, std::optional<YachtCategory> latestCategory,
                                     const std::map<std::string, std::int64_t>& scores) {
    return setScores(displayedState, seat, latestCategory, scores);
}

// Moves only the real turn; the displayed turn follows through registerDisplayedThrow and
// finishDisplayedTurn. Setting scores does not end the wait after a mark, so an executed mark
// needs this call as well.
void YachtEngine::applyTurn(const TurnData& turn) {
    realState.currentRound = turn.currentRound;
    realState.currentPlayer = turn.currentPlayer;
    realState.currentThrowsLeft = turn.currentThrowsLeft;
    awaitingTurnUpdate = false;
}

bool YachtEngine::applyGameStateData(const YachtGameStateData& data) {
    // Must come before toState, so that a refused snapshot leaves both states alone and the
    // delegate hears nothing.
    if (auto invalid = data.invalidity()) {
        platform::logMessage("Refused yacht game state: " + *invalid, platform::LogCategory::network);
        return false;
    }
    YachtGameState state = data.toState();
    realState = state;
    displayedState = state;
    beginDisplayedTurn();
    return true;
}

void YachtEngine::registerDisplayedThrow() {
    // Keeps the displayed count from going below 0; the delegate is told the count either way.
    if (displayedState.currentThrowsLeft > 0) {
        --displayedState.currentThrowsLeft;
    }
    delegate_->setRollsLeft(displayedState.currentThrowsLeft);
    // A throw is progress too: leaving after it (before any box is scored) finds the match
    // kept, with the dice as they fell.
    delegate_->saveProgress();
}

void YachtEngine::showNotableRollEffect(const std::vector<std::int64_t>& dice, std::int64_t player) {
    std::optional<YachtCategory> notable;
    if (score(YachtCategory::yacht, dice) > 0) {
        notable = YachtCategory::yacht;
    } else {
        // The first match wins, so the order matters: 2 3 4 5 6 also scores as fourInARow but is
        // shown as fiveInARow. The yacht is tested earlier because five equal dice also score as
        // fourOfAKind.
        for (YachtCategory category : {YachtCategory::fiveInARow, YachtCategory::fourInARow,
                                       YachtCategory::fullHouse, YachtCategory::fourOfAKind}) {
            if (score(category, dice) > 0) {
                notable = category;
                break;
            }
        }
    }
    // A category already filled on the displayed sheet shows nothing, and there is no fallback to
    // a lesser one: 1 2 3 4 5 with fiveInARow filled stays silent even if fourInARow is open.
    if (!notable || displayedState.scores(player).contains(*notable)) {
        return;
    }
    delegate_->showNotableRoll(*notable);
}

void YachtEngine::beginDisplayedTurn() {
    const std::int64_t seat = displayedState.currentPlayer;
    delegate_->turnStarted(delegate_->isLocalPlayerSeat(seat));
    delegate_->turnChanged(seat);
    delegate_->setSeatTurn(seat, true);
}

void YachtEngine::finishDisplayedTurn() {
    // Has to come first, while currentPlayer still names the seat whose turn ends.
    delegate_->setSeatTurn(displayedState.currentPlayer, false);
    delegate_->saveProgress();
    std::int64_t next = displayedState.currentPlayer + 1;
    // Past the last seat, play returns to seat 0 and the round goes up: with three players, seat 2
    // in round 4 is followed by seat 0 in round 5.
    if (next >= realState.numberOfPlayers) {
        ++displayedState.currentRound;
        next = 0;
    }
    displayedState.currentPlayer = next;
    displayedState.currentThrowsLeft = realState.numberOfThrows;
    // Rounds count from 0, so a round equal to numberOfRounds means the match is over.
    if (displayedState.currentRound < realState.numberOfRounds) {
        beginDisplayedTurn();
        return;
    }
    delegate_->matchEnded();
    // The winners and the win screen use the real scores, so a score still queued for display
    // cannot change the outcome.
    const auto winners = winningSeats(realState.playerScores);
    // A tie for first place that includes a local seat counts as won.
    const bool won = std::any_of(winners.begin(), winners.end(),
                                 [&](std::int64_t seat) { return delegate_->isLocalPlayerSeat(seat); });
    delegate_->trackMatchEnd(won);
    delegate_->showWinScreen(realState.playerScores);
}

// Applies the oldest queued entry of the seat, one per call, so several marks by the same seat
// appear in the order they were queued. Nothing queued means nothing happens.
void YachtEngine::applyQueuedDisplayedScore(std::int64_t seat) {
    auto found = std::find_if(queuedDisplayedScoreUpdates.begin(), queuedDisplayedScoreUpdates.end(),
                              [&](const PlayerScoreData& entry) { return entry.playerId == seat; });
    if (found == queuedDisplayedScoreUpdates.end()) {
        return;
    }
    // Copied out because erase invalidates the iterator, and the entry is still needed afterwards.
    const PlayerScoreData entry = *found;
    queuedDisplayedScoreUpdates.erase(found);
    setDisplayedScores(seat, entry.latestCategory, entry.scores);
}

// Returns true when the states already matched and false when the displayed one had to be
// replaced. Only a difference in the turn is passed on to the delegate; differing dice or scores
// are just logged.
bool YachtEngine::validateDisplayedGameState() {
    if (sameShownState()) {
        return true;
    }
    logDeinit("WARNING: Displayed game state was out of date!");
    const auto& shown = displayedState;
    const auto& real = realState;
    if (shown.currentRound != real.currentRound || shown.currentPlayer != real.currentPlayer ||
        shown.currentThrowsLeft != real.currentThrowsLeft) {
        logDeinit("(Displayed turn state (round " + std::to_string(shown.currentRound) + ", player " +
                  std::to_string(shown.currentPlayer) + ", throw " + std::to_string(shown.currentThrowsLeft) +
                  ") did not match real (round " + std::to_string(real.currentRound) + ", player " +
                  std::to_string(real.currentPlayer) + ", throw " + std::to_string(real.currentThrowsLeft) +
                  "))");
        delegate_->turnChanged(real.currentPlayer);
    }
    if (shown.currentDice != real.currentDice) {
        logDeinit("(Displayed dice did not match real)");
    }
    if (shown.playerScores != real.playerScores) {
        logDeinit("(Displayed scores did not match real)");
    }
    // Comes last because shown refers to displayedState itself: copying earlier would make the
    // comparisons above find no difference.
    displayedState = realState;
    return false;
}

std::vector<std::int64_t> winningSeats(const std::map<std::int64_t, YachtScoreSheet>& scores) {
    std::vector<std::int64_t> winners;
    // Starts empty instead of at 0, so that the first seat sets the mark whatever its total.
    // Totals of 180, 210 and 210 give first {0}, then {1}, then {1, 2}.
    std::optional<std::int64_t> best;
    for (const auto& [seat, sheet] : scores) {
        const std::int64_t total = sheetTotal(sheet);
        if (!best || total > *best) {
            best = total;
            winners = {seat};
        } else if (total == *best) {
            winners.push_back(seat);
        }
    }
    return winners;
}

} // namespace yacht
