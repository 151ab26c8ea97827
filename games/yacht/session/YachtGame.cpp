/*
 * Connects the rules engine, the table view, the seats and the session's events for one match.
 * Updates change the engine's real state first; the table then plays its queue of dice actions,
 * and its reports move the displayed state along behind. Engine callbacks come back through a weak
 * delegate and go on to the view or the session. Bots get a snapshot of the match, held back while
 * the table is busy and handed out when its queue drains. The view must be attached before start,
 * which uses it at once.
 */
#include "games/yacht/session/YachtGame.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace yacht {

namespace {

// The engine's delegate, holding the game weakly: the game owns the engine.
class WeakDelegate final : public YachtEngineDelegate {
public:
    explicit WeakDelegate(std::weak_ptr<YachtGame> game) : game_(std::move(game)) {}
    bool isLocalPlayerSeat(std::int64_t seat) const override {
        auto game = game_.lock();
        // Once the game is gone, no seat counts as local.
        return game && game->isLocalPlayerSeat(seat);
    }
    void setSeatTurn(std::int64_t seat, bool active) override {
        with([&](auto& g) { g.setSeatTurn(seat, active); });
    }
    void turnStarted(bool isLocal) override {
        with([&](auto& g) { g.turnStarted(isLocal); });
    }
    void turnChanged(std::int64_t seat) override {
        with([&](auto& g) { g.turnChanged(seat); });
    }
    void setRollsLeft(std::int64_t rolls) override {
        with([&](auto& g) { g.setRollsLeft(rolls); });
    }
    void showNotableRoll(YachtCategory category) override {
        with([&](auto& g) { g.showNotableRoll(category); });
    }
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) override {
        with([&](auto& g) { g.showWinScreen(scores); });
    }
    void saveProgress() override {
        with([&](auto& g) { g.saveProgress(); });
    }
    void matchEnded() override {
        with([&](auto& g) { g.matchEnded(); });
    }
    void trackMatchEnd(bool won) override {
        with([&](auto& g) { g.trackMatchEnd(won); });
    }

private:
    // The lock keeps the game alive for the length of the call; after its end, callbacks are
    // dropped silently.
    template <typename F> void with(F f) {
        if (auto game = game_.lock())
            f(*game);
    }
    std::weak_ptr<YachtGame> game_;
};

} // namespace

std::shared_ptr<YachtGame> YachtGame::make(YachtTableLinks links) {
    // The constructor is private, so std::make_shared can't reach it.
    std::shared_ptr<YachtGame> game(new YachtGame(std::move(links)));
    // The engine comes second because weak_from_this is empty until a shared_ptr owns the game. A
    // delegate made in the constructor would never reach it.
    game->engine_ = std::make_shared<YachtEngine>(game->links_.networkSender,
                                                  std::make_shared<WeakDelegate>(game->weak_from_this()),
                                                  game->links_.configuration.seats);
    return game;
}

void YachtGame::start(const YachtCreateSessionMessageData& creation) {
    refreshScoresheetSeats();
    if (const auto* running = std::get_if<YachtCreateSessionMessageData::runningGame>(&creation.value)) {
        matchID_ = running->matchID;
        // A saved state is checked before it touches the engine. If it is refused, the match
        // starts from the initial state but keeps the saved identifier set above.
        if (auto invalid = running->state.invalidity()) {
            platform::logMessage("Refused the saved yacht match: " + *invalid,
                                 platform::LogCategory::network);
            applyGameState(YachtGameStateData::initial(links_.configuration.seats));
        } else {
            applyGameState(running->state);
        }
    } else {
        matchID_ = creation.matchID();
        applyGameState(YachtGameStateData::initial(links_.configuration.seats));
    }
    view_->focusTable();
}

YachtGameStateData YachtGame::gameStateData() const {
    const auto& real = engine_->realState;
    // Only holding is recorded as such; every other phase is written as idle.
    DiceGameStateData::ThrowPhaseData phase{view_->currentDicePhase() == DicePhase::holding ? "holding"
                                                                                            : "idle"};
    DiceGameStateData::ThrowMetaData meta;
    // After a throw, the dice count as aligned only when no action is queued and nobody holds
    // them, and the table says where they lie. Before the first throw, the position is simply that
    // of the seat on turn.
    if (real.currentThrowsLeft < real.numberOfThrows) {
        meta.diceAreAligned =
            !view_->hasQueuedDiceActions() && view_->currentDicePhase() != DicePhase::holding;
        meta.alignTowardsPosition = view_->diceAlignmentPosition();
    } else {
        meta.alignTowardsPosition = view_->seatPosition(real.currentPlayer);
    }
    return YachtGameStateData::fromState(real, phase, meta);
}

void YachtGame::applyGameState(const YachtGameStateData& data) {
    if (data.turnData.totalPlayers != engine_->realState.numberOfPlayers) {
        // A state from a peer or a save: refused as an error, the match goes on as it is.
        platform::loggerFor(platform::LogCategory::network)
            .error("Tried to apply a Yacht game state with " + std::to_string(data.turnData.totalPlayers) +
                   " seats to one opened with " + std::to_string(engine_->realState.numberOfPlayers) +
                   " seats");
        return;
    }
    // The table is touched only after the engine has accepted the state, so a refusal leaves both
    // as they were.
    if (!engine_->applyGameStateData(data))
        return;
    // Recomputed rather than only set, so a restart, which also passes through here, lets hints
    // show again.
    matchOver_ = engine_->realState.isGameOver();
    view_->restoreDiceState(data.diceStateData, data.throwPhaseData.phase, data.throwMetaData.diceAreAligned,
                            data.throwMetaData.alignTowardsPosition);
    const auto& real = engine_->realState;
    // A turn has a throw behind it once fewer throws are left than it began with: if
    // numberOfThrows is 3, then 3 left means not thrown yet and 2 left means thrown.
    const bool thrown = real.currentThrowsLeft < real.numberOfThrows;
    view_->setShowsPossibleScores(thrown);
    view_->refreshPad();
    // A turn taken up after its first throw counts the throws left, as it did before.
    if (thrown)
        setRollsLeft(real.currentThrowsLeft);
    if (view_->canLocalPlayerScore()) {
        engine_->showNotableRollEffect(engine_->displayedDiceResults(), data.turnData.currentPlayer);
    }
    shareStateWithBots();
}

void YachtGame::startNewGame(const host::UUID& id) {
    // Set before the state is applied, because applying it already sends the bots a snapshot
    // carrying this identifier.
    matchID_ = id;
    applyGameState(YachtGameStateData::initial(links_.configuration.seats));
    // Old actions are cleared before the two new ones are queued: first the dice line up at the
    // starting seat's position, then they are attached to that seat.
    view_->resetActions();
    view_->unlockAllDice();
    const std::int64_t seat = engine_->realState.currentPlayer;
    view_->queueDiceAction({DiceActionType::alignDiceAsDisplayed{view_->seatPosition(seat), false}, 0.3});
    view_->queueDiceAction({DiceActionType::attachDiceWhileChangingTurn{seat}, 0.5});
    view_->setDicePhase(DicePhase::idle, true);
    // The new match takes the old one's place among the saves at once.
    saveProgress();
}

void YachtGame::executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) {
    // Only the seat is remembered, not the data, which would be stale by the time the table is
    // free; diceActionsCompleted takes a new snapshot. As this is a set, a seat that asks twice
    // waits once.
    if (view_->isBusy()) {
        botsWaiting_.insert(seat);
        return;
    }
    links_.seats->executeBotTurn(seat, data);
}

void YachtGame::shareStateWithBots() {
    const YachtCreateSessionMessageData data{
        YachtCreateSessionMessageData::runningGame{matchID_, gameStateData()}};
    for (std::int64_t seat = 0; seat < engine_->realState.numberOfPlayers; ++seat) {
        if (isAiSlot(seat))
            executeBotTurn(seat, data);
    }
}

// What the table reports

void YachtGame::diceThrowStarted() {
    // Possible scores belong to dice that have landed, so they are hidden during the throw, and
    // the pad is refreshed to show the change.
    view_->setShowsPossibleScores(false);
    view_->refreshPad();
    if (links_.events)
        links_.events->hideNotableRoll();
}

void YachtGame::diceResultShown(const DiceGameStateData::DiceResultData& result) {
    engine_->registerDisplayedThrow();
    engine_->setDisplayedDice(result.results);
    // Read back from the engine after the result is stored, so the pad and the effect below work
    // from the displayed dice.
    const auto faces = engine_->displayedDiceResults();
    view_->setShowsPossibleScores(true);
    view_->refreshPad();
    engine_->showNotableRollEffect(faces, result.playerSlot);
    const auto& real = engine_->realState;
    // The table is focused only when the local player may still throw: a picked-up pad, another
    // player's turn, no throws left or a finished last round leaves the focus alone.
    if (!view_->isPadPickedUp() && engine_->canLocalPlayerAct() && real.currentThrowsLeft > 0 &&
        real.currentRound < real.numberOfRounds) {
        view_->focusTable();
    }
    // all_of is true for an empty list, so without the empty check a result with no faces would
    // count as all sixes.
    if (engine_->canLocalPlayerAct() && !faces.empty() &&
        std::all_of(faces.begin(), faces.end(), [](std::int64_t face) { return face == 6; })) {
        if (links_.events)
            links_.events->fiveSixesThrown();
    }
}

void YachtGame::diceConfirmed(std::int64_t seat) {
    engine_->finishDisplayedTurn();
    engine_->applyQueuedDisplayedScore(seat);
}

void YachtGame::diceActionsCompleted() {
    // The queue has drained, so the displayed state should have caught up with the real one; this
    // is where a difference shows.
    if (!engine_->validateDisplayedGameState()) {
        // The table showed something the match never had (a throw of ours the arbitrator
        // refused): the dice go back to what the state says.
        const auto& real = engine_->realState;
        view_->setShowsPossibleScores(real.currentThrowsLeft < real.numberOfThrows);
        view_->queueDiceAction(
            {DiceActionType::alignDiceAsDisplayed{view_->diceAlignmentPosition(), false}, 0.3});
    }
    view_->refreshPad();
    // Asked again here because the correction above may have queued an action. The bots then wait
    // for the next drain.
    if (!botsWaiting_.empty() && !view_->isBusy()) {
        // The set is emptied before any bot is called, so a seat that has to wait again goes into
        // the new set and can't disturb the loop.
        const auto waiting = std::exchange(botsWaiting_, {});
        const YachtCreateSessionMessageData data{
            YachtCreateSessionMessageData::runningGame{matchID_, gameStateData()}};
        for (std::int64_t seat : waiting) {
            // Checked again, as the seat may have stopped being a bot's while it waited.
            if (isAiSlot(seat))
                links_.seats->executeBotTurn(seat, data);
        }
    }
}

void YachtGame::scoresheetOpened(bool opened) {
    if (opened)
        hints_.openScoresheet();
    else
        hints_.closeScoresheet();
    showHint();
}

// The engine's delegate

void YachtGame::setSeatTurn(std::int64_t, bool) {}

void YachtGame::turnStarted(bool isLocalPlayer) {
    if (links_.events)
        links_.events->hideNotableRoll();
    // The hints are reset before message() is read, so the text belongs to the new turn.
    hints_.turnStarted();
    if (links_.events)
        links_.events->showHint(isLocalPlayer ? std::optional(hints_.message()) : std::nullopt);
}

// Plays a turn on a seat's behalf without throwing: the dice are released and put down, then a
// random open category is marked with zero.
void YachtGame::autoPlayTurn(std::int64_t seat) {
    const YachtGameState& real = engine_->realState;
    // A call that comes after the turn has passed on does nothing, so it can't spend another
    // seat's turn.
    if (seat != real.currentPlayer)
        return;
    view_->releaseDice();
    view_->dropPickupSessions();
    links_.networkSender.sendPutDownDice(real.sortedDice(), view_->seatPosition(seat));
    const YachtScoreSheet& sheet = real.scores(seat);
    std::vector<YachtCategory> open;
    std::copy_if(allYachtCategories.begin(), allYachtCategories.end(), std::back_inserter(open),
                 [&](YachtCategory category) { return !sheet.contains(category); });
    // Also keeps the modulo below from dividing by zero when the sheet is full.
    if (open.empty())
        return;
    const std::uint64_t draw = platform::PsuedoRandomNumberGenerator{}.next();
    // The remainder picks the position among the open categories: with three open and a draw of
    // 10, 10 % 3 = 1 takes the second.
    engine_->markZeroScore(open[static_cast<std::size_t>(draw % open.size())]);
}

void YachtGame::setRollsLeft(std::int64_t rollsLeft) {
    hints_.setRollsLeft(rollsLeft);
    showHint();
}

void YachtGame::showHint() {
    // engine_ is empty until make has assigned it, so a callback during the engine's construction
    // ends here, as does any hint after the match is over.
    if (!links_.events || !engine_ || matchOver_)
        return;
    // Uses the displayed state, not the real one, so the hint matches the turn the player sees
    // while the table is still catching up.
    const bool localTurn = isLocalPlayerSlot(engine_->displayedState.currentPlayer);
    links_.events->showHint(localTurn ? std::optional(hints_.message()) : std::nullopt);
}

// The result box names the roll, then its sound plays.
void YachtGame::showNotableRoll(YachtCategory category) {
    if (links_.events)
        links_.events->showNotableRoll(category);
    view_->playNotableRoll(category);
}

void YachtGame::showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) {
    // Set before the pad goes down, so a hint refresh caused by the put-down finds the match over
    // and shows nothing.
    matchOver_ = true;
    view_->putDownPad(false);
    view_->focusTable();
    if (links_.events)
        links_.events->showWinScreen(scores);
}

void YachtGame::saveProgress() {
    if (links_.events)
        links_.events->saveProgress();
}

void YachtGame::matchEnded() {
    matchOver_ = true;
    if (links_.events) {
        // Hides the hint directly, because showHint returns early once matchOver_ is set.
        links_.events->showHint(std::nullopt);
        links_.events->matchEnded();
    }
}

void YachtGame::trackMatchEnd(bool) {
    // One rule for the analytics, the win screen and the statistics: a shared top is a draw.
    const auto winners = winningSeats(engine_->realState.playerScores);
    const bool localWins =
        std::any_of(winners.begin(), winners.end(), [&](std::int64_t s) { return isLocalPlayerSlot(s); });
    // The local test comes first. With totals of 120, 95 and 120, a device playing only the first
    // seat records a draw, and one playing only the second records a loss, although the top is
    // shared.
    const auto result = !localWins           ? platform::Analytics::Result::lose
                        : winners.size() > 1 ? platform::Analytics::Result::draw
                                             : platform::Analytics::Result::win;
    if (links_.events)
        links_.events->trackMatchEnd(result);
}

} // namespace yacht
